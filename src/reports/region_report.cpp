#include <cstdio>

#include "catalogue/guide_texts.h"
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
    std::fprintf(file, "  Minimum Frequency: %.3e Hz\n", region.freq_min);
    std::fprintf(file, "  Maximum Frequency: %.3e Hz\n", region.freq_max);
    std::fprintf(file, "  Frequency Range:   %.3e - %.3e Hz\n", region.freq_min, region.freq_max);
    std::fputs("\n", file);

    std::fputs("WAVELENGTH INFORMATION:\n", file);
    std::fprintf(file, "  Minimum Wavelength: %.3e meters\n", region.wavelength_min);
    std::fprintf(file, "  Minimum (nm):       %.3f nm\n", region.wavelength_min * 1.0e9);
    std::fprintf(file, "  Minimum (um):       %.3e um\n", region.wavelength_min * 1.0e6);
    std::fputs("\n", file);
    std::fprintf(file, "  Maximum Wavelength: %.3e meters\n", region.wavelength_max);
    std::fprintf(file, "  Maximum (mm):       %.3f mm\n", region.wavelength_max * 1000.0);
    std::fprintf(file, "  Maximum (km):       %.3e km\n", region.wavelength_max * 0.001);
    std::fputs("\n", file);

    std::fputs("ENERGY INFORMATION:\n", file);
    std::fprintf(file, "  Minimum Energy: %.3e eV\n", region.energy_min);
    std::fprintf(file, "  Maximum Energy: %.3e eV\n", region.energy_max);
    std::fprintf(file, "  Energy Range:   %.3e - %.3e eV\n", region.energy_min, region.energy_max);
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
    std::fprintf(file, "  Minimum frequency to wavelength:  %.3e meters\n",
                 frequency_to_wavelength(region.freq_max));
    std::fprintf(file, "  Maximum frequency to wavelength: %.3e meters\n",
                 frequency_to_wavelength(region.freq_min));
    std::fprintf(file, "  Minimum wavelength to frequency: %.3e Hz\n",
                 wavelength_to_frequency(region.wavelength_max));
    std::fprintf(file, "  Maximum wavelength to frequency: %.3e Hz\n",
                 wavelength_to_frequency(region.wavelength_min));
    std::fprintf(file, "  Minimum energy to frequency:     %.3e Hz\n",
                 energy_ev_to_frequency(region.energy_min));
    std::fprintf(file, "  Maximum energy to frequency:     %.3e Hz\n",
                 energy_ev_to_frequency(region.energy_max));
    std::fputs("\n", file);

    std::fputs("POSITION IN EM SPECTRUM:\n", file);
    std::fprintf(file, "  Rank (1=lowest frequency): %d of %d\n", index + 1, NUM_REGIONS);
    std::fprintf(file, "  Frequency rank: %d (1=lowest)\n", index + 1);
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
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        std::printf("Error: Could not create file '%s'\n", path);
        return ReportOutcome::open_failed;
    }
    write_report_body(file, index);
    if (!close_report_file(file)) {
        std::printf("Error: Could not write file '%s'\n", path);
        return ReportOutcome::write_failed;
    }
    std::printf("Report successfully created: %s\n", path);
    return ReportOutcome::written;
}

}  // namespace tarnwick
