// The chart as a standalone SVG 1.1 document: the same model as the terminal
// text, in pixels. Bands are drawn over the threshold and marker lines, as in
// the text, so that a band is never cut by a line.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "tarnwick/chart.h"
#include "text/double_chars.h"

namespace tarnwick {

namespace {

constexpr double svg_width = 960.0;
constexpr double svg_height = 570.0;
constexpr double plot_left = 56.0;
constexpr double plot_right = 936.0;
constexpr double lanes_top = 108.0;
constexpr double lane_pitch = 30.0;
constexpr double band_inset = 4.0;
constexpr double band_height = 22.0;
constexpr double frequency_axis_y = 84.0;
constexpr double threshold_heading_y = 100.0;
constexpr double wavelength_axis_y = 416.0;
constexpr double energy_axis_y = 470.0;
constexpr double legend_y = 534.0;
constexpr int label_step = 3;  // decades between labelled ticks
// An estimate of a label's width, enough to keep it clear of the plot's ends.
constexpr double name_character_width = 7.0;
constexpr double name_gap = 6.0;

constexpr char colour_ionizing_side[] = "#EFEFEF";
constexpr char colour_highlighted_lane[] = "#FBF3C0";
constexpr char colour_text[] = "#000000";

std::string number(double value)
{
    char buffer[64];
    const auto result = to_chars_precision(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    // "12.50" -> "12.5", "12.00" -> "12"
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string shortest(double value)
{
    char buffer[64];
    const auto result = to_chars_shortest(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string general_4(double value)
{
    char buffer[64];
    const auto result = to_chars_precision(buffer, buffer + sizeof buffer, value, std::chars_format::general, 4);
    return std::string(buffer, result.ptr);
}

// Text as XML character data; control characters, which XML 1.0 cannot
// hold, become '?'.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
        }
    }
    return out;
}

// "10" and the exponent in superscript digits: 10³, 10⁻¹².
std::string power_label(int exponent)
{
    static constexpr const char* superscript_digits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                         "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string label = "10";
    if (exponent < 0) {
        label += "\u207B";
    }
    for (const char digit : std::to_string(exponent < 0 ? -exponent : exponent)) {
        label += superscript_digits[digit - '0'];
    }
    return label;
}

std::string band_title(const EMRegion& region)
{
    return std::string(region.name) + ": " + shortest(region.freq_min) + " to " + shortest(region.freq_max) +
           " Hz, " + shortest(region.wavelength_min) + " to " + shortest(region.wavelength_max) + " m, " +
           shortest(region.energy_min) + " to " + shortest(region.energy_max) + " eV";
}

class SvgChart {
public:
    explicit SvgChart(const Chart& chart) : chart_(chart) {}

    std::string draw()
    {
        out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + number(svg_width) +
                "\" height=\"" + number(svg_height) + "\" viewBox=\"0 0 " + number(svg_width) + " " +
                number(svg_height) + "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\" font-size=\"12\">\n";
        std::string title = "The electromagnetic spectrum: the ten regions of the catalogue";
        if (chart_.marker) {
            title += ", marked at " + chart_.marker->mark.label;
        }
        out_ += "<title>" + escaped(title) + "</title>\n";
        out_ += "<desc>Bands placed by their frequency ranges on a logarithmic axis from 10^3 to 10^40 Hz, "
                "with the matching wavelength (c/f) and photon energy (hf/e) axes and the ionizing "
                "threshold at 3 eV.</desc>\n";
        rect("background", 0, 0, svg_width, svg_height, "#FFFFFF");
        text(plot_left, 26, "Electromagnetic spectrum, logarithmic scale", "start", " font-size=\"18\" font-weight=\"bold\"");
        text(plot_left, 44,
             "Ten regions placed by their frequency ranges, with the matching wavelength and photon energy",
             "start", "");
        lanes_background();
        threshold();
        marker_line();
        for (const ChartBand& band : chart_.bands) {
            draw_band(band);
        }
        axis(chart_.frequency, frequency_axis_y, -1);
        axis(chart_.wavelength, wavelength_axis_y, 1);
        axis(chart_.energy, energy_axis_y, 1);
        marker_label();
        legend();
        out_ += "</svg>\n";
        return out_;
    }

private:
    static double x_of(double position) { return plot_left + (plot_right - plot_left) * position; }
    static double lane_top(int lane) { return lanes_top + lane_pitch * lane; }

    void rect(const char* id, double x, double y, double width, double height, const char* fill,
              const std::string& extra = {})
    {
        out_ += "<rect";
        if (id != nullptr) {
            out_ += " id=\"" + std::string(id) + "\"";
        }
        out_ += " x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(width) + "\" height=\"" +
                number(height) + "\" fill=\"" + fill + "\"" + extra + "/>\n";
    }

    void line(const char* id, double x1, double y1, double x2, double y2, const char* colour, double width)
    {
        out_ += "<line";
        if (id != nullptr) {
            out_ += " id=\"" + std::string(id) + "\"";
        }
        out_ += " x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) + "\" y2=\"" +
                number(y2) + "\" stroke=\"" + colour + "\" stroke-width=\"" + number(width) + "\"/>\n";
    }

    void text(double x, double y, std::string_view content, const char* anchor, const std::string& extra)
    {
        out_ += "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\"";
        if (std::string_view(anchor) != "start") {
            out_ += " text-anchor=\"" + std::string(anchor) + "\"";
        }
        out_ += extra + ">" + escaped(content) + "</text>\n";
    }

    void lanes_background()
    {
        const double threshold_x = x_of(chart_.threshold_position);
        rect("ionizing-side", threshold_x, lanes_top, plot_right - threshold_x, lane_pitch * NUM_REGIONS,
             colour_ionizing_side);
        for (const ChartBand& band : chart_.bands) {
            if (band.highlighted) {
                rect(nullptr, plot_left, lane_top(band.index), plot_right - plot_left, lane_pitch,
                     colour_highlighted_lane);
            }
        }
    }

    void threshold()
    {
        const double x = x_of(chart_.threshold_position);
        line("threshold", x, threshold_heading_y - 10, x, energy_axis_y, svg_colour_threshold, 2);
        text(x - name_gap, threshold_heading_y, "\u2190 non-ionizing", "end", "");
        text(x + name_gap, threshold_heading_y, "ionizing (above 3 eV) \u2192", "start", "");
    }

    void marker_line()
    {
        if (chart_.marker && chart_.marker->on_scale) {
            const double x = x_of(chart_.marker->position);
            line("marker", x, frequency_axis_y, x, energy_axis_y, svg_colour_marker, 2);
        }
    }

    void draw_band(const ChartBand& band)
    {
        const double left = x_of(band.start);
        const double right = x_of(band.end);
        const double top = lane_top(band.index) + band_inset;
        out_ += "<g id=\"band-" + std::to_string(band.index + 1) + "\" class=\"band" +
                (band.ionizing ? " ionizing" : "") + (band.highlighted ? " highlighted" : "") + "\">\n";
        out_ += "<title>" + escaped(band_title(em_regions[band.index])) + "</title>\n";
        const std::string outline = band.highlighted ? " stroke=\"#000000\" stroke-width=\"2\"" : "";
        rect(nullptr, left, top, right - left, band_height, band.ionizing ? svg_colour_ionizing : svg_colour_non_ionizing,
             outline);
        const std::string_view name = band.name;
        const double name_width = name_character_width * static_cast<double>(name.size());
        const double baseline = top + band_height / 2 + 4;
        const std::string weight = band.highlighted ? " font-weight=\"bold\"" : "";
        if (right + name_gap + name_width <= plot_right) {
            text(right + name_gap, baseline, name, "start", weight);
        } else if (left - name_gap - name_width >= plot_left) {
            text(left - name_gap, baseline, name, "end", weight);
        } else {
            text(left + name_gap, baseline, name, "start", weight + " fill=\"#FFFFFF\"");
        }
        out_ += "</g>\n";
        text(plot_left - 10, baseline, std::to_string(band.index + 1), "end", "");
    }

    // direction: -1 draws ticks and labels above the axis line, 1 below.
    void axis(const ChartAxis& ruler, double y, int direction)
    {
        line(nullptr, plot_left, y, plot_right, y, colour_text, 1);
        text(plot_left - 10, y + 4, ruler.unit, "end", "");
        for (const ChartTick& tick : ruler.ticks) {
            const double x = x_of(tick.position);
            const bool labelled = tick.exponent % label_step == 0;
            line(nullptr, x, y, x, y + direction * (labelled ? 6 : 3), colour_text, 1);
            if (labelled) {
                text(x, direction < 0 ? y - 10 : y + 20, power_label(tick.exponent), "middle", "");
            }
        }
    }

    void marker_label()
    {
        if (!chart_.marker) {
            return;
        }
        const ChartMarker& marker = *chart_.marker;
        const ChartAxis& on = axis_of(chart_, marker.mark.quantity);
        const double y = &on == &chart_.frequency ? frequency_axis_y - 24
                                                  : (&on == &chart_.wavelength ? wavelength_axis_y : energy_axis_y) + 36;
        const std::string bold = " font-weight=\"bold\"";
        if (!marker.on_scale) {
            if (marker.position > 0.5) {
                text(plot_right, y, marker.mark.label + " (above the chart) \u25B6", "end", bold);
            } else {
                text(plot_left, y, "\u25C0 " + marker.mark.label + " (below the chart)", "start", bold);
            }
            return;
        }
        // Beside the line, on the side with room for it.
        const double x = x_of(marker.position);
        const double width = name_character_width * static_cast<double>(marker.mark.label.size());
        if (x + name_gap + width <= plot_right) {
            text(x + name_gap, y, marker.mark.label, "start", bold);
        } else {
            text(x - name_gap, y, marker.mark.label, "end", bold);
        }
    }

    void legend()
    {
        double x = plot_left;
        const auto swatch = [&](const char* colour, const std::string& label, double width) {
            rect(nullptr, x, legend_y - 10, 12, 12, colour);
            text(x + 18, legend_y, label, "start", "");
            x += width;
        };
        swatch(svg_colour_non_ionizing, "non-ionizing", 120);
        swatch(svg_colour_ionizing, "ionizing", 100);
        swatch(svg_colour_threshold, "ionizing threshold, 3 eV (" + general_4(chart_.threshold_hz) + " Hz)", 280);
        if (chart_.marker) {
            const ChartMark& mark = chart_.marker->mark;
            std::string label = mark.label + " (" + general_4(mark.frequency_hz) + " Hz): ";
            if (mark.regions.empty()) {
                label += "no region holds it";
            } else {
                for (std::size_t i = 0; i < mark.regions.size(); ++i) {
                    label += (i == 0 ? "" : ", ") + std::string(em_regions[mark.regions[i]].name);
                }
            }
            swatch(svg_colour_marker, label, 0);
        }
        text(plot_left, legend_y + 20,
             "Hz: frequency; m: wavelength, c/f; eV: photon energy, hf/e (the guide's constants)", "start", "");
    }

    const Chart& chart_;
    std::string out_;
};

}  // namespace

double SvgGeometry::lane_top(int lane) const { return lanes_top + lane_pitch * lane + band_inset; }
double SvgGeometry::lane_bottom(int lane) const { return lane_top(lane) + band_height; }
double SvgGeometry::x_of(double position) const { return plot_left + (plot_right - plot_left) * position; }

SvgGeometry chart_svg_geometry() { return {svg_width, svg_height}; }

std::string render_chart_svg(const Chart& chart) { return SvgChart(chart).draw(); }

}  // namespace tarnwick
