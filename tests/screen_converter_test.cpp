#include <gtest/gtest.h>

#include <string>

#include "screen_run.h"
#include "screens/screens.h"

namespace tarnwick {
namespace {

using testing::run_screen;

constexpr char menu[] =
    "\n"
    "--- UNIT CONVERTER ---\n"
    "1. Frequency (Hz) to Wavelength (m)\n"
    "2. Wavelength (m) to Frequency (Hz)\n"
    "3. Frequency (Hz) to Energy (eV)\n"
    "4. Energy (eV) to Frequency (Hz)\n"
    "5. Back to main menu\n"
    "Select option: ";

struct ConverterCase {
    const char* input;
    const char* after_menu;  // everything printed after "Select option: "
    const char* unread;      // what the screen leaves on standard input
};

void expect_converter(const ConverterCase& c)
{
    const auto run = run_screen(unit_converter_menu, c.input);
    EXPECT_EQ(run.out, menu + std::string(c.after_menu)) << "input: " << c.input;
    EXPECT_EQ(run.unread, c.unread) << "input: " << c.input;
}

TEST(UnitConverter, EachOptionConvertsTheNumberTyped)
{
    const ConverterCase cases[] = {
        {"1\n5e14\n", "Enter frequency in Hz: Wavelength: 6.000e-07 meters (600.000 nm)\n", "\n"},
        {"1\n1e9\n", "Enter frequency in Hz: Wavelength: 3.000e-01 meters (300000000.000 nm)\n", "\n"},
        {"2\n0.3\n", "Enter wavelength in meters: Frequency: 1.000e+09 Hz\n", "\n"},
        {"2\n7e-7\n", "Enter wavelength in meters: Frequency: 4.286e+14 Hz\n", "\n"},
        {"3\n7.5e14\n", "Enter frequency in Hz: Energy: 3.102e+00 eV\n", "\n"},
        {"3\n1e15\n", "Enter frequency in Hz: Energy: 4.136e+00 eV\n", "\n"},
        {"4\n1\n", "Enter energy in eV: Frequency: 2.418e+14 Hz\n", "\n"},
        // A choice and its number on one line: no second line is waited for.
        {"1 5e14", "Enter frequency in Hz: Wavelength: 6.000e-07 meters (600.000 nm)\n", ""},
        {"4 3.1 rest\n", "Enter energy in eV: Frequency: 7.495e+14 Hz\n", " rest\n"},
    };
    for (const ConverterCase& c : cases) {
        expect_converter(c);
    }
}

// Option 5 and an invalid choice end the screen without reading a number.
TEST(UnitConverter, BackAndInvalidChoicesReadNoNumber)
{
    const ConverterCase cases[] = {
        {"5\n1e9\n", "", "\n1e9\n"},
        {"0\n1e9\n", "Invalid choice.\n", "\n1e9\n"},
        {"6 1e9\n", "Invalid choice.\n", " 1e9\n"},
        {"-1\n1e9\n", "Invalid choice.\n", "\n1e9\n"},
    };
    for (const ConverterCase& c : cases) {
        expect_converter(c);
    }
}

// Values that read are converted unchecked and print what the arithmetic gives.
TEST(UnitConverter, ZeroNegativeInfiniteAndHugeValuesAreConvertedAsRead)
{
    const ConverterCase cases[] = {
        {"1 0\n", "Enter frequency in Hz: Wavelength: inf meters (inf nm)\n", "\n"},
        {"2 -0.3\n", "Enter wavelength in meters: Frequency: -1.000e+09 Hz\n", "\n"},
        {"3 -inf\n", "Enter frequency in Hz: Energy: -inf eV\n", "\n"},
        {"2 inf\n", "Enter wavelength in meters: Frequency: 0.000e+00 Hz\n", "\n"},
        {"3 nan\n", "Enter frequency in Hz: Energy: nan eV\n", "\n"},
        {"4 0x1p0\n", "Enter energy in eV: Frequency: 2.418e+14 Hz\n", "\n"},
        {"1 1e308\n", "Enter frequency in Hz: Wavelength: 3.000e-300 meters (0.000 nm)\n", "\n"},
        {"4 1e308\n", "Enter energy in eV: Frequency: inf Hz\n", "\n"},
    };
    for (const ConverterCase& c : cases) {
        expect_converter(c);
    }
}

// What fails to read is taken with the rest of its line; nothing is converted.
TEST(UnitConverter, AChoiceOrNumberThatCannotBeReadEndsTheScreen)
{
    const ConverterCase cases[] = {
        {"", "Invalid choice.\n", ""},
        {"abc 1\nnext\n", "Invalid choice.\n", "next\n"},
        {"1\n", "Enter frequency in Hz: Invalid number.\n", ""},
        {"1 x 5e14\nnext\n", "Enter frequency in Hz: Invalid number.\n", "next\n"},
        {"2\nmeters\n", "Enter wavelength in meters: Invalid number.\n", ""},
        {"3\n-\n", "Enter frequency in Hz: Invalid number.\n", ""},
        {"4 eV\n7\n", "Enter energy in eV: Invalid number.\n", "7\n"},
    };
    for (const ConverterCase& c : cases) {
        expect_converter(c);
    }
}

}  // namespace
}  // namespace tarnwick
