#include <cstdio>

#include "front/banner.h"
#include "reports/region_report.h"
#include "reports/report_text.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

namespace {

void write_report_body(std::FILE* file, int index)
{
    const EMRegion& region = em_regions[index];
    ReportText out(file);
    out << rule_line;
    out << "      ELECTROMAGNETIC SPECTRUM - DETAILED REGION REPORT\n";
    out << rule_line;
    out << "Generated: Electromagnetic Spectrum Guide (C90)\n";
    out << rule_line;
    out << "\n";
    out << "REGION: " << region.name << "\n";
    out << rule_line;
    out << "\n";

    out << "DESCRIPTION:\n";
    out << region.description << "\n";
    out << "\n";

    out << "FREQUENCY INFORMATION:\n";
    out << "  Minimum Frequency: " << Scientific3{region.freq_min} << " Hz\n";
    out << "  Maximum Frequency: " << Scientific3{region.freq_max} << " Hz\n";
    out << "  Frequency Range:   " << Scientific3{region.freq_min} << " - " << Scientific3{region.freq_max}
        << " Hz\n";
    out << "\n";

    out << "WAVELENGTH INFORMATION:\n";
    out << "  Minimum Wavelength: " << Scientific3{region.wavelength_min} << " meters\n";
    out << "  Minimum (nm):       " << Fixed3{region.wavelength_min * 1.0e9} << " nm\n";
    out << "  Minimum (um):       " << Scientific3{region.wavelength_min * 1.0e6} << " um\n";
    out << "\n";
    out << "  Maximum Wavelength: " << Scientific3{region.wavelength_max} << " meters\n";
    out << "  Maximum (mm):       " << Fixed3{region.wavelength_max * 1000.0} << " mm\n";
    out << "  Maximum (km):       " << Scientific3{region.wavelength_max * 0.001} << " km\n";
    out << "\n";

    out << "ENERGY INFORMATION:\n";
    out << "  Minimum Energy: " << Scientific3{region.energy_min} << " eV\n";
    out << "  Maximum Energy: " << Scientific3{region.energy_max} << " eV\n";
    out << "  Energy Range:   " << Scientific3{region.energy_min} << " - " << Scientific3{region.energy_max}
        << " eV\n";
    out << "\n";

    out << "IONIZATION STATUS:\n";
    if (is_ionizing(region)) {
        out << "  This region is IONIZING (energy > 3 eV)\n";
        out << "  WARNING: Can ionize atoms and molecules, potential for biological damage\n";
    } else {
        out << "  This region is NON-IONIZING (energy < 3 eV)\n";
        out << "  Generally considered safe for most applications\n";
    }
    out << "\n";

    out << "NATURAL SOURCES:\n";
    out << "  " << region.natural_sources << "\n";
    out << "\n";
    out << "PHYSICAL PROPERTIES:\n";
    out << "  " << region.physical_properties << "\n";
    out << "\n";
    out << "APPLICATIONS:\n";
    out << "  " << region.applications << "\n";
    out << "\n";
    out << "PENETRATION CHARACTERISTICS:\n";
    out << "  " << region.penetration << "\n";
    out << "\n";

    out << "CONVERSION REFERENCE FOR THIS REGION:\n";
    out << "  Minimum frequency to wavelength:  " << Scientific3{frequency_to_wavelength(region.freq_max)}
        << " meters\n";
    out << "  Maximum frequency to wavelength: " << Scientific3{frequency_to_wavelength(region.freq_min)}
        << " meters\n";
    out << "  Minimum wavelength to frequency: " << Scientific3{wavelength_to_frequency(region.wavelength_max)}
        << " Hz\n";
    out << "  Maximum wavelength to frequency: " << Scientific3{wavelength_to_frequency(region.wavelength_min)}
        << " Hz\n";
    out << "  Minimum energy to frequency:     " << Scientific3{energy_ev_to_frequency(region.energy_min)}
        << " Hz\n";
    out << "  Maximum energy to frequency:     " << Scientific3{energy_ev_to_frequency(region.energy_max)}
        << " Hz\n";
    out << "\n";

    out << "POSITION IN EM SPECTRUM:\n";
    out << "  Rank (1=lowest frequency): " << index + 1 << " of " << NUM_REGIONS << "\n";
    out << "  Frequency rank: " << index + 1 << " (1=lowest)\n";
    if (index > 0) {
        out << "  Lower energy region: " << em_regions[index - 1].name << "\n";
    }
    if (index < NUM_REGIONS - 1) {
        out << "  Higher energy region: " << em_regions[index + 1].name << "\n";
    }
    out << "\n";

    out << rule_line;
    out << "REFERENCE CONSTANTS:\n";
    out << rule_line;
    out << "Speed of Light (c):        3.0 x 10^8 m/s\n";
    out << "Planck's Constant (h):     6.62607 x 10^-34 J*s\n";
    out << "Elementary Charge (e):     1.602 x 10^-19 C\n";
    out << "Avogadro's Number (NA):    6.022 x 10^23 mol^-1\n";
    out << "Boltzmann Constant (k):    1.380649 x 10^-23 J/K\n";
    out << "\n";
    out << rule_line;
    out << "END OF REPORT\n";
    out << rule_line;
    out.flush();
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
    // The report reaches the file in one write, with no buffer of the stream's own.
    std::setvbuf(file, nullptr, _IONBF, 0);
    write_report_body(file, index);
    // A full disk shows in the write; some file systems report it only at the close.
    const bool write_failed = std::ferror(file) != 0;
    const bool close_failed = std::fclose(file) != 0;
    if (write_failed || close_failed) {
        std::printf("Error: Could not write file '%s'\n", path);
        return ReportOutcome::write_failed;
    }
    std::printf("Report successfully created: %s\n", path);
    return ReportOutcome::written;
}

}  // namespace tarnwick
