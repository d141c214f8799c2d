// What the library prints and writes must not depend on the locale of the
// process or of the calling thread: the checks below run every kind of
// output and read against the expected texts, whatever locale is set when
// they run.
#ifndef TARNWICK_TESTS_LOCALE_CHECKS_H
#define TARNWICK_TESTS_LOCALE_CHECKS_H

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "console.h"
#include "files.h"
#include "front/front.h"
#include "reports/full_report.h"
#include "reports/region_report.h"
#include "screen_run.h"
#include "screens/screens.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick::testing {

// True when the C library itself formats 0.5 with a decimal comma: the
// locale set is one that would change the library's numbers.
inline bool c_library_prints_decimal_comma()
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    return std::string(text) == "0,5";
}

inline std::string padded(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

inline std::string numbered_region_list()
{
    std::string list;
    for (int index = 0; index < NUM_REGIONS; ++index) {
        list += std::to_string(index + 1) + ". " + em_regions[index].name + "\n";
    }
    return list;
}

// Runs every check in a fresh directory of its own.
inline void expect_output_independent_of_locale()
{
    TempDir dir;
    const auto saved_directory = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());

    // The exported call: twelve lines on standard output and the report.
    using WideString = std::basic_string<veldorant_char>;
    const std::string name = "Visible Light";
    const std::string path = "Visible Light.txt";
    const WideString wide_name(name.begin(), name.end());
    const WideString wide_path(path.begin(), path.end());
    const auto call = run_with_console([&] { Veldorant(wide_name.c_str(), wide_path.c_str()); });
    EXPECT_EQ(call.out, golden("veldorant_stdout_visible_light.txt"));
    EXPECT_EQ(read_text_file("Visible_Light.txt"), golden("region_report_3.txt"));

    // Every region's report.
    for (int index = 0; index < NUM_REGIONS; ++index) {
        std::string report_path = "report_" + std::to_string(index) + ".txt";
        run_with_console([&] { write_region_report(report_path.data(), index); });
        EXPECT_EQ(read_text_file(report_path), golden("region_report_" + std::to_string(index) + ".txt"))
            << "region " << index;
    }

    // The full export.
    const auto export_run = run_screen([] { export_full_report(); }, "full.txt\n");
    EXPECT_EQ(export_run.out,
              "\nEnter filename for export (default: EM_Spectrum_Report.txt): \n"
              "Report successfully exported to 'full.txt'\n");
    EXPECT_EQ(read_text_file("full.txt"), golden("full_report.txt"));

    // The screens that print the catalogue.
    EXPECT_EQ(run_screen(display_overview).out, golden("overview.txt"));
    EXPECT_EQ(run_screen(display_all_regions).out, golden("all_regions.txt"));

    // The screens that read numbers: a decimal point is a point, and the
    // rest of the input is left as it was.
    const std::string converter_menu =
        "\n--- UNIT CONVERTER ---\n"
        "1. Frequency (Hz) to Wavelength (m)\n"
        "2. Wavelength (m) to Frequency (Hz)\n"
        "3. Frequency (Hz) to Energy (eV)\n"
        "4. Energy (eV) to Frequency (Hz)\n"
        "5. Back to main menu\n"
        "Select option: ";
    const auto converted = run_screen(unit_converter_menu, "1 5.5e14 next\n");
    EXPECT_EQ(converted.out, converter_menu + "Enter frequency in Hz: Wavelength: 5.455e-07 meters (545.455 nm)\n");
    EXPECT_EQ(converted.unread, " next\n");
    EXPECT_EQ(run_screen(unit_converter_menu, "4 2.5\n").out,
              converter_menu + "Enter energy in eV: Frequency: 6.044e+14 Hz\n");

    EXPECT_EQ(run_screen(search_by_wavelength, "5.5e-7\n").out,
              "\nEnter wavelength in meters: \n"
              "Searching for region containing wavelength 5.500e-07 m...\n"
              "\nFound in region: Visible Light\n"
              "Description: Only EM radiation humans can see with naked eye\n");
    EXPECT_EQ(run_screen(search_by_frequency, "1.5e11\n").out,
              "\nEnter frequency in Hz: \n"
              "Searching for region containing frequency 1.500e+11 Hz...\n"
              "\nFound in region: Microwaves\n"
              "Description: Higher frequency than radio, includes millimeter waves\n"
              "\nFound in region: TeraHertz (THz) Radiation\n"
              "Description: Between microwave and infrared; emerging technology region\n");

    const std::string rule(80, '=');
    EXPECT_EQ(run_screen(compare_regions, "4 5\n").out,
              "\n--- REGION COMPARISON ---\nAvailable regions:\n" + numbered_region_list() +
                  "\nSelect first region (1-10): Select second region (1-10): \n"
                  "COMPARISON: Visible Light vs Ultraviolet (UV)\n" +
                  rule + "\n" + padded("Property", 25) + " | " + padded("Visible Light", 40) + " | " +
                  padded("Ultraviolet (UV)", 40) + "\n" + padded("---------", 25) + " | " + padded("----", 40) +
                  " | " + padded("----", 40) + "\n" + padded("Min Frequency", 25) +
                  " | 4.300e+14 Hz        | 7.500e+14 Hz\n" + padded("Min Energy", 25) +
                  " | 1.770e+00 eV         | 3.100e+00 eV\n" + padded("Ionizing?", 25) + " | " + padded("No", 40) +
                  " | " + padded("Yes", 40) + "\n");

    std::filesystem::current_path(saved_directory);
}

// Names that a Turkish tolower would miss or mismatch: I becomes a dotless
// i there, and the dotted capital becomes i. Only A to Z fold.
inline void expect_lookup_folds_only_ascii_letters()
{
    const struct {
        const char* query;
        int index;
    } cases[] = {
        {"ir", 2},
        {"IR", 2},
        {"INFRARED (IR)", 2},
        {"infra", 2},
        {"VISIBLE", 3},
        {"MICROWAVES", 1},
        {"COSMIC RAYS", 8},
        {"X-RAYS", 6},
        {"TERAHERTZ (THZ) RADIATION", 9},
        {"radio waves spectrum", 0},
        // A capital I with a dot, and a dotless i, in ISO-8859-9 and UTF-8:
        // none is an ASCII letter, so none stands for i.
        {"\xDDR", -1},
        {"\xFDr", -1},
        {"\xC4\xB0R", -1},
        {"\xC4\xB1nfrared", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_region_by_name(c.query), c.index) << "query: " << c.query;
    }
}

}  // namespace tarnwick::testing

#endif
