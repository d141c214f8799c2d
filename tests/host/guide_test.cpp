// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "cli.h"
#include "files.h"
#include "golden.h"
#include "runs.h"
#include "screen_run.h"
#include "standard_streams.h"
#include "texts.h"

namespace tarnwick {
namespace {

using testing::converter_menu;
using testing::golden;
using testing::region_prompt;
using testing::run_screen;

constexpr const char* menu = testing::guide_menu;
const std::string invalid_choice = testing::invalid_choice + std::string("\n");
const std::string invalid_index = testing::invalid_region_index + std::string("\n");

// At the end of input the guide ends the prompt's line and stops.
const std::string menu_at_end_of_input = menu + std::string("\n");

testing::HostRun run_guide_session(const std::string& input)
{
    return testing::run_host({"tarnwick", "--guide"}, input);
}

TEST(Guide, EndOfInputAtTheMenuEndsTheGuideAtOnce)
{
    const testing::HostRun run = run_guide_session("");
    EXPECT_EQ(run.status, host::exit_success);
    EXPECT_EQ(run.out, menu_at_end_of_input);
}

TEST(Guide, AScriptedSessionWithBadInputEndsAtTheEndOfInput)
{
    const testing::HostRun run = run_guide_session(
        "abc\n"       // not a number
        "42\n"        // no such choice
        "1\n"         // overview
        "2\n4\n"      // the page of Visible Light
        "2\nxyz\n"    // a region number that is not a number
        "2\n11\n"     // a region number outside 1..10
        "4\n5\n"      // the converter, and back
        "4\nnone\n"   // the converter with a bad choice
        "5\n");       // a search whose value never comes
    EXPECT_EQ(run.status, host::exit_success);
    EXPECT_EQ(run.out, menu + invalid_choice +                   //
                           menu + invalid_choice +                 //
                           menu + golden("overview.txt") +         //
                           menu + region_prompt + golden("details_3.txt") +
                           menu + region_prompt + invalid_index +  //
                           menu + region_prompt + invalid_index +  //
                           menu + converter_menu +                 //
                           menu + converter_menu + invalid_choice +
                           menu + "\n" + testing::wavelength_prompt + testing::invalid_number + "\n" +  //
                           menu_at_end_of_input);
}

// Every failed read takes its line, so a flood of bad lines cannot spin.
TEST(Guide, EveryBadLineIsAnsweredOnceAndTheGuideEnds)
{
    std::string input;
    std::string expected;
    for (int line = 0; line < 200; ++line) {
        input += "x y z\n";
        expected += menu + invalid_choice;
    }
    input += "not a number at the very end";
    expected += menu + invalid_choice + menu_at_end_of_input;
    const testing::HostRun run = run_guide_session(input);
    EXPECT_EQ(run.status, host::exit_success);
    EXPECT_EQ(run.out, expected);
}

TEST(Guide, TheExitChoiceEndsTheGuideAndReadsNoFurther)
{
    const testing::HostRun run = run_guide_session("0\n1\n");
    EXPECT_EQ(run.status, host::exit_success);
    EXPECT_EQ(run.out, menu);
    EXPECT_EQ(run.unread, "1\n");
}

// Each choice runs its screen on the input that follows, then the menu returns.
TEST(Guide, EveryScreenIsReachable)
{
    struct Choice {
        std::string input;
        std::string screen_output;
    };
    const auto screen_output = [](void (*screen)(), const char* input) { return run_screen(screen, input).out; };
    const Choice choices[] = {
        {"1\n", golden("overview.txt")},
        {"2\n10\n", region_prompt + testing::lines_of(golden("all_regions.txt"), 298, 32)},
        {"3\n", golden("all_regions.txt")},
        {"4\n1 5e14\n", screen_output(unit_converter_menu, "1 5e14\n")},
        {"5\n5e-7\n", screen_output(search_by_wavelength, "5e-7\n")},
        {"6\n3e21\n", screen_output(search_by_frequency, "3e21\n")},
        {"7\n4 5\n", screen_output(compare_regions, "4 5\n")},
        {"9\n", golden("usage_tarnwick.txt")},
    };
    for (const Choice& choice : choices) {
        const testing::HostRun run = run_guide_session(choice.input);
        EXPECT_EQ(run.status, host::exit_success) << choice.input;
        EXPECT_EQ(run.out, menu + choice.screen_output + menu_at_end_of_input) << choice.input;
    }
}

TEST(Guide, TheExportChoiceWritesTheFullReport)
{
    testing::TempDir dir;
    const std::string name = (dir / "guide_export.txt").string();
    const testing::HostRun run = run_guide_session("8\n" + name + "\n");
    EXPECT_EQ(run.status, host::exit_success);
    EXPECT_EQ(run.out,
              testing::concat(menu, testing::export_output(testing::report_exported(name)), menu_at_end_of_input));
    EXPECT_TRUE(testing::matches_golden(testing::read_text_file(name), "full_report.txt"));
}

}  // namespace
}  // namespace tarnwick
