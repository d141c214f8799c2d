#include <gtest/gtest.h>

#include <string>

#include "screen_run.h"
#include "screens/screens.h"

namespace tarnwick {
namespace {

using testing::run_screen;

constexpr char list_and_prompts[] =
    "\n"
    "--- REGION COMPARISON ---\n"
    "Available regions:\n"
    "1. Radio Waves\n"
    "2. Microwaves\n"
    "3. Infrared (IR)\n"
    "4. Visible Light\n"
    "5. Ultraviolet (UV)\n"
    "6. Extreme Ultraviolet (EUV)\n"
    "7. X-Rays\n"
    "8. Gamma Rays\n"
    "9. Cosmic Rays\n"
    "10. TeraHertz (THz) Radiation\n"
    "\n"
    "Select first region (1-10): "
    "Select second region (1-10): ";

constexpr char rule[] = "================================================================================\n";

// A text padded with blanks to `width` characters (never cut).
std::string padded(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

TEST(CompareRegions, VisibleLightAgainstUltraviolet)
{
    EXPECT_EQ(run_screen(compare_regions, "4\n5\n").out,
              list_and_prompts + std::string("\n") +
                  "COMPARISON: Visible Light vs Ultraviolet (UV)\n" + rule +
                  "Property                  | Visible Light                            | Ultraviolet (UV)"
                  "                        \n"
                  "---------                 | ----                                     | ----"
                  "                                    \n"
                  "Min Frequency             | 4.300e+14 Hz        | 7.500e+14 Hz\n"
                  "Min Energy                | 1.770e+00 eV         | 3.100e+00 eV\n"
                  "Ionizing?                 | No                                       | Yes"
                  "                                     \n");
}

TEST(CompareRegions, ARegionComparedWithItselfIsAValidPair)
{
    EXPECT_EQ(run_screen(compare_regions, "9 9\n").out,
              list_and_prompts + std::string("\n") + "COMPARISON: Cosmic Rays vs Cosmic Rays\n" + rule +
                  "Property                  | " + padded("Cosmic Rays", 40) + " | " + padded("Cosmic Rays", 40) +
                  "\n" + "---------                 | " + padded("----", 40) + " | " + padded("----", 40) + "\n" +
                  "Min Frequency             | 1.000e+18 Hz        | 1.000e+18 Hz\n"
                  "Min Energy                | 1.000e+04 eV         | 1.000e+04 eV\n"
                  "Ionizing?                 | " +
                  padded("Yes", 40) + " | " + padded("Yes", 40) + "\n");
}

TEST(CompareRegions, TheBoundsOfTheRangeAreValidSelections)
{
    EXPECT_EQ(run_screen(compare_regions, "1\n10\n").out,
              list_and_prompts + std::string("\n") + "COMPARISON: Radio Waves vs TeraHertz (THz) Radiation\n" + rule +
                  "Property                  | " + padded("Radio Waves", 40) + " | " +
                  padded("TeraHertz (THz) Radiation", 40) + "\n" + "---------                 | " +
                  padded("----", 40) + " | " + padded("----", 40) + "\n" +
                  "Min Frequency             | 1.000e+03 Hz        | 1.000e+11 Hz\n"
                  "Min Energy                | 4.140e-15 eV         | 4.140e-07 eV\n"
                  "Ionizing?                 | " +
                  padded("No", 40) + " | " + padded("No", 40) + "\n");
}

// Only the lowest energy counts: strictly above 3 eV is ionizing.
TEST(CompareRegions, IonizingRowFollowsTheLowestEnergyOfEachRegion)
{
    const char* const verdicts[] = {"No", "No", "No", "No", "Yes", "Yes", "Yes", "Yes", "Yes", "No"};
    for (int selection = 1; selection <= 10; ++selection) {
        const std::string out = run_screen(compare_regions, std::to_string(selection) + " 4\n").out;
        const std::string row =
            "Ionizing?                 | " + padded(verdicts[selection - 1], 40) + " | " + padded("No", 40) + "\n";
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
        {"4 x\n9\n", "9\n"},
    };
    for (const InvalidPair& c : cases) {
        const auto run = run_screen(compare_regions, c.input);
        EXPECT_EQ(run.out, list_and_prompts + std::string("Invalid selection.\n")) << c.input;
        EXPECT_EQ(run.unread, c.unread) << c.input;
    }
}

}  // namespace
}  // namespace tarnwick
