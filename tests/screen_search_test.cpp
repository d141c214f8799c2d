#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "screen_run.h"
#include "screens/screens.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {
namespace {

using testing::run_screen;

struct SearchCase {
    const char* input;
    const char* shown_value;  // the input as the searching line prints it
    std::vector<int> regions; // indices of the regions printed, in order
};

std::string found_lines(const std::vector<int>& regions)
{
    std::string lines;
    for (const int index : regions) {
        lines += std::string("\nFound in region: ") + em_regions[index].name + "\nDescription: " +
                 em_regions[index].description + "\n";
    }
    return lines;
}

std::string expected_wavelength_search(const SearchCase& c)
{
    return "\nEnter wavelength in meters: \nSearching for region containing wavelength " + std::string(c.shown_value) +
           " m...\n" +
           (c.regions.empty() ? "Wavelength outside known EM spectrum range.\n" : found_lines(c.regions));
}

std::string expected_frequency_search(const SearchCase& c)
{
    return "\nEnter frequency in Hz: \nSearching for region containing frequency " + std::string(c.shown_value) +
           " Hz...\n" + (c.regions.empty() ? "Frequency outside known EM spectrum range.\n" : found_lines(c.regions));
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
    EXPECT_EQ(run_screen(search_by_wavelength, "1e-12\n").out,
              "\n"
              "Enter wavelength in meters: \n"
              "Searching for region containing wavelength 1.000e-12 m...\n"
              "\n"
              "Found in region: X-Rays\n"
              "Description: Penetrating radiation, used in medical imaging\n"
              "\n"
              "Found in region: Gamma Rays\n"
              "Description: Highest energy, produced by nuclear processes\n"
              "\n"
              "Found in region: Cosmic Rays\n"
              "Description: High-energy particles and radiation from space (not distinct region, overlaps others)\n");
}

TEST(FrequencySearch, NoMatchPrintsTheNotFoundLineRightAfterTheSearchingLine)
{
    EXPECT_EQ(run_screen(search_by_frequency, "500\n").out,
              "\n"
              "Enter frequency in Hz: \n"
              "Searching for region containing frequency 5.000e+02 Hz...\n"
              "Frequency outside known EM spectrum range.\n");
}

// No search runs on a value that was never read; the bad token's line goes.
TEST(RangeSearches, AValueThatCannotBeReadEndsTheScreen)
{
    struct BadValue {
        const char* input;
        const char* unread;
    };
    const BadValue cases[] = {{"", ""}, {"  \n\n", ""}, {"abc\nnext\n", "next\n"}, {"m 1e9\nnext\n", "next\n"}};
    for (const BadValue& c : cases) {
        const auto wavelength = run_screen(search_by_wavelength, c.input);
        EXPECT_EQ(wavelength.out, "\nEnter wavelength in meters: Invalid number.\n") << c.input;
        EXPECT_EQ(wavelength.unread, c.unread) << c.input;
        const auto frequency = run_screen(search_by_frequency, c.input);
        EXPECT_EQ(frequency.out, "\nEnter frequency in Hz: Invalid number.\n") << c.input;
        EXPECT_EQ(frequency.unread, c.unread) << c.input;
    }
}

}  // namespace
}  // namespace tarnwick
