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

#define RULE TARNWICK_RULE_LINE

// The report's fixed text is put in as few pieces as its fields allow, each
// stretch between two fields one literal, and each number formatted once:
// the range lines repeat the bounds above them.
void write_report_body(TextBuffer& out, int index)
{
    const EMRegion& region = em_regions[index];
    out.put(RULE "      ELECTROMAGNETIC SPECTRUM - DETAILED REGION REPORT\n" RULE
                 "Generated: Electromagnetic Spectrum Guide (C90)\n" RULE "\n"
                 "REGION: ");
    out.put(region.name);
    out.put("\n" RULE "\n"
            "DESCRIPTION:\n");
    out.put(region.description);
    const NumberText freq_min = scientific_text(region.freq_min, 3);
    const NumberText freq_max = scientific_text(region.freq_max, 3);
    out.put({"\n\n"
             "FREQUENCY INFORMATION:\n"
             "  Minimum Frequency: ",
             freq_min,
             " Hz\n"
             "  Maximum Frequency: ",
             freq_max,
             " Hz\n"
             "  Frequency Range:   ",
             freq_min, " - ", freq_max,
             " Hz\n"
             "\n"
             "WAVELENGTH INFORMATION:\n"
             "  Minimum Wavelength: ",
             scientific_text(region.wavelength_min, 3),
             " meters\n"
             "  Minimum (nm):       ",
             fixed_text(region.wavelength_min * 1.0e9, 3),
             " nm\n"
             "  Minimum (um):       ",
             scientific_text(region.wavelength_min * 1.0e6, 3),
             " um\n"
             "\n"
             "  Maximum Wavelength: ",
             scientific_text(region.wavelength_max, 3),
             " meters\n"
             "  Maximum (mm):       ",
             fixed_text(region.wavelength_max * 1000.0, 3),
             " mm\n"
             "  Maximum (km):       ",
             scientific_text(region.wavelength_max * 0.001, 3),
             " km\n"
             "\n"});
    const NumberText energy_min = scientific_text(region.energy_min, 3);
    const NumberText energy_max = scientific_text(region.energy_max, 3);
    out.put({"ENERGY INFORMATION:\n"
             "  Minimum Energy: ",
             energy_min,
             " eV\n"
             "  Maximum Energy: ",
             energy_max,
             " eV\n"
             "  Energy Range:   ",
             energy_min, " - ", energy_max,
             " eV\n"
             "\n"
             "IONIZATION STATUS:\n"});
    if (is_ionizing(region)) {
        out.put("  This region is IONIZING (energy > 3 eV)\n"
                "  WARNING: Can ionize atoms and molecules, potential for biological damage\n");
    } else {
        out.put("  This region is NON-IONIZING (energy < 3 eV)\n"
                "  Generally considered safe for most applications\n");
    }
    out.put({"\n"
             "NATURAL SOURCES:\n"
             "  ",
             region.natural_sources,
             "\n"
             "\n"
             "PHYSICAL PROPERTIES:\n"
             "  ",
             region.physical_properties,
             "\n"
             "\n"
             "APPLICATIONS:\n"
             "  ",
             region.applications,
             "\n"
             "\n"
             "PENETRATION CHARACTERISTICS:\n"
             "  ",
             region.penetration,
             "\n"
             "\n"
             "CONVERSION REFERENCE FOR THIS REGION:\n"
             "  Minimum frequency to wavelength:  ",
             scientific_text(frequency_to_wavelength(region.freq_max), 3),
             " meters\n"
             "  Maximum frequency to wavelength: ",
             scientific_text(frequency_to_wavelength(region.freq_min), 3),
             " meters\n"
             "  Minimum wavelength to frequency: ",
             scientific_text(wavelength_to_frequency(region.wavelength_max), 3),
             " Hz\n"
             "  Maximum wavelength to frequency: ",
             scientific_text(wavelength_to_frequency(region.wavelength_min), 3),
             " Hz\n"
             "  Minimum energy to frequency:     ",
             scientific_text(energy_ev_to_frequency(region.energy_min), 3),
             " Hz\n"
             "  Maximum energy to frequency:     ",
             scientific_text(energy_ev_to_frequency(region.energy_max), 3),
             " Hz\n"
             "\n"
             "POSITION IN EM SPECTRUM:\n"});
    const NumberText rank = integer_text(index + 1);
    out.put({"  Rank (1=lowest frequency): ", rank, " of ", integer_text(NUM_REGIONS),
             "\n"
             "  Frequency rank: ",
             rank, " (1=lowest)\n"});
    if (index > 0) {
        out.put({"  Lower energy region: ", em_regions[index - 1].name, "\n"});
    }
    if (index < NUM_REGIONS - 1) {
        out.put({"  Higher energy region: ", em_regions[index + 1].name, "\n"});
    }
    out.put("\n" RULE "REFERENCE CONSTANTS:\n" RULE
            "Speed of Light (c):        3.0 x 10^8 m/s\n"
            "Planck's Constant (h):     6.62607 x 10^-34 J*s\n"
            "Elementary Charge (e):     1.602 x 10^-19 C\n"
            "Avogadro's Number (NA):    6.022 x 10^23 mol^-1\n"
            "Boltzmann Constant (k):    1.380649 x 10^-23 J/K\n"
            "\n" RULE "END OF REPORT\n" RULE);
}

#undef RULE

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
