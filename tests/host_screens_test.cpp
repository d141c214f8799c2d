#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli.h"
#include "files.h"
#include "screen_run.h"
#include "screens/screens.h"

namespace tarnwick {
namespace {

using testing::golden;
using testing::run_screen;

struct HostRun {
    int status;
    std::string out;
    std::string err;
    std::string unread;
};

HostRun run_host(const std::vector<std::string>& arguments, const std::string& input = {})
{
    int status = -1;
    std::string unread;
    const auto console = testing::run_with_console(
        [&] {
            status = host::run(arguments);
            unread = testing::rest_of_stdin();
        },
        input);
    return {status, console.out, console.err, unread};
}

const std::string invalid_index = "Invalid region index.\n";

TEST(HostScreens, OverviewAndAllRegionsPrintExactlyTheirScreens)
{
    const HostRun overview = run_host({"tarnwick", "--overview"});
    EXPECT_EQ(overview.status, host::exit_success);
    EXPECT_EQ(overview.out, golden("overview.txt"));
    const HostRun all = run_host({"tarnwick", "--all"});
    EXPECT_EQ(all.status, host::exit_success);
    EXPECT_EQ(all.out, golden("all_regions.txt"));
}

// A number 1..10 is the region number; any other text is a name to look up.
TEST(HostScreens, DetailsTakeARegionNumberOrAName)
{
    const std::string all = golden("all_regions.txt");
    struct DetailsCase {
        std::string value;
        int status;
        std::string out;
    };
    const DetailsCase cases[] = {
        {"4", host::exit_success, golden("details_3.txt")},
        {"Visible Light", host::exit_success, golden("details_3.txt")},
        {"light", host::exit_success, golden("details_3.txt")},
        {"1", host::exit_success, testing::lines_of(all, 1, 32)},
        {"10", host::exit_success, testing::lines_of(all, 298, 32)},
        {"thz", host::exit_success, testing::lines_of(all, 298, 32)},
        {"0", host::exit_failure, invalid_index},
        {"11", host::exit_failure, invalid_index},
        {"-5", host::exit_failure, invalid_index},
        {"99999999999999999999", host::exit_failure, invalid_index},
        {"terahertz radiation", host::exit_failure, invalid_index},
    };
    for (const DetailsCase& c : cases) {
        const HostRun run = run_host({"tarnwick", "--details", c.value});
        EXPECT_EQ(run.status, c.status) << c.value;
        EXPECT_EQ(run.out, c.out) << c.value;
        EXPECT_EQ(run.err, "") << c.value;
    }
}

TEST(HostScreens, DetailsWithoutAValueIsAUsageError)
{
    const HostRun run = run_host({"tarnwick", "--details"});
    EXPECT_EQ(run.status, host::exit_usage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "tarnwick: option '--details' needs a region number or name\n"
              "Try 'tarnwick --help' for more information.\n");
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

constexpr char export_prompt[] = "\nEnter filename for export (default: EM_Spectrum_Report.txt): ";

TEST(HostScreens, ExportSucceedsOnlyWhenTheFileWasWritten)
{
    testing::TempDir dir;
    const std::string name = (dir / "full.txt").string();
    const HostRun written = run_host({"tarnwick", "--export"}, name + "\n");
    EXPECT_EQ(written.status, host::exit_success);
    EXPECT_EQ(written.out, export_prompt + std::string("\nReport successfully exported to '") + name + "'\n");
    EXPECT_EQ(testing::read_text_file(name), golden("full_report.txt"));

    const std::string unopenable = (dir / "missing" / "full.txt").string();
    const HostRun not_opened = run_host({"tarnwick", "--export"}, unopenable + "\n");
    EXPECT_EQ(not_opened.status, host::exit_failure);
    EXPECT_EQ(not_opened.out, export_prompt + std::string("Error: Could not create file '") + unopenable + "'\n");

#if defined(__linux__)
    const HostRun not_written = run_host({"tarnwick", "--export"}, "/dev/full\n");
    EXPECT_EQ(not_written.status, host::exit_failure);
    EXPECT_EQ(not_written.out, export_prompt + std::string("Error: Could not write file '/dev/full'\n"));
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
