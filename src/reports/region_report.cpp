// SPDX-License-Identifier: MIT
#include <cerrno>
#include <cstdio>
#include <string>

#include "text/guide_texts.h"
#include "text/number_text.h"
#include "text/text_buffer.h"
#include "reports/region_report.h"
#include "tarnwick/console.h"
#include "tarnwick/reports.h"
#include "reports/report_file.h"
#include "catalogue/catalogue.h"
#include "platform/narrow.h"
#include "platform/whole_file.h"

namespace tarnwick {

namespace {

void write_report_body(TextBuffer& out, int index)
{
    const EMRegion& region = em_regions[index];
    out.put(rule_line);
    out.put("      ELECTROMAGNETIC SPECTRUM - DETAILED REGION REPORT\n");
    out.put(rule_line);
    out.put("Generated: Electromagnetic Spectrum Guide (C90)\n");
    out.put(rule_line);
    out.put("\n");
    out.put({"REGION: ", region.name, "\n"});
    out.put(rule_line);
    out.put("\n");

    out.put("DESCRIPTION:\n");
    out.put({region.description, "\n"});
    out.put("\n");

    out.put("FREQUENCY INFORMATION:\n");
    out.put({"  Minimum Frequency: ", scientific_text(region.freq_min, 3), " Hz\n"});
    out.put({"  Maximum Frequency: ", scientific_text(region.freq_max, 3), " Hz\n"});
    out.put({"  Frequency Range:   ", scientific_text(region.freq_min, 3), " - ",
             scientific_text(region.freq_max, 3), " Hz\n"});
    out.put("\n");

    out.put("WAVELENGTH INFORMATION:\n");
    out.put({"  Minimum Wavelength: ", scientific_text(region.wavelength_min, 3), " meters\n"});
    out.put({"  Minimum (nm):       ", fixed_text(region.wavelength_min * 1.0e9, 3), " nm\n"});
    out.put({"  Minimum (um):       ", scientific_text(region.wavelength_min * 1.0e6, 3), " um\n"});
    out.put("\n");
    out.put({"  Maximum Wavelength: ", scientific_text(region.wavelength_max, 3), " meters\n"});
    out.put({"  Maximum (mm):       ", fixed_text(region.wavelength_max * 1000.0, 3), " mm\n"});
    out.put({"  Maximum (km):       ", scientific_text(region.wavelength_max * 0.001, 3), " km\n"});
    out.put("\n");

    out.put("ENERGY INFORMATION:\n");
    out.put({"  Minimum Energy: ", scientific_text(region.energy_min, 3), " eV\n"});
    out.put({"  Maximum Energy: ", scientific_text(region.energy_max, 3), " eV\n"});
    out.put({"  Energy Range:   ", scientific_text(region.energy_min, 3), " - ",
             scientific_text(region.energy_max, 3), " eV\n"});
    out.put("\n");

    out.put("IONIZATION STATUS:\n");
    if (is_ionizing(region)) {
        out.put("  This region is IONIZING (energy > 3 eV)\n");
        out.put("  WARNING: Can ionize atoms and molecules, potential for biological damage\n");
    } else {
        out.put("  This region is NON-IONIZING (energy < 3 eV)\n");
        out.put("  Generally considered safe for most applications\n");
    }
    out.put("\n");

    out.put("NATURAL SOURCES:\n");
    out.put({"  ", region.natural_sources, "\n"});
    out.put("\n");
    out.put("PHYSICAL PROPERTIES:\n");
    out.put({"  ", region.physical_properties, "\n"});
    out.put("\n");
    out.put("APPLICATIONS:\n");
    out.put({"  ", region.applications, "\n"});
    out.put("\n");
    out.put("PENETRATION CHARACTERISTICS:\n");
    out.put({"  ", region.penetration, "\n"});
    out.put("\n");

    out.put("CONVERSION REFERENCE FOR THIS REGION:\n");
    out.put({"  Minimum frequency to wavelength:  ",
             scientific_text(frequency_to_wavelength(region.freq_max), 3), " meters\n"});
    out.put({"  Maximum frequency to wavelength: ",
             scientific_text(frequency_to_wavelength(region.freq_min), 3), " meters\n"});
    out.put({"  Minimum wavelength to frequency: ",
             scientific_text(wavelength_to_frequency(region.wavelength_max), 3), " Hz\n"});
    out.put({"  Maximum wavelength to frequency: ",
             scientific_text(wavelength_to_frequency(region.wavelength_min), 3), " Hz\n"});
    out.put({"  Minimum energy to frequency:     ",
             scientific_text(energy_ev_to_frequency(region.energy_min), 3), " Hz\n"});
    out.put({"  Maximum energy to frequency:     ",
             scientific_text(energy_ev_to_frequency(region.energy_max), 3), " Hz\n"});
    out.put("\n");

    out.put("POSITION IN EM SPECTRUM:\n");
    out.put({"  Rank (1=lowest frequency): ", integer_text(index + 1), " of ", integer_text(NUM_REGIONS), "\n"});
    out.put({"  Frequency rank: ", integer_text(index + 1), " (1=lowest)\n"});
    if (index > 0) {
        out.put({"  Lower energy region: ", em_regions[index - 1].name, "\n"});
    }
    if (index < NUM_REGIONS - 1) {
        out.put({"  Higher energy region: ", em_regions[index + 1].name, "\n"});
    }
    out.put("\n");

    out.put(rule_line);
    out.put("REFERENCE CONSTANTS:\n");
    out.put(rule_line);
    out.put("Speed of Light (c):        3.0 x 10^8 m/s\n");
    out.put("Planck's Constant (h):     6.62607 x 10^-34 J*s\n");
    out.put("Elementary Charge (e):     1.602 x 10^-19 C\n");
    out.put("Avogadro's Number (NA):    6.022 x 10^23 mol^-1\n");
    out.put("Boltzmann Constant (k):    1.380649 x 10^-23 J/K\n");
    out.put("\n");
    out.put(rule_line);
    out.put("END OF REPORT\n");
    out.put(rule_line);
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
        return {ReportOutcome::no_such_region, 0};
    }
    char empty_path[] = "";
    if (path == nullptr) {
        path = empty_path;
    }
    rewrite_report_path(path);
    switch (write_whole_file(path, [index](TextBuffer& text) { write_report_body(text, index); })) {
    case WholeFile::not_created: {
        const int reason = errno;
        print_result_line(stdout, "Error: Could not create file '", path, "'\n");
        return {ReportOutcome::open_failed, reason};
    }
    case WholeFile::not_written: {
        const int reason = errno;
        print_result_line(stdout, "Error: Could not write file '", path, "'\n");
        return {ReportOutcome::write_failed, reason};
    }
    case WholeFile::written:
        break;
    }
    print_result_line(stdout, "Report successfully created: ", path, "\n");
    return {ReportOutcome::written, 0};
}

std::string region_report_text(const Region& region)
{
    std::string text;
    if (region.number >= 1 && region.number <= NUM_REGIONS) {
        TextBuffer out(text);
        write_report_body(out, region.number - 1);
    }
    return text;
}

std::string report_path_for(std::string_view path)
{
    std::string rewritten(path);
    rewrite_report_path(rewritten.data());
    return rewritten;
}

ReportOutcome write_region_report_file(int index, const char* path)
{
    switch (write_whole_file(path, [index](TextBuffer& text) { write_report_body(text, index); })) {
    case WholeFile::not_created:
        return {ReportOutcome::open_failed, errno};
    case WholeFile::not_written:
        return {ReportOutcome::write_failed, errno};
    case WholeFile::written:
        break;
    }
    return {ReportOutcome::written, 0};
}

ReportOutcome write_region_report_file(std::string_view region_name, const std::string& path)
{
    const std::optional<Region> region = find_region(region_name);
    if (!region) {
        return {ReportOutcome::no_such_region, 0};
    }
    NarrowCopy copy;
    const char* const narrow_path = narrow_path_of(path, copy);
    if (narrow_path == nullptr) {
        return {ReportOutcome::open_failed, errno};
    }
    return write_region_report_file(region->number - 1, narrow_path);
}

}  // namespace tarnwick
