#include <cstdio>

#include "catalogue/guide_texts.h"
#include "catalogue/number_text.h"
#include "reports/region_report.h"
#include "reports/report_file.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

namespace {

void write_report_body(std::FILE* file, int index)
{
    const EMRegion& region = em_regions[index];
    std::fputs(rule_line, file);
    std::fputs("      ELECTROMAGNETIC SPECTRUM - DETAILED REGION REPORT\n", file);
    std::fputs(rule_line, file);
    std::fputs("Generated: Electromagnetic Spectrum Guide (C90)\n", file);
    std::fputs(rule_line, file);
    std::fputs("\n", file);
    std::fprintf(file, "REGION: %s\n", region.name);
    std::fputs(rule_line, file);
    std::fputs("\n", file);

    std::fputs("DESCRIPTION:\n", file);
    std::fprintf(file, "%s\n", region.description);
    std::fputs("\n", file);

    std::fputs("FREQUENCY INFORMATION:\n", file);
    write_text(file, {"  Minimum Frequency: ", scientific_text(region.freq_min, 3), " Hz\n"});
    write_text(file, {"  Maximum Frequency: ", scientific_text(region.freq_max, 3), " Hz\n"});
    write_text(file, {"  Frequency Range:   ", scientific_text(region.freq_min, 3), " - ",
                      scientific_text(region.freq_max, 3), " Hz\n"});
    std::fputs("\n", file);

    std::fputs("WAVELENGTH INFORMATION:\n", file);
    write_text(file, {"  Minimum Wavelength: ", scientific_text(region.wavelength_min, 3), " meters\n"});
    write_text(file, {"  Minimum (nm):       ", fixed_text(region.wavelength_min * 1.0e9, 3), " nm\n"});
    write_text(file, {"  Minimum (um):       ", scientific_text(region.wavelength_min * 1.0e6, 3), " um\n"});
    std::fputs("\n", file);
    write_text(file, {"  Maximum Wavelength: ", scientific_text(region.wavelength_max, 3), " meters\n"});
    write_text(file, {"  Maximum (mm):       ", fixed_text(region.wavelength_max * 1000.0, 3), " mm\n"});
    write_text(file, {"  Maximum (km):       ", scientific_text(region.wavelength_max * 0.001, 3), " km\n"});
    std::fputs("\n", file);

    std::fputs("ENERGY INFORMATION:\n", file);
    write_text(file, {"  Minimum Energy: ", scientific_text(region.energy_min, 3), " eV\n"});
    write_text(file, {"  Maximum Energy: ", scientific_text(region.energy_max, 3), " eV\n"});
    write_text(file, {"  Energy Range:   ", scientific_text(region.energy_min, 3), " - ",
                      scientific_text(region.energy_max, 3), " eV\n"});
    std::fputs("\n", file);

    std::fputs("IONIZATION STATUS:\n", file);
    if (is_ionizing(region)) {
        std::fputs("  This region is IONIZING (energy > 3 eV)\n", file);
        std::fputs("  WARNING: Can ionize atoms and molecules, potential for biological damage\n", file);
    } else {
        std::fputs("  This region is NON-IONIZING (energy < 3 eV)\n", file);
        std::fputs("  Generally considered safe for most applications\n", file);
    }
    std::fputs("\n", file);

    std::fputs("NATURAL SOURCES:\n", file);
    std::fprintf(file, "  %s\n", region.natural_sources);
    std::fputs("\n", file);
    std::fputs("PHYSICAL PROPERTIES:\n", file);
    std::fprintf(file, "  %s\n", region.physical_properties);
    std::fputs("\n", file);
    std::fputs("APPLICATIONS:\n", file);
    std::fprintf(file, "  %s\n", region.applications);
    std::fputs("\n", file);
    std::fputs("PENETRATION CHARACTERISTICS:\n", file);
    std::fprintf(file, "  %s\n", region.penetration);
    std::fputs("\n", file);

    std::fputs("CONVERSION REFERENCE FOR THIS REGION:\n", file);
    write_text(file, {"  Minimum frequency to wavelength:  ",
                      scientific_text(frequency_to_wavelength(region.freq_max), 3), " meters\n"});
    write_text(file, {"  Maximum frequency to wavelength: ",
                      scientific_text(frequency_to_wavelength(region.freq_min), 3), " meters\n"});
    write_text(file, {"  Minimum wavelength to frequency: ",
                      scientific_text(wavelength_to_frequency(region.wavelength_max), 3), " Hz\n"});
    write_text(file, {"  Maximum wavelength to frequency: ",
                      scientific_text(wavelength_to_frequency(region.wavelength_min), 3), " Hz\n"});
    write_text(file, {"  Minimum energy to frequency:     ",
                      scientific_text(energy_ev_to_frequency(region.energy_min), 3), " Hz\n"});
    write_text(file, {"  Maximum energy to frequency:     ",
                      scientific_text(energy_ev_to_frequency(region.energy_max), 3), " Hz\n"});
    std::fputs("\n", file);

    std::fputs("POSITION IN EM SPECTRUM:\n", file);
    write_text(file, {"  Rank (1=lowest frequency): ", integer_text(index + 1), " of ", integer_text(NUM_REGIONS), "\n"});
    write_text(file, {"  Frequency rank: ", integer_text(index + 1), " (1=lowest)\n"});
    if (index > 0) {
        std::fprintf(file, "  Lower energy region: %s\n", em_regions[index - 1].name);
    }
    if (index < NUM_REGIONS - 1) {
        std::fprintf(file, "  Higher energy region: %s\n", em_regions[index + 1].name);
    }
    std::fputs("\n", file);

    std::fputs(rule_line, file);
    std::fputs("REFERENCE CONSTANTS:\n", file);
    std::fputs(rule_line, file);
    std::fputs("Speed of Light (c):        3.0 x 10^8 m/s\n", file);
    std::fputs("Planck's Constant (h):     6.62607 x 10^-34 J*s\n", file);
    std::fputs("Elementary Charge (e):     1.602 x 10^-19 C\n", file);
    std::fputs("Avogadro's Number (NA):    6.022 x 10^23 mol^-1\n", file);
    std::fputs("Boltzmann Constant (k):    1.380649 x 10^-23 J/K\n", file);
    std::fputs("\n", file);
    std::fputs(rule_line, file);
    std::fputs("END OF REPORT\n", file);
    std::fputs(rule_line, file);
}

}  // namespace

void rewrite_report_path(char* path)
{
    for (char* c = path; *c != '\0'; ++c) {
        if (*c == ' ' || *c == '(' || *c == ')') {
            *c = '_';
        }
    }
}

ReportOutcome write_region_report(char* path, int index)
{
    if (index < 0 || index >= NUM_REGIONS) {
        std::puts("Invalid region index.");
        return ReportOutcome::invalid_index;
    }
    char empty_path[] = "";
    if (path == nullptr) {
        path = empty_path;
    }
    rewrite_report_path(path);
    ReportOutput output;
    if (!open_report_output(output, path)) {
        print_result_line("Error: Could not create file '", path, "'\n");
        return ReportOutcome::open_failed;
    }
    write_report_body(output.file, index);
    if (!finish_report_output(output)) {
        print_result_line("Error: Could not write file '", path, "'\n");
        return ReportOutcome::write_failed;
    }
    print_result_line("Report successfully created: ", path, "\n");
    return ReportOutcome::written;
}

}  // namespace tarnwick
