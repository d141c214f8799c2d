// SPDX-License-Identifier: MIT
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
#include "golden.h"
#include "catalogue/catalogue.h"
#include "tarnwick/console.h"
#include "reports/region_report.h"
#include "screen_run.h"
#include "standard_streams.h"
#include "runs.h"
#include "catalogue/catalogue.h"
#include "texts.h"

namespace tarnwick::testing {

// True when the C library itself formats 0.5 with a decimal comma: the
// locale set is one that would change the library's numbers.
inline bool c_library_prints_decimal_comma()
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    return std::string(text) == "0,5";
}

// Runs every check in a fresh directory of its own.
inline void expect_output_independent_of_locale()
{
    TempDir dir;
    const auto saved_directory = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());

    // The exported call: twelve lines on standard output and the report.
    EXPECT_TRUE(matches_golden(run_veldorant("Visible Light", "Visible Light.txt").out,
                               "veldorant_stdout_visible_light.txt"));
    EXPECT_TRUE(matches_golden(read_text_file("Visible_Light.txt"), "region_report_3.txt"));

    // Every region's report.
    for (int index = 0; index < NUM_REGIONS; ++index) {
        std::string report_path = "report_" + std::to_string(index) + ".txt";
        run_with_console([&] { write_region_report(report_path.data(), index); });
        EXPECT_TRUE(matches_golden(read_text_file(report_path), region_report_name(index))) << "region " << index;
    }

    // The full export.
    const auto export_run = run_screen([] { export_full_report(); }, "full.txt\n");
    EXPECT_EQ(export_run.out, export_output(report_exported("full.txt")));
    EXPECT_TRUE(matches_golden(read_text_file("full.txt"), "full_report.txt"));

    // The screens that print the catalogue.
    EXPECT_TRUE(matches_golden(run_screen(display_overview).out, "overview.txt"));
    EXPECT_TRUE(matches_golden(run_screen(display_all_regions).out, "all_regions.txt"));

    // The screens that read numbers: a decimal point is a point, and the
    // rest of the input is left as it was.
    const auto converted = run_screen(unit_converter_menu, "1 5.5e14 next\n");
    EXPECT_EQ(converted.out,
              concat(converter_menu, frequency_prompt, "Wavelength: 5.455e-07 meters (545.455 nm)\n"));
    EXPECT_EQ(converted.unread, " next\n");
    EXPECT_EQ(run_screen(unit_converter_menu, "4 2.5\n").out,
              concat(converter_menu, energy_prompt, "Frequency: 6.044e+14 Hz\n"));

    EXPECT_EQ(run_screen(search_by_wavelength, "5.5e-7\n").out,
              wavelength_search_output("5.500e-07", found_in_region(em_regions[3].name, em_regions[3].description)));
    EXPECT_EQ(run_screen(search_by_frequency, "1.5e11\n").out,
              frequency_search_output("1.500e+11",
                                      found_in_region(em_regions[1].name, em_regions[1].description) +
                                          found_in_region(em_regions[9].name, em_regions[9].description)));

    EXPECT_EQ(run_screen(compare_regions, "4 5\n").out,
              concat(comparison_prompts, "\n",
                     comparison_table({"Visible Light", "4.300e+14", "1.770e+00", "No"},
                                      {"Ultraviolet (UV)", "7.500e+14", "3.100e+00", "Yes"})));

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
