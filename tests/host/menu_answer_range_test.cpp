// SPDX-License-Identifier: MIT
// Menu answers and region selections beyond the range of int are invalid
// answers, never another number: 4294967297 (2^32 + 1) is not choice 1, and
// 4294967304 is not the guide's export.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli.h"
#include "in_temp_directory.h"
#include "runs.h"
#include "screen_run.h"
#include "standard_streams.h"
#include "catalogue/catalogue.h"
#include "texts.h"

namespace tarnwick {
namespace {

using testing::run_screen;

using testing::comparison_prompts;
using testing::concat;
using testing::converter_menu;
using testing::guide_menu;

struct AnswerCase {
    const char* input;
    const char* unread;
};

// Beyond int, an answer is one that cannot be read: the rest of its line
// goes with it, its line end stays.
// Each would wrap (or saturate, where long has 32 bits) to a menu entry.
TEST(MenuAnswerRange, ConverterChoicesBeyondIntAreInvalid)
{
    const AnswerCase cases[] = {
        {"4294967297 1e9\nnext\n", "\nnext\n"},  // 2^32 + 1: choice 1
        {"4294967301\n1e9\n", "\n1e9\n"},        // 2^32 + 5: back to the menu
        {"2147483648 5\n", "\n"},                // INT_MAX + 1
        {"-2147483649\n", "\n"},                 // INT_MIN - 1
        {"-4294967295\n", "\n"},                 // -(2^32 - 1): choice 1
        {"18446744073709551617\n", "\n"},        // 2^64 + 1
        {"000000000004294967298 3e15\n", "\n"},  // leading zeros change nothing
    };
    for (const AnswerCase& c : cases) {
        const auto run = run_screen(unit_converter_menu, c.input);
        EXPECT_EQ(run.out, concat(converter_menu, testing::invalid_choice, "\n")) << "input: " << c.input;
        EXPECT_EQ(run.unread, c.unread) << "input: " << c.input;
    }
    // The largest int is a number, only no choice of the menu: the rest of
    // its line stays for the next read.
    const auto largest = run_screen(unit_converter_menu, "2147483647 1e9\n");
    EXPECT_EQ(largest.out, concat(converter_menu, testing::invalid_choice, "\n"));
    EXPECT_EQ(largest.unread, " 1e9\n");
}

TEST(MenuAnswerRange, ComparisonSelectionsBeyondIntAreInvalid)
{
    const char* const inputs[] = {
        "4294967297\n1\n",  // 1 and 1
        "1\n4294967301\n",  // 1 and 5
        "4294967300 4294967301\n",
        "-4294967292\n5\n",  // 4 and 5
    };
    for (const char* input : inputs) {
        EXPECT_EQ(run_screen(compare_regions, input).out, concat(comparison_prompts, testing::invalid_selection, "\n"))
            << "input: " << input;
    }
}

class GuideAnswerRange : public testing::InTempDirectory {};

TEST_F(GuideAnswerRange, GuideChoicesAndRegionNumbersBeyondIntAreInvalid)
{
    const auto run = testing::run_host({"tarnwick", "--guide"},
                                       "4294967304\n"     // 2^32 + 8: the export
                                       "2\n4294967299\n"  // region 2^32 + 3: Visible Light
                                       "4294967296\n");   // 2^32: exit
    EXPECT_EQ(run.status, host::exit_success);
    const std::string invalid_choice = concat(testing::invalid_choice, "\n");
    EXPECT_EQ(run.out, concat(guide_menu, invalid_choice, guide_menu, testing::region_prompt,
                              testing::invalid_region_index, "\n", guide_menu, invalid_choice, guide_menu, "\n"));
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path())) << "no file is written";
}

}  // namespace
}  // namespace tarnwick
