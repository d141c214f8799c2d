// SPDX-License-Identifier: MIT
// The guide reads whole lines: a menu answer is a whole number or
// "Invalid choice.", a region is a number or a name, and choice 10 writes
// one region's report.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli.h"
#include "console.h"
#include "files.h"
#include "golden.h"
#include "in_temp_directory.h"
#include "runs.h"
#include "screen_run.h"
#include "standard_streams.h"
#include "texts.h"

namespace tarnwick {
namespace {

using testing::golden;

constexpr const char* menu = testing::guide_menu;
using testing::region_prompt;

const std::string menu_at_end_of_input = menu + std::string("\n");
const std::string invalid_choice = testing::concat(menu, testing::invalid_choice, "\n");
const std::string invalid_index = testing::concat(testing::invalid_region_index, "\n");

using GuideRun = testing::HostRun;

GuideRun run_guide_session(const std::string& input) { return testing::run_host({"tarnwick", "--guide"}, input); }

TEST(GuideLines, AMenuAnswerIsAWholeNumberOnItsLine)
{
    struct MenuCase {
        std::string input;
        std::string out;
    };
    const std::string overview = menu + golden("overview.txt");
    const MenuCase cases[] = {
        {"1\n", overview},
        {" 1 \n", overview},
        {"01\n", overview},
        {"1\r\n", overview},
        {"\n\n1\n", overview},  // empty lines are no answer
        {"5e14\n", invalid_choice},
        {"3 1\n", invalid_choice},
        {"1.0\n", invalid_choice},
        {"+1\n", invalid_choice},
        {"-1\n", invalid_choice},
        {"11\n", invalid_choice},
        {"99999999999999999999\n", invalid_choice},
        {"one\n", invalid_choice},
        {std::string(5000, '7') + "\n", invalid_choice},
    };
    for (const MenuCase& c : cases) {
        const GuideRun run = run_guide_session(c.input);
        EXPECT_EQ(run.status, host::exit_success) << c.input.substr(0, 20);
        EXPECT_EQ(run.out, c.out + menu_at_end_of_input) << c.input.substr(0, 20);
    }
}

// Nothing of a refused line reaches the next prompt: "5e14" used to start
// the wavelength search (5) with "e14" as its value.
TEST(GuideLines, NothingOfARefusedLineReachesTheNextPrompt)
{
    const GuideRun run = run_guide_session("5e14\n5\n5e-7\n0\nleft\n");
    EXPECT_EQ(run.out, invalid_choice + menu + testing::run_screen(search_by_wavelength, "5e-7\n").out + menu);
    EXPECT_EQ(run.unread, "left\n");
}

// A screen's answer is its whole line, as a person typing it means it: what
// the screen's read left of that line ("nm" after "500", "x" after "5")
// goes with it, and the menu reads the next line.
TEST(GuideLines, TheRestOfAScreensAnswerLineNeverReachesTheMenu)
{
    struct LeftoverCase {
        std::string screen_input;  // the choice, then the screen's answers
        void (*screen)(std::FILE*, std::FILE*);
        std::string screen_answers;  // what the screen itself consumes, alone
    };
    const LeftoverCase cases[] = {
        {"4\n2\n500nm\n", unit_converter_menu, "2\n500\n"},
        {"4\n1 5e14 more\n", unit_converter_menu, "1 5e14\n"},
        {"4\nabc\n", unit_converter_menu, "abc\n"},
        {"5\n5e-7 m\n", search_by_wavelength, "5e-7\n"},
        {"6\n1e9Hz\n", search_by_frequency, "1e9\n"},
        {"7\n4 5 6\n", compare_regions, "4 5\n"},
        {"7\n4 x\n", compare_regions, "4 x\n"},
    };
    for (const LeftoverCase& c : cases) {
        const GuideRun run = run_guide_session(c.screen_input + "0\nleft\n");
        EXPECT_EQ(run.out, menu + testing::run_screen(c.screen, c.screen_answers).out + menu)
            << c.screen_input;
        EXPECT_EQ(run.unread, "left\n") << c.screen_input;
    }
}

TEST(GuideLines, ChoiceTwoTakesANumberOrANameAsDetailsDoes)
{
    const std::string all = golden("all_regions.txt");
    struct RegionCase {
        std::string answer;
        std::string page;
    };
    const RegionCase cases[] = {
        {"4", golden("details_3.txt")},
        {"visible", golden("details_3.txt")},
        {"Visible Light", golden("details_3.txt")},
        {"  light  ", golden("details_3.txt")},
        {"\n\n4", golden("details_3.txt")},
        {"10", testing::lines_of(all, 298, 32)},
        {"THZ", testing::lines_of(all, 298, 32)},
        {"gamma rays", testing::lines_of(all, 232, 32)},
        {"0", invalid_index},
        {"11", invalid_index},
        {"4 5", invalid_index},
        {"terahertz radiation", invalid_index},
    };
    for (const RegionCase& c : cases) {
        const GuideRun run = run_guide_session("2\n" + c.answer + "\n");
        EXPECT_EQ(run.out, menu + std::string(region_prompt) + c.page + menu_at_end_of_input) << c.answer;
    }
    // The end of input in place of a region.
    EXPECT_EQ(run_guide_session("2\n").out,
              menu + std::string(region_prompt) + invalid_index + menu_at_end_of_input);
}

class GuideReport : public testing::InTempDirectory {};

TEST_F(GuideReport, ChoiceTenWritesOneRegionsReport)
{
    struct ReportCase {
        std::string name;
        std::string path;  // typed at the prompt; empty takes the default
        std::string written;
        std::string golden_report;
    };
    const ReportCase cases[] = {
        {"Visible Light", "", "Visible_Light.txt", "region_report_3.txt"},
        {"  gamma", "out (g).txt", "out__g_.txt", "region_report_7.txt"},
        {"x-rays", "  x.txt  ", "x.txt", "region_report_6.txt"},
    };
    for (const ReportCase& c : cases) {
        const GuideRun run = run_guide_session("10\n" + c.name + "\n" + c.path + "\n");
        const std::string typed_name = c.name.substr(c.name.find_first_not_of(' '));
        EXPECT_EQ(run.out, menu + std::string("Enter region name: ") + "Enter output path (default: " + typed_name +
                               ".txt): " + testing::veldorant_output(testing::report_created(c.written)) +
                               menu_at_end_of_input)
            << c.name;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(testing::matches_golden(testing::read_text_file(c.written), c.golden_report)) << c.name;
        std::filesystem::remove(c.written);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

// A name that finds no region is told so at once, before any path is asked
// for; the other failures are the command line's.
TEST_F(GuideReport, ChoiceTenReportsFailuresAsTheCommandLineDoes)
{
    const GuideRun no_region = run_guide_session("10\nxray\n\n");
    EXPECT_EQ(no_region.out,
              menu + std::string("Enter region name: No region matches 'xray'.\n") + menu_at_end_of_input);
    const GuideRun no_directory = run_guide_session("10\nuv\nmissing/uv.txt\n");
    EXPECT_EQ(no_directory.out, menu + std::string("Enter region name: Enter output path (default: uv.txt): ") +
                                    testing::veldorant_output(testing::could_not_create("missing/uv.txt")) +
                                    menu_at_end_of_input);
    const std::string reason_start = "tarnwick: cannot write 'missing/uv.txt': ";
    EXPECT_EQ(no_directory.err.substr(0, reason_start.size()), reason_start);
    // No name: nothing is looked up or written; empty lines are no answer.
    const GuideRun no_name = run_guide_session("10\n\n");
    EXPECT_EQ(no_name.out, menu + std::string("Enter region name: No region name given.\n") + menu_at_end_of_input);
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

}  // namespace
}  // namespace tarnwick
