#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "catalogue/guide_texts.h"
#include "catalogue/number_text.h"
#include "reports/full_report.h"
#include "reports/region_page.h"
#include "reports/report_file.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

namespace {

constexpr char default_file_name[] = "EM_Spectrum_Report.txt";
constexpr std::size_t cell_size = 30;

void write_overview_table(std::FILE* file)
{
    std::fputs("\n", file);
    std::fputs("--- ELECTROMAGNETIC SPECTRUM OVERVIEW ---\n", file);
    std::fprintf(file, "%-20s | %-15s | %-15s | %-12s\n", "Region", "Frequency (Hz)", "Wavelength", "Energy (eV)");
    std::fputs("-----------------------+------------------+------------------+---------------\n", file);
    for (const EMRegion& region : em_regions) {
        char frequency_cell[cell_size];
        char wavelength_cell[cell_size];
        char energy_cell[cell_size];
        format_cell(frequency_cell, scientific_text(region.freq_min, 2), "");
        format_cell(wavelength_cell, scientific_text(region.wavelength_min, 2), " m");
        format_cell(energy_cell, scientific_text(region.energy_min, 2), "");
        std::fprintf(file, "%-20s | %15s | %16s | %12s\n", region.name, frequency_cell, wavelength_cell,
                     energy_cell);
    }
    std::fputs("\n", file);
}

void write_region_sections(std::FILE* file)
{
    for (int index = 0; index < NUM_REGIONS; ++index) {
        write_region_page(file, index);
    }
}

void write_spectrum_chart(std::FILE* file)
{
    std::fputs("\n", file);
    std::fputs("\n", file);
    std::fputs(rule_line, file);
    std::fputs("ELECTROMAGNETIC SPECTRUM (Frequency Increasing ->)\n", file);
    std::fputs(rule_line, file);
    std::fputs("Radio    Microwave   Infrared  Visible  Ultraviolet  X-Rays  Gamma  Cosmic\n", file);
    std::fputs("Waves    |           |        |        |             |       |      Rays\n", file);
    std::fputs("|        |           |        |        |             |       |      |\n", file);
    std::fputs("3kHz   3MHz       300GHz   THz    Visible   UV      EUV     X-Ray  g-Ray\n", file);
    std::fputs("|        |           |        |        |             |       |      |\n", file);
    std::fputs("1E20m  1E3m        1mm    1um    700nm   400nm   100nm   1nm   0.1nm  10^-15m\n", file);
    std::fputs(rule_line, file);

    std::fputs("\n", file);
    std::fputs("Increasing Frequency  ->\n", file);
    std::fputs("Decreasing Wavelength ->\n", file);
    std::fputs("Increasing Energy     ->\n", file);
    std::fputs("Increasing Ionization ->\n", file);
    std::fputs("\n", file);
}

void write_ionization_table(std::FILE* file)
{
    std::fputs("\n", file);
    std::fputs(rule_line, file);
    std::fputs("IONIZATION REFERENCE TABLE\n", file);
    std::fputs(rule_line, file);
    std::fprintf(file, "%-20s | %-15s | %-10s\n", "Region", "Min Energy (eV)", "Ionizing?");
    std::fputs("-----------------------+------------------+------------\n", file);
    for (const EMRegion& region : em_regions) {
        std::fprintf(file, "%-20s | %s eV  | %s\n", region.name, scientific_text(region.energy_min, 3).chars,
                     is_ionizing(region) ? "Yes" : "No");
    }
    std::fputs("\n", file);
    std::fputs("Note: Ionizing radiation typically has energy > 3 eV\n", file);
}

void write_conversion_formulas(std::FILE* file)
{
    std::fputs("\n", file);
    std::fputs(rule_line, file);
    std::fputs("CONVERSION FORMULAS\n", file);
    std::fputs(rule_line, file);
    std::fputs("Speed of Light (c) = 3.0 x 10^8 m/s\n", file);
    std::fputs("Planck's Constant (h) = 6.62607 x 10^-34 J*s\n", file);
    std::fputs("Elementary Charge (e) = 1.602 x 10^-19 C\n", file);
    std::fputs("\n", file);
    std::fputs("Wavelength (l) = c / frequency (f)\n", file);
    std::fputs("Frequency (f) = c / wavelength (l)\n", file);
    std::fputs("Energy (E) = h * f = (h*c) / l\n", file);
    std::fputs("Energy in eV = (h * f) / 1.602e-19\n", file);
    std::fputs("\n", file);
}

void write_summaries(std::FILE* file)
{
    std::fputs("\n", file);
    std::fputs(rule_line, file);
    std::fputs("PRACTICAL APPLICATIONS SUMMARY\n", file);
    std::fputs(rule_line, file);
    for (const EMRegion& region : em_regions) {
        std::fputs("\n", file);
        std::fprintf(file, "%s:\n", region.name);
        std::fprintf(file, "  Applications: %s\n", region.applications);
    }

    std::fputs("\n", file);
    std::fputs("\n", file);
    std::fputs(rule_line, file);
    std::fputs("PENETRATION CHARACTERISTICS\n", file);
    std::fputs(rule_line, file);
    for (const EMRegion& region : em_regions) {
        std::fputs("\n", file);
        std::fprintf(file, "%s:\n", region.name);
        std::fprintf(file, "  %s\n", region.penetration);
    }

    std::fputs("\n", file);
    std::fputs(rule_line, file);
    std::fputs("END OF REPORT\n", file);
    std::fputs(rule_line, file);
}

// After a name of the read's full length: true when white space or the end
// of input follows, so that the name was read whole.
bool name_ends_here()
{
    const int next = std::getchar();
    if (next == EOF) {
        return true;
    }
    std::ungetc(next, stdin);
    return std::isspace(next) != 0;
}

void discard_rest_of_line()
{
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
    }
}

}  // namespace

ReportOutcome export_full_report()
{
    std::printf("\n");
    std::printf("Enter filename for export (default: EM_Spectrum_Report.txt): ");
    char file_name[256] = "";
    // Only the end of input (or a failing stream) can leave the name unread;
    // blank lines are skipped by the read itself.
    if (std::scanf("%255s", file_name) != 1) {
        file_name[0] = '\0';
    }
    if (file_name[0] == '\0') {
        std::strcpy(file_name, default_file_name);
    }
    // A longer name would be cut to another file's name: it is refused,
    // and the rest of its line goes with it.
    if (std::strlen(file_name) == sizeof file_name - 1 && !name_ends_here()) {
        discard_rest_of_line();
        print_result_line("Error: Could not create file '", file_name, "...'\n");
        return ReportOutcome::open_failed;
    }

    ReportOutput output;
    if (!open_report_output(output, file_name)) {
        print_result_line("Error: Could not create file '", file_name, "'\n");
        return ReportOutcome::open_failed;
    }
    std::FILE* file = output.file;
    std::fputs(banner_body, file);
    write_overview_table(file);
    write_region_sections(file);
    write_spectrum_chart(file);
    write_ionization_table(file);
    write_conversion_formulas(file);
    write_summaries(file);
    if (!finish_report_output(output)) {
        print_result_line("Error: Could not write file '", file_name, "'\n");
        return ReportOutcome::write_failed;
    }
    std::printf("\n");
    print_result_line("Report successfully exported to '", file_name, "'\n");
    return ReportOutcome::written;
}

}  // namespace tarnwick
