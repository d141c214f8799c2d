// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "screen_run.h"
#include "standard_streams.h"
#include "texts.h"

namespace tarnwick {
namespace {

using testing::run_screen;

using Column = testing::ComparisonColumn;
using testing::comparison_ionizing_row;
using testing::comparison_prompts;
using testing::comparison_table;

const Column radio_waves{"Radio Waves", "1.000e+03", "4.140e-15", "No"};
const Column visible_light{"Visible Light", "4.300e+14", "1.770e+00", "No"};
const Column ultraviolet{"Ultraviolet (UV)", "7.500e+14", "3.100e+00", "Yes"};
const Column cosmic_rays{"Cosmic Rays", "1.000e+18", "1.000e+04", "Yes"};
const Column terahertz{"TeraHertz (THz) Radiation", "1.000e+11", "4.140e-07", "No"};

TEST(CompareRegions, VisibleLightAgainstUltraviolet)
{
    EXPECT_TRUE(testing::matches_golden(run_screen(compare_regions, "4\n5\n").out, "compare_4_5.txt"));
}

// A valid pair prints the list, both prompts, an empty line and the table;
// a region compared with itself is a valid pair, and 1 and 10 are in range.
TEST(CompareRegions, AValidPairPrintsTheTableOfBothRegions)
{
    struct ValidPair {
        const char* input;
        Column first;
        Column second;
    };
    const ValidPair cases[] = {
        {"4\n5\n", visible_light, ultraviolet},
        {"9 9\n", cosmic_rays, cosmic_rays},
        {"1\n10\n", radio_waves, terahertz},
    };
    for (const ValidPair& c : cases) {
        EXPECT_EQ(run_screen(compare_regions, c.input).out,
                  testing::concat(comparison_prompts, "\n", comparison_table(c.first, c.second)))
            << c.input;
    }
}

// Only the lowest energy counts: strictly above 3 eV is ionizing.
TEST(CompareRegions, IonizingRowFollowsTheLowestEnergyOfEachRegion)
{
    const char* const verdicts[] = {"No", "No", "No", "No", "Yes", "Yes", "Yes", "Yes", "Yes", "No"};
    for (int selection = 1; selection <= 10; ++selection) {
        const std::string out = run_screen(compare_regions, std::to_string(selection) + " 4\n").out;
        const std::string row = comparison_ionizing_row(verdicts[selection - 1], "No");
        ASSERT_GE(out.size(), row.size());
        EXPECT_EQ(out.substr(out.size() - row.size()), row) << selection;
    }
}

// Both prompts always appear; a pair with either selection outside 1..10, or
// one that could not be read, gets the one line and no table.
TEST(CompareRegions, InvalidPairsPrintOnlyTheInvalidLineAfterBothPrompts)
{
    struct InvalidPair {
        const char* input;
        const char* unread;
    };
    const InvalidPair cases[] = {
        {"0\n3\n", "\n"},
        {"3\n11\n", "\n"},
        {"-1\n5\n", "\n"},
        {"-2147483648 5\n", "\n"},
        {"", ""},
        {"4\n", ""},
        {"abc 5\n4\n", "\n"},
        {"4 x\n9\n", "\n9\n"},
    };
    for (const InvalidPair& c : cases) {
        const auto run = run_screen(compare_regions, c.input);
        EXPECT_EQ(run.out, testing::concat(comparison_prompts, testing::invalid_selection, "\n")) << c.input;
        EXPECT_EQ(run.unread, c.unread) << c.input;
    }
}

}  // namespace
}  // namespace tarnwick
