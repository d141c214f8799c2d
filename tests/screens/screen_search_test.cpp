// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "golden.h"
#include "screen_run.h"
#include "standard_streams.h"
#include "catalogue/catalogue.h"
#include "texts.h"

namespace tarnwick {
namespace {

using testing::frequency_prompt;
using testing::matches_golden;
using testing::run_screen;
using testing::wavelength_prompt;

struct SearchCase {
    const char* input;
    const char* shown_value;  // the input as the searching line prints it
    std::vector<int> regions; // indices of the regions printed, in order
};

std::string found_lines(const std::vector<int>& regions)
{
    std::string lines;
    for (const int index : regions) {
        lines += testing::found_in_region(em_regions[index].name, em_regions[index].description);
    }
    return lines;
}

std::string expected_wavelength_search(const SearchCase& c)
{
    return testing::wavelength_search_output(
        c.shown_value, c.regions.empty() ? testing::wavelength_not_found : found_lines(c.regions));
}

std::string expected_frequency_search(const SearchCase& c)
{
    return testing::frequency_search_output(
        c.shown_value, c.regions.empty() ? testing::frequency_not_found : found_lines(c.regions));
}

// Bounds are inclusive, so shared boundaries lie in both neighbours, and
// matches follow table order, not the order of the spectrum.
TEST(WavelengthSearch, PrintsEveryRegionHoldingTheValueInTableOrder)
{
    const SearchCase cases[] = {
        {"5e-7", "5.000e-07", {3}},
        {"7e-7", "7.000e-07", {2, 3}},
        {"4e-7", "4.000e-07", {3, 4}},
        {"0.003", "3.000e-03", {1, 9}},
        {"0.001", "1.000e-03", {1, 2, 9}},
        {"1e-10", "1.000e-10", {5, 6, 8}},
        {"1e-12", "1.000e-12", {6, 7, 8}},
        {"1e-20", "1.000e-20", {8}},
        {"1e-32", "1.000e-32", {8}},
        {"300000", "3.000e+05", {0}},
        {"0x1p-10", "9.766e-04", {2, 9}},
        {"1", "1.000e+00", {}},
        {"1e-33", "1.000e-33", {}},
        {"400000", "4.000e+05", {}},
        {"0", "0.000e+00", {}},
        {"-1", "-1.000e+00", {}},
        {"inf", "inf", {}},
        {"nan", "nan", {}},
    };
    for (const SearchCase& c : cases) {
        EXPECT_EQ(run_screen(search_by_wavelength, c.input).out, expected_wavelength_search(c)) << c.input;
    }
}

TEST(FrequencySearch, PrintsEveryRegionHoldingTheValueInTableOrder)
{
    const SearchCase cases[] = {
        {"1000", "1.000e+03", {0}},
        {"1e9", "1.000e+09", {0, 1}},
        {"1e11", "1.000e+11", {1, 9}},
        {"3e11", "3.000e+11", {1, 2, 9}},
        {"2e13", "2.000e+13", {2}},
        {"1e18", "1.000e+18", {5, 8}},
        {"3e21", "3.000e+21", {6, 7, 8}},
        {"1e30", "1.000e+30", {8}},
        {"1e40", "1.000e+40", {8}},
        {"500", "5.000e+02", {}},
        {"1e41", "1.000e+41", {}},
        {"0", "0.000e+00", {}},
        {"-5", "-5.000e+00", {}},
        {"1e308", "1.000e+308", {}},
    };
    for (const SearchCase& c : cases) {
        EXPECT_EQ(run_screen(search_by_frequency, c.input).out, expected_frequency_search(c)) << c.input;
    }
}

TEST(WavelengthSearch, ThreeMatchesAreThreeGroupsWithoutTheNotFoundLine)
{
    EXPECT_TRUE(matches_golden(run_screen(search_by_wavelength, "1e-12\n").out, "search_wavelength_1e-12.txt"));
}

TEST(FrequencySearch, NoMatchPrintsTheNotFoundLineRightAfterTheSearchingLine)
{
    EXPECT_TRUE(matches_golden(run_screen(search_by_frequency, "500\n").out, "search_frequency_500.txt"));
}

// No search runs on a value that was never read; the bad token's line goes.
TEST(RangeSearches, AValueThatCannotBeReadEndsTheScreen)
{
    struct BadValue {
        const char* input;
        const char* unread;
    };
    const std::string invalid_number = testing::invalid_number + std::string("\n");
    const BadValue cases[] = {{"", ""}, {"  \n\n", ""}, {"abc\nnext\n", "\nnext\n"}, {"m 1e9\nnext\n", "\nnext\n"}};
    for (const BadValue& c : cases) {
        const auto wavelength = run_screen(search_by_wavelength, c.input);
        EXPECT_EQ(wavelength.out, testing::concat("\n", wavelength_prompt, invalid_number)) << c.input;
        EXPECT_EQ(wavelength.unread, c.unread) << c.input;
        const auto frequency = run_screen(search_by_frequency, c.input);
        EXPECT_EQ(frequency.out, testing::concat("\n", frequency_prompt, invalid_number)) << c.input;
        EXPECT_EQ(frequency.unread, c.unread) << c.input;
    }
}

}  // namespace
}  // namespace tarnwick
