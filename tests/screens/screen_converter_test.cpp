// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "screen_run.h"
#include "standard_streams.h"
#include "texts.h"

namespace tarnwick {
namespace {

using testing::converter_menu;
using testing::energy_prompt;
using testing::frequency_prompt;
using testing::run_screen;
using testing::wavelength_prompt;

const std::string invalid_choice = testing::invalid_choice + std::string("\n");
const std::string invalid_number = testing::invalid_number + std::string("\n");

struct ConverterCase {
    const char* input;
    const char* prompt;   // the question for a number, if the choice asks one
    std::string result;   // everything printed after the prompt
    const char* unread;   // what the screen leaves on standard input
};

void expect_converter(const ConverterCase& c)
{
    const auto run = run_screen(unit_converter_menu, c.input);
    EXPECT_EQ(run.out, converter_menu + std::string(c.prompt) + c.result) << "input: " << c.input;
    EXPECT_EQ(run.unread, c.unread) << "input: " << c.input;
}

TEST(UnitConverter, EachOptionConvertsTheNumberTyped)
{
    const ConverterCase cases[] = {
        {"1\n5e14\n", frequency_prompt, "Wavelength: 6.000e-07 meters (600.000 nm)\n", "\n"},
        {"1\n1e9\n", frequency_prompt, "Wavelength: 3.000e-01 meters (300000000.000 nm)\n", "\n"},
        {"2\n0.3\n", wavelength_prompt, "Frequency: 1.000e+09 Hz\n", "\n"},
        {"2\n7e-7\n", wavelength_prompt, "Frequency: 4.286e+14 Hz\n", "\n"},
        {"3\n7.5e14\n", frequency_prompt, "Energy: 3.102e+00 eV\n", "\n"},
        {"3\n1e15\n", frequency_prompt, "Energy: 4.136e+00 eV\n", "\n"},
        {"4\n1\n", energy_prompt, "Frequency: 2.418e+14 Hz\n", "\n"},
        // A choice and its number on one line: no second line is waited for.
        {"1 5e14", frequency_prompt, "Wavelength: 6.000e-07 meters (600.000 nm)\n", ""},
        {"4 3.1 rest\n", energy_prompt, "Frequency: 7.495e+14 Hz\n", " rest\n"},
    };
    for (const ConverterCase& c : cases) {
        expect_converter(c);
    }
}

// Option 5 and an invalid choice end the screen without reading a number.
TEST(UnitConverter, BackAndInvalidChoicesReadNoNumber)
{
    const ConverterCase cases[] = {
        {"5\n1e9\n", "", "", "\n1e9\n"},
        {"0\n1e9\n", "", invalid_choice, "\n1e9\n"},
        {"6 1e9\n", "", invalid_choice, " 1e9\n"},
        {"-1\n1e9\n", "", invalid_choice, "\n1e9\n"},
    };
    for (const ConverterCase& c : cases) {
        expect_converter(c);
    }
}

// Values that read are converted unchecked and print what the arithmetic gives.
TEST(UnitConverter, ZeroNegativeInfiniteAndHugeValuesAreConvertedAsRead)
{
    const ConverterCase cases[] = {
        {"1 0\n", frequency_prompt, "Wavelength: inf meters (inf nm)\n", "\n"},
        {"2 -0.3\n", wavelength_prompt, "Frequency: -1.000e+09 Hz\n", "\n"},
        {"3 -inf\n", frequency_prompt, "Energy: -inf eV\n", "\n"},
        {"2 inf\n", wavelength_prompt, "Frequency: 0.000e+00 Hz\n", "\n"},
        {"3 nan\n", frequency_prompt, "Energy: nan eV\n", "\n"},
        {"4 0x1p0\n", energy_prompt, "Frequency: 2.418e+14 Hz\n", "\n"},
        {"1 1e308\n", frequency_prompt, "Wavelength: 3.000e-300 meters (0.000 nm)\n", "\n"},
        {"4 1e308\n", energy_prompt, "Frequency: inf Hz\n", "\n"},
    };
    for (const ConverterCase& c : cases) {
        expect_converter(c);
    }
}

// What fails to read is taken with the rest of its line, whose line end
// stays as after a number; nothing is converted.
TEST(UnitConverter, AChoiceOrNumberThatCannotBeReadEndsTheScreen)
{
    const ConverterCase cases[] = {
        {"", "", invalid_choice, ""},
        {"abc 1\nnext\n", "", invalid_choice, "\nnext\n"},
        {"1\n", frequency_prompt, invalid_number, ""},
        {"1 x 5e14\nnext\n", frequency_prompt, invalid_number, "\nnext\n"},
        {"2\nmeters\n", wavelength_prompt, invalid_number, "\n"},
        {"3\n-\n", frequency_prompt, invalid_number, "\n"},
        {"4 eV\n7\n", energy_prompt, invalid_number, "\n7\n"},
    };
    for (const ConverterCase& c : cases) {
        expect_converter(c);
    }
}

}  // namespace
}  // namespace tarnwick
