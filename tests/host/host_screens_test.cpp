// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli.h"
#include "files.h"
#include "golden.h"
#include "runs.h"
#include "screen_run.h"
#include "standard_streams.h"
#include "texts.h"

namespace tarnwick {
namespace {

using testing::could_not_create;
using testing::could_not_write;
using testing::export_output;
using testing::golden;
using testing::HostRun;
using testing::matches_golden;
using testing::report_exported;
using testing::run_host;
using testing::run_screen;

const std::string invalid_index = testing::invalid_region_index + std::string("\n");

TEST(HostScreens, OverviewAndAllRegionsPrintExactlyTheirScreens)
{
    const HostRun overview = run_host({"tarnwick", "--overview"});
    EXPECT_EQ(overview.status, host::exit_success);
    EXPECT_TRUE(matches_golden(overview.out, "overview.txt"));
    const HostRun all = run_host({"tarnwick", "--all"});
    EXPECT_EQ(all.status, host::exit_success);
    EXPECT_TRUE(matches_golden(all.out, "all_regions.txt"));
}

// A number 1..10 is the region number; any other text is a name to look up.
TEST(HostScreens, DetailsTakeARegionNumberOrAName)
{
    const std::string all = golden("all_regions.txt");
    struct DetailsCase {
        std::string value;
        int status;
        std::string out;
        std::string err = {};
    };
    const std::string regions_listed = "; regions: 1 to 10, or Radio Waves, Microwaves, Infrared (IR), Visible Light, "
                                       "Ultraviolet (UV), Extreme Ultraviolet (EUV), X-Rays, Gamma Rays, Cosmic Rays, "
                                       "TeraHertz (THz) Radiation\n";
    const DetailsCase cases[] = {
        {"4", host::exit_success, golden("details_3.txt")},
        {"Visible Light", host::exit_success, golden("details_3.txt")},
        {"light", host::exit_success, golden("details_3.txt")},
        {"1", host::exit_success, testing::lines_of(all, 1, 32)},
        {"10", host::exit_success, testing::lines_of(all, 298, 32)},
        {"thz", host::exit_success, testing::lines_of(all, 298, 32)},
        {"0", host::exit_failure, invalid_index, "tarnwick: no region matches '0'" + regions_listed},
        {"11", host::exit_failure, invalid_index, "tarnwick: no region matches '11'" + regions_listed},
        {"-5", host::exit_failure, invalid_index, "tarnwick: no region matches '-5'" + regions_listed},
        {"99999999999999999999", host::exit_failure, invalid_index, "tarnwick: no region matches '99999999999999999999'" + regions_listed},
        {"terahertz radiation", host::exit_failure, invalid_index,
         "tarnwick: no region matches 'terahertz radiation'; did you mean 'TeraHertz (THz) Radiation'?\n"},
    };
    for (const DetailsCase& c : cases) {
        const HostRun run = run_host({"tarnwick", "--details", c.value});
        EXPECT_EQ(run.status, c.status) << c.value;
        EXPECT_EQ(run.out, c.out) << c.value;
        EXPECT_EQ(run.err, c.err) << c.value;
    }
}

// The host adds nothing to a screen and leaves unread what the screen leaves.
TEST(HostScreens, InteractiveScreensReadAndPrintExactlyAsTheScreenDoes)
{
    struct InteractiveCase {
        const char* option;
        void (*screen)();
        const char* input;
    };
    const InteractiveCase cases[] = {
        {"--convert", unit_converter_menu, "1 5e14 more\n"},
        {"--convert", unit_converter_menu, "x\nmore\n"},
        {"--search-wavelength", search_by_wavelength, "0.001\nmore\n"},
        {"--search-frequency", search_by_frequency, "3e11 more\n"},
        {"--search-frequency", search_by_frequency, "Hz\nmore\n"},
        {"--compare", compare_regions, "4 5 more\n"},
        {"--compare", compare_regions, "0\n3\nmore\n"},
    };
    for (const InteractiveCase& c : cases) {
        const auto screen = run_screen(c.screen, c.input);
        const HostRun run = run_host({"tarnwick", c.option}, c.input);
        EXPECT_EQ(run.status, host::exit_success) << c.option << " " << c.input;
        EXPECT_EQ(run.out, screen.out) << c.option << " " << c.input;
        EXPECT_EQ(run.unread, screen.unread) << c.option << " " << c.input;
        EXPECT_EQ(run.err, "") << c.option << " " << c.input;
    }
}

TEST(HostScreens, ExportSucceedsOnlyWhenTheFileWasWritten)
{
    testing::TempDir dir;
    const std::string name = (dir / "full.txt").string();
    const HostRun written = run_host({"tarnwick", "--export"}, name + "\n");
    EXPECT_EQ(written.status, host::exit_success);
    EXPECT_EQ(written.out, export_output(report_exported(name)));
    EXPECT_TRUE(matches_golden(testing::read_text_file(name), "full_report.txt"));

    const std::string unopenable = (dir / "missing" / "full.txt").string();
    const HostRun not_opened = run_host({"tarnwick", "--export"}, unopenable + "\n");
    EXPECT_EQ(not_opened.status, host::exit_failure);
    EXPECT_EQ(not_opened.out, export_output(could_not_create(unopenable)));

#if defined(__linux__)
    const HostRun not_written = run_host({"tarnwick", "--export"}, "/dev/full\n");
    EXPECT_EQ(not_written.status, host::exit_failure);
    EXPECT_EQ(not_written.out, export_output(could_not_write("/dev/full")));
#endif
}

TEST(HostScreens, HelpListsEveryScreenOption)
{
    const HostRun run = run_host({"tarnwick", "--help"});
    for (const char* option : {"--overview", "--details", "--all", "--convert", "--search-wavelength",
                               "--search-frequency", "--compare", "--export", "--guide"}) {
        EXPECT_NE(run.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace tarnwick
