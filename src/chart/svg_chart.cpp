// SPDX-License-Identifier: MIT
// The chart as a standalone SVG 1.1 document: the same model as the terminal
// text, in pixels. Bands are drawn over the threshold and marker lines, as in
// the text, so that a band is never cut by a line.
#include <algorithm>
#include <optional>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "chart/svg_geometry.h"
#include "tarnwick/bands.h"
#include "tarnwick/chart.h"
#include "text/double_chars.h"
#include "text/json.h"
#include "text/wrap.h"
#include "text/xml.h"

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
constexpr double threshold_top = threshold_heading_y - 10;
constexpr double wavelength_axis_y = 416.0;
constexpr double energy_axis_y = 470.0;
constexpr double legend_y = 534.0;
// A legend too long for one line goes on over more, and the picture grows.
constexpr double legend_row_height = 20.0;
constexpr double swatch_label_offset = 18.0;
constexpr int label_step = 3;  // decades between labelled ticks
// An estimate of a label's width, enough to keep it clear of the plot's ends.
constexpr double name_character_width = 7.0;
constexpr double name_gap = 6.0;
// A tick label is "10" and its exponent, a smaller text of its own raised
// above the baseline: no superscript characters nor tspans, which some
// renderers draw without their minus sign or at the wrong place. Widths are
// DejaVu Sans advances (digit 0.636 em, minus 0.838 em), to centre the pair.
constexpr double exponent_font_size = 8.0;
constexpr double exponent_rise = 5.0;
constexpr double base_digit_width = 12.0 * 0.636;
constexpr double exponent_digit_width = exponent_font_size * 0.636;
constexpr double exponent_minus_width = exponent_font_size * 0.838;
// A label that a line crosses is drawn over a copy of itself stroked this
// wide in the background's colour, which cuts the line around its letters.
// A separate copy, not paint-order, since not every renderer honours that.
constexpr double halo_width = 4.0;
constexpr double halo_margin = 4.0;  // for the error of the width estimates

// Along the plot: its left end at 0, its right end at 1.
constexpr double plot_x(double position) { return plot_left + (plot_right - plot_left) * position; }
// A lane is the strip of one band: the band lies band_inset below its top.
constexpr double lane_top(int lane) { return lanes_top + lane_pitch * lane; }
constexpr double band_top(int lane) { return lane_top(lane) + band_inset; }

// The lanes of band systems under the regions.
constexpr double lanes_gap = 8.0;
constexpr double strip_height = 14.0;  // the visible region's colours, and a gap
constexpr double lane_title_height = 16.0;
constexpr double lane_row_pitch = 20.0;
constexpr double lane_band_height = 16.0;
constexpr double lane_character_width = 6.0;  // at font-size 10

constexpr char colour_ionizing_side[] = "#EFEFEF";
constexpr char colour_highlighted_lane[] = "#FBF3C0";
constexpr char colour_text[] = "#000000";

// The exponent of a tick label, with U+2212 MINUS SIGN: "3", "\u221212".
std::string exponent_text(int exponent)
{
    return exponent < 0 ? "\u2212" + std::to_string(-exponent) : std::to_string(exponent);
}

double exponent_width(int exponent)
{
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    return exponent_digit_width * static_cast<double>(digits.size()) + (exponent < 0 ? exponent_minus_width : 0.0);
}

std::string band_title(const EMRegion& region)
{
    return std::string(region.name) + ": " + shortest_number(region.freq_min) + " to " +
           shortest_number(region.freq_max) + " Hz, " + shortest_number(region.wavelength_min) + " to " +
           shortest_number(region.wavelength_max) + " m, " + shortest_number(region.energy_min) + " to " +
           shortest_number(region.energy_max) + " eV";
}

// A fraction 0..1 to four places: "0.25", "1".
std::string fraction(double value) { return trimmed_fixed_text(value, 4); }

class SvgChart {
public:
    explicit SvgChart(const Chart& chart)
        : chart_(chart), lanes_height_(lanes_height(chart)), legend_(legend_items())
    {
        for (const LegendItem& item : legend_) {
            legend_rows_ = std::max(legend_rows_, item.row + static_cast<int>(item.lines.size()));
        }
    }

    std::string draw()
    {
        out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                coordinate_text(svg_width) + "\" height=\"" + coordinate_text(height()) + "\" viewBox=\"0 0 " +
                coordinate_text(svg_width) + " " + coordinate_text(height()) +
                "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\" font-size=\"12\">\n";
        std::string title = "The electromagnetic spectrum: the ten regions of the catalogue";
        if (chart_.marker) {
            title += ", marked at " + chart_.marker->mark.label;
        }
        out_ += "<title>" + xml_escaped(title) + "</title>\n";
        out_ += "<desc>Bands placed by their frequency ranges on a logarithmic axis from 10^3 to 10^40 Hz, "
                "with the matching wavelength (c/f) and photon energy (hf/e) axes and the ionizing "
                "threshold at 3 eV.</desc>\n";
        rect("background", 0, 0, svg_width, height(), "#FFFFFF");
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
        band_lanes();
        axis(chart_.frequency, frequency_axis_y, -1);
        axis(chart_.wavelength, wavelength_y(), 1);
        axis(chart_.energy, energy_y(), 1);
        marker_label();
        legend();
        out_ += "</svg>\n";
        return out_;
    }

private:
    // The room that the lanes of band systems take under the regions; what
    // is drawn below them moves down by it.
    static double lanes_height(const Chart& chart)
    {
        if (chart.lanes.empty()) {
            return 0.0;
        }
        double height = lanes_gap + strip_height;
        for (const ChartLane& lane : chart.lanes) {
            height += lane_title_height + lane_row_pitch * static_cast<double>(lane.rows.size());
        }
        return height;
    }
    double height() const { return svg_height + lanes_height_ + legend_row_height * (legend_rows_ - 1); }
    double wavelength_y() const { return wavelength_axis_y + lanes_height_; }
    double energy_y() const { return energy_axis_y + lanes_height_; }
    double legend_line_y() const { return legend_y + lanes_height_; }

    // The visible region, 780 nm at its left end to 380 nm at its right, in
    // the sRGB colours of its wavelengths every 10 nm.
    void visible_strip(double y)
    {
        const double start = chart_position(wavelength_to_frequency(780e-9));
        const double end = chart_position(wavelength_to_frequency(380e-9));
        out_ += "<defs>\n<linearGradient id=\"visible-light\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">\n";
        for (int nm = 780; nm >= 380; nm -= 10) {
            const double wavelength = nm / 1e9;
            const double at = (chart_position(wavelength_to_frequency(wavelength)) - start) / (end - start);
            const std::optional<Colour> colour = colour_of_wavelength(wavelength);
            out_ += "<stop offset=\"" + fraction(at) + "\" stop-color=\"" + colour_hex(*colour) + "\"/>\n";
        }
        out_ += "</linearGradient>\n</defs>\n";
        rect("visible-light-strip", plot_x(start), y, plot_x(end) - plot_x(start), strip_height - 4, "url(#visible-light)");
    }

    // A lane per band system under the regions: its title, then its rows of
    // boxes, each named where the name fits and titled with its bounds.
    void band_lanes()
    {
        if (chart_.lanes.empty()) {
            return;
        }
        double y = lanes_top + lane_pitch * NUM_REGIONS + lanes_gap;
        visible_strip(y);
        y += strip_height;
        for (const ChartLane& lane : chart_.lanes) {
            out_ += "<g id=\"lane-" + std::string(band_system_info(lane.system).id) + "\" class=\"lane\">\n";
            text(plot_left, y + 12, lane.title, "start", " font-weight=\"bold\"");
            y += lane_title_height;
            for (const std::vector<ChartLaneBand>& row : lane.rows) {
                for (const ChartLaneBand& band : row) {
                    const double left = plot_x(band.start);
                    const double right = plot_x(band.end);
                    out_ += "<g class=\"lane-band\">\n<title>" + xml_escaped(std::string(band.name) + ": " + band.bounds) +
                            "</title>\n";
                    rect(nullptr, left, y, right - left, lane_band_height, "#FFFFFF",
                         " stroke=\"#555555\" stroke-width=\"1\"");
                    if (lane_character_width * static_cast<double>(band.name.size()) + 4 <= right - left) {
                        text((left + right) / 2, y + 12, band.name, "middle", " font-size=\"10\"");
                    }
                    out_ += "</g>\n";
                }
                y += lane_row_pitch;
            }
            out_ += "</g>\n";
        }
    }

    // Where halos go while a band is drawn; null: in place.
    std::string* halos_apart_ = nullptr;


    void rect(const char* id, double x, double y, double width, double height, const char* fill,
              const std::string& extra = {})
    {
        out_ += "<rect";
        if (id != nullptr) {
            out_ += " id=\"" + std::string(id) + "\"";
        }
        out_ += " x=\"" + coordinate_text(x) + "\" y=\"" + coordinate_text(y) + "\" width=\"" +
                coordinate_text(width) + "\" height=\"" + coordinate_text(height) + "\" fill=\"" + fill + "\"" +
                extra + "/>\n";
    }

    void line(const char* id, double x1, double y1, double x2, double y2, const char* colour, double width)
    {
        out_ += "<line";
        if (id != nullptr) {
            out_ += " id=\"" + std::string(id) + "\"";
        }
        out_ += " x1=\"" + coordinate_text(x1) + "\" y1=\"" + coordinate_text(y1) + "\" x2=\"" +
                coordinate_text(x2) + "\" y2=\"" + coordinate_text(y2) + "\" stroke=\"" + colour +
                "\" stroke-width=\"" + coordinate_text(width) + "\"/>\n";
    }

    void text(double x, double y, std::string_view content, const char* anchor, const std::string& extra)
    {
        out_ += "<text x=\"" + coordinate_text(x) + "\" y=\"" + coordinate_text(y) + "\"";
        if (std::string_view(anchor) != "start") {
            out_ += " text-anchor=\"" + std::string(anchor) + "\"";
        }
        out_ += extra + ">" + xml_escaped(content) + "</text>\n";
    }

    // The copy behind a label: the same text, filled and stroked in the
    // background's colour, hidden from readers of the text.
    void halo(double x, double y, std::string_view content, const char* anchor, const std::string& extra,
              const char* background)
    {
        const std::string colour = background;
        const std::size_t start = out_.size();
        text(x, y, content, anchor,
             extra + " fill=\"" + colour + "\" stroke=\"" + colour + "\" stroke-width=\"" + coordinate_text(halo_width) +
                 "\" stroke-linejoin=\"round\" aria-hidden=\"true\"");
        if (halos_apart_ != nullptr) {
            *halos_apart_ += out_.substr(start);
            out_.resize(start);
        }
    }

    // Whether the threshold or the marker line runs through a text from left
    // to right on this baseline (12 pixels of letters above it, 3 below).
    bool crosses_a_line(double left, double right, double baseline) const
    {
        const auto crosses = [&](double x, double top) {
            return x >= left - halo_margin && x <= right + halo_margin && baseline - 12 <= energy_y() &&
                   baseline + 3 >= top;
        };
        return crosses(plot_x(chart_.threshold_position), threshold_top) ||
               (chart_.marker && chart_.marker->on_scale && crosses(plot_x(chart_.marker->position), frequency_axis_y));
    }

    // A label estimated `width` wide, over a halo where a line crosses it.
    void label(double x, double y, std::string_view content, const char* anchor, const std::string& extra,
               double width, const char* background = "#FFFFFF")
    {
        const std::string_view side(anchor);
        const double left = side == "start" ? x : (side == "end" ? x - width : x - width / 2);
        if (crosses_a_line(left, left + width, y)) {
            halo(x, y, content, anchor, extra, background);
        }
        text(x, y, content, anchor, extra);
    }

    static double width_of(std::string_view content)
    {
        return name_character_width * static_cast<double>(content.size());
    }

    // "10" and the exponent, the pair centred on x.
    void power_label(double x, double y, int exponent)
    {
        const double base_width = 2 * base_digit_width;
        const double power_width = exponent_width(exponent);
        const double join = x + (base_width - power_width) / 2;
        const std::string power = exponent_text(exponent);
        const std::string small = " font-size=\"" + coordinate_text(exponent_font_size) + "\"";
        if (crosses_a_line(join - base_width, join + power_width, y)) {
            halo(join, y, "10", "end", "", "#FFFFFF");
            halo(join, y - exponent_rise, power, "start", small, "#FFFFFF");
        }
        text(join, y, "10", "end", "");
        text(join, y - exponent_rise, power, "start", small);
    }

    void lanes_background()
    {
        const double threshold_x = plot_x(chart_.threshold_position);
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
        const double x = plot_x(chart_.threshold_position);
        line("threshold", x, threshold_top, x, energy_y(), svg_colour_threshold, 2);
        const std::string_view left = "\u2190 non-ionizing";
        const std::string_view right = "ionizing (above 3 eV) \u2192";
        label(x - name_gap, threshold_heading_y, left, "end", "", width_of(left));
        label(x + name_gap, threshold_heading_y, right, "start", "", width_of(right));
    }

    void marker_line()
    {
        if (chart_.marker && chart_.marker->on_scale) {
            const double x = plot_x(chart_.marker->position);
            line("marker", x, frequency_axis_y, x, energy_y(), svg_colour_marker, 2);
        }
    }

    void draw_band(const ChartBand& band)
    {
        const double left = plot_x(band.start);
        const double right = plot_x(band.end);
        const double top = band_top(band.index);
        // A halo goes just before the band's group, not in it: the group's
        // text is the band's name once, as its accessible name says it.
        const std::size_t group_start = out_.size();
        std::string halos;
        halos_apart_ = &halos;
        out_ += "<g id=\"band-" + std::to_string(band.index + 1) + "\" class=\"band" +
                (band.ionizing ? " ionizing" : "") + (band.highlighted ? " highlighted" : "") + "\">\n";
        out_ += "<title>" + xml_escaped(band_title(em_regions[band.index])) + "</title>\n";
        const std::string outline = band.highlighted ? " stroke=\"#000000\" stroke-width=\"2\"" : "";
        rect(nullptr, left, top, right - left, band_height, band.ionizing ? svg_colour_ionizing : svg_colour_non_ionizing,
             outline);
        const std::string_view name = band.name;
        const double name_width = name_character_width * static_cast<double>(name.size());
        const double baseline = top + band_height / 2 + 4;
        const std::string weight = band.highlighted ? " font-weight=\"bold\"" : "";
        const char* background = band.highlighted ? colour_highlighted_lane : "#FFFFFF";
        if (right + name_gap + name_width <= plot_right) {
            label(right + name_gap, baseline, name, "start", weight, name_width, background);
        } else if (left - name_gap - name_width >= plot_left) {
            label(left - name_gap, baseline, name, "end", weight, name_width, background);
        } else {
            text(left + name_gap, baseline, name, "start", weight + " fill=\"#FFFFFF\"");
        }
        out_ += "</g>\n";
        halos_apart_ = nullptr;
        out_.insert(group_start, halos);
        text(plot_left - 10, baseline, std::to_string(band.index + 1), "end", "");
    }

    // direction: -1 draws ticks and labels above the axis line, 1 below.
    void axis(const ChartAxis& ruler, double y, int direction)
    {
        line(nullptr, plot_left, y, plot_right, y, colour_text, 1);
        text(plot_left - 10, y + 4, ruler.unit, "end", "");
        for (const ChartTick& tick : ruler.ticks) {
            const double x = plot_x(tick.position);
            const bool labelled = tick.exponent % label_step == 0;
            line(nullptr, x, y, x, y + direction * (labelled ? 6 : 3), colour_text, 1);
            if (labelled) {
                power_label(x, direction < 0 ? y - 10 : y + 20, tick.exponent);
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
                                                  : (&on == &chart_.wavelength ? wavelength_y() : energy_y()) + 36;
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
        const double x = plot_x(marker.position);
        const double width = name_character_width * static_cast<double>(marker.mark.label.size());
        if (x + name_gap + width <= plot_right) {
            label(x + name_gap, y, marker.mark.label, "start", bold, width);
        } else {
            label(x - name_gap, y, marker.mark.label, "end", bold, width);
        }
    }

    // One swatch of the legend and its label, as lines on rows from `row`.
    struct LegendItem {
        const char* colour;
        std::vector<std::string> lines;
        double x;
        int row;
    };

    // The swatches side by side; the marker's, with the regions that hold
    // it, on a row of its own where the first has no room for it, its label
    // broken at blanks where one row has no room.
    std::vector<LegendItem> legend_items() const
    {
        std::vector<LegendItem> items;
        double x = plot_left;
        int row = 0;
        const auto add = [&](const char* colour, const std::string& label, double advance) {
            items.push_back({colour, {label}, x, row});
            x += advance;
        };
        add(svg_colour_non_ionizing, "non-ionizing", 120);
        add(svg_colour_ionizing, "ionizing", 100);
        add(svg_colour_threshold, "ionizing threshold, 3 eV (" + significant_text(chart_.threshold_hz, 4) + " Hz)",
            280);
        if (chart_.marker) {
            const ChartMark& mark = chart_.marker->mark;
            std::string label = mark.label + " (" + significant_text(mark.frequency_hz, 4) + " Hz): ";
            if (mark.regions.empty()) {
                label += "no region holds it";
            } else {
                for (std::size_t i = 0; i < mark.regions.size(); ++i) {
                    label += (i == 0 ? "" : ", ") + std::string(em_regions[mark.regions[i]].name);
                }
            }
            if (x + swatch_label_offset + width_of(label) > plot_right) {
                x = plot_left;
                ++row;
            }
            const int characters = static_cast<int>((plot_right - x - swatch_label_offset) / name_character_width);
            items.push_back({svg_colour_marker, wrapped(label, characters), x, row});
        }
        return items;
    }

    void legend()
    {
        for (const LegendItem& item : legend_) {
            const double top = legend_line_y() + legend_row_height * item.row;
            rect(nullptr, item.x, top - 10, 12, 12, item.colour);
            for (std::size_t i = 0; i < item.lines.size(); ++i) {
                text(item.x + swatch_label_offset, top + legend_row_height * static_cast<double>(i), item.lines[i],
                     "start", "");
            }
        }
        text(plot_left, legend_line_y() + legend_row_height * legend_rows_,
             "Hz: frequency; m: wavelength, c/f; eV: photon energy, hf/e (the guide's constants)", "start", "");
    }

    const Chart& chart_;
    double lanes_height_;
    std::vector<LegendItem> legend_;
    int legend_rows_ = 1;
    std::string out_;
};

}  // namespace

double SvgGeometry::band_top(int lane) const { return tarnwick::band_top(lane); }
double SvgGeometry::band_bottom(int lane) const { return tarnwick::band_top(lane) + band_height; }
double SvgGeometry::plot_x(double position) const { return tarnwick::plot_x(position); }

SvgGeometry chart_svg_geometry() { return {svg_width, svg_height}; }

std::string render_chart_svg(const Chart& chart) { return SvgChart(chart).draw(); }

}  // namespace tarnwick
