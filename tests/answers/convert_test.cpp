// SPDX-License-Identifier: MIT
// Numbers from one unit to another, and one answer's figure in any unit:
// the library's conversions under either set of constants, NaN for what
// cannot be converted.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "tarnwick/value.h"

namespace tarnwick {
namespace {

Unit unit(const char* symbol)
{
    const std::optional<Unit> parsed = parse_unit(symbol);
    EXPECT_TRUE(parsed.has_value()) << symbol;
    return parsed.value_or(Unit{Quantity::frequency, false, 0});
}

TEST(Convert, AcrossQuantitiesThroughTheFrequency)
{
    struct ConvertCase {
        double value;
        const char* from;
        const char* to;
        Constants constants;
        double expected;
    };
    const ConvertCase cases[] = {
        // 3e8 / 5e-7 m = 6e14 Hz = 600 THz.
        {500, "nm", "THz", Constants::reference, 600},
        {500, "nm", "Hz", Constants::reference, 6e14},
        {6e14, "Hz", "m", Constants::reference, frequency_to_wavelength(6e14)},
        {6e14, "Hz", "eV", Constants::reference, frequency_to_energy_ev(6e14)},
        {3.1, "eV", "Hz", Constants::reference, energy_ev_to_frequency(3.1)},
        // The same quantity: only the scale changes.
        {1, "km", "m", Constants::reference, 1000},
        {1500, "MHz", "GHz", Constants::exact, 1.5},
        {2, "kJ", "J", Constants::reference, 2000},
        // 299792458 / 1e-3 m.
        {1, "mm", "Hz", Constants::exact, 299792458e3},
        // 0.01 / 4e-7 m = 25000 per cm.
        {400, "nm", "cm-1", Constants::reference, 25000},
    };
    for (const ConvertCase& c : cases) {
        EXPECT_DOUBLE_EQ(convert(c.value, unit(c.from), unit(c.to), c.constants), c.expected)
            << c.value << " " << c.from << " to " << c.to;
    }
    // Reference figures are the library's own, bit for bit.
    EXPECT_EQ(convert(6e14, unit("Hz"), unit("eV"), Constants::reference), frequency_to_energy_ev(6e14));
    EXPECT_EQ(wavelength_of_frequency(6e14, Constants::reference), frequency_to_wavelength(6e14));
    EXPECT_EQ(frequency_of_energy_ev(3.1, Constants::reference), energy_ev_to_frequency(3.1));
    EXPECT_EQ(wavelength_of_frequency(299792458.0, Constants::exact), 1.0);
}

// The four conversions of the public header, written there inline, take
// each value the very route that convert takes it between base units:
// the same bits under both sets of constants.
TEST(Convert, TheInlineConversionsGiveTheBitsOfTheRoute)
{
    const struct {
        const char* name;
        double (*function)(double, Constants);
        const char* from;
        const char* to;
    } conversions[] = {
        {"wavelength_of_frequency", wavelength_of_frequency, "Hz", "m"},
        {"frequency_of_wavelength", frequency_of_wavelength, "m", "Hz"},
        {"energy_ev_of_frequency", energy_ev_of_frequency, "Hz", "eV"},
        {"frequency_of_energy_ev", frequency_of_energy_ev, "eV", "Hz"},
    };
    std::vector<double> values = {1e-20, 5e-7, 1.0, 3.1, 13.6, 2.4e9, 6e14, 299792458.0, 1e30};
    for (double x = 1.0e-15; x < 1.0e25; x *= 1.37) {
        values.push_back(x);
    }
    for (const auto& c : conversions) {
        for (const Constants constants : {Constants::reference, Constants::exact}) {
            for (const double value : values) {
                const double routed = convert(value, unit(c.from), unit(c.to), constants);
                const double inline_figure = c.function(value, constants);
                EXPECT_EQ(std::memcmp(&routed, &inline_figure, sizeof routed), 0)
                    << c.name << "(" << value << ", " << constants_name(constants) << "): " << inline_figure
                    << " against the route's " << routed;
            }
        }
    }
}

TEST(Convert, WhatCannotBeConvertedIsNaN)
{
    const double bad_values[] = {0.0, -1.0, std::nan(""), INFINITY, -INFINITY};
    for (const double bad : bad_values) {
        EXPECT_TRUE(std::isnan(convert(bad, unit("nm"), unit("Hz"), Constants::reference))) << bad;
    }
    // Overflows on the way: 1e-310 m is an infinite frequency.
    EXPECT_TRUE(std::isnan(convert(1e-310, unit("m"), unit("Hz"), Constants::reference)));
    for (const char* unknown : {"nM", "furlong", "", "kilo", "Mhz"}) {
        EXPECT_FALSE(parse_unit(unknown).has_value()) << unknown;
    }
}

// Every exponent within the prefixes, on either side and for every pair of
// base units, gives one value the bits that the many-values path gives it;
// beyond the prefixes (on either side, to the ends of int) nothing
// converts, and a quantity beyond the four is converted as an energy.
TEST(Convert, EveryPrefixExponentAndWhatLiesBeyond)
{
    const Unit bases[] = {unit("Hz"), unit("m"), unit("cm-1"), unit("eV"), unit("J")};
    const double values[] = {1.0, 500.0, 3e-9, 7.5e14, 1e-300, 1e300, 0.0, -2.0, NAN, INFINITY};
    constexpr std::size_t n = sizeof values / sizeof values[0];
    for (const Constants constants : {Constants::reference, Constants::exact}) {
        for (const Unit& from_base : bases) {
            for (const Unit& to_base : bases) {
                for (int from_exponent = -24; from_exponent <= 24; ++from_exponent) {
                    for (int to_exponent = -24; to_exponent <= 24; to_exponent += 3 + (from_exponent & 1)) {
                        Unit from = from_base;
                        Unit to = to_base;
                        from.exponent = from_exponent;
                        to.exponent = to_exponent;
                        double many[n];
                        convert_values(values, n, from, to, constants, many);
                        for (std::size_t i = 0; i < n; ++i) {
                            const double one = convert(values[i], from, to, constants);
                            EXPECT_EQ(std::memcmp(&one, &many[i], sizeof one), 0)
                                << values[i] << " from exponent " << from_exponent << " to " << to_exponent << " ("
                                << constants_name(constants) << "): " << one << " against " << many[i];
                        }
                    }
                }
            }
        }
    }
    const int beyond[] = {25, -25, 1000, INT_MAX, INT_MIN};
    for (const int exponent : beyond) {
        for (const Unit& other : bases) {
            const Unit far{other.quantity, other.in_joules, exponent};
            EXPECT_TRUE(std::isnan(convert(1.0, far, unit("nm"), Constants::exact))) << exponent;
            EXPECT_TRUE(std::isnan(convert(1.0, unit("THz"), far, Constants::reference))) << exponent;
            EXPECT_TRUE(std::isnan(convert(1.0, far, far, Constants::reference))) << exponent;
        }
    }
    // 1 keV is 1000 eV whichever way the quantity is spelled.
    const Unit odd_quantity{static_cast<Quantity>(7), false, 3};
    EXPECT_EQ(convert(1.0, odd_quantity, unit("eV"), Constants::reference), 1000.0);
    EXPECT_EQ(convert(2.0, odd_quantity, unit("nm"), Constants::exact),
              convert(2.0, unit("keV"), unit("nm"), Constants::exact));
    EXPECT_EQ(convert(1e-3, unit("J"), Unit{static_cast<Quantity>(9), true, -3}, Constants::exact), 1.0);
}

// Many values at once give each value the bits that convert gives it, for
// every pair of units and both sets of constants, and the regions that an
// answer names.
TEST(ConvertValues, EachValueAsConvertGivesItAndTheAnswersRegions)
{
    const char* const units[] = {"Hz", "THz", "m", "nm", "um", "eV", "keV", "J", "kJ", "cm-1", "angstrom", "fHz", "YHz"};
    const std::vector<double> values = {1.0,   500.0, 0.1,  3e-9,   7.5e14, 1e-300, 1e300, 4.3e14, 3e21,
                                        0.0,   -1.0,  NAN,  INFINITY, 1e-310, 2.5,   1e40,  123.456,
                                        -0.0,  -INFINITY, -1e-310, -1e300, 5e-324, 1.7976931348623157e308};
    const auto expect_as_convert = [](const std::vector<double>& some, const char* from, const char* to,
                                      Constants constants) {
        std::vector<double> many(some.size());
        convert_values(some.data(), some.size(), unit(from), unit(to), constants, many.data());
        for (std::size_t i = 0; i < some.size(); ++i) {
            const double one = convert(some[i], unit(from), unit(to), constants);
            EXPECT_TRUE(std::memcmp(&one, &many[i], sizeof one) == 0 || (std::isnan(one) && std::isnan(many[i])))
                << some[i] << " " << from << " to " << to << ": " << one << " and " << many[i] << " at " << i;
        }
    };
    for (const Constants constants : {Constants::reference, Constants::exact}) {
        for (const char* from : units) {
            for (const char* to : units) {
                expect_as_convert(values, from, to, constants);
            }
        }
    }
    // Long enough to be worked in several blocks and a part of one.
    std::vector<double> long_run;
    while (long_run.size() < 2500) {
        long_run.insert(long_run.end(), values.begin(), values.end());
    }
    expect_as_convert(long_run, "nm", "cm-1", Constants::exact);
    expect_as_convert(long_run, "keV", "um", Constants::reference);
    const char* const typed[] = {"500 nm", "1 m", "300 MHz", "1 ueV", "3 mm", "1e-32 m", "400 km", "12.4 keV"};
    for (const char* text : typed) {
        const ValueParse parse = parse_value(text);
        ASSERT_TRUE(parse.ok) << text;
        const ValueAnswer a = answer_value(text, parse.value, Constants::reference);
        const Unit base = parse.value.quantity == Quantity::energy && parse.value.in_joules
                              ? unit("J")
                              : unit(parse.value.quantity == Quantity::frequency    ? "Hz"
                                     : parse.value.quantity == Quantity::wavelength ? "m"
                                     : parse.value.quantity == Quantity::energy     ? "eV"
                                                                                    : "cm-1");
        bool held[10];
        regions_holding_values(&parse.value.magnitude, 1, base, Constants::reference, held);
        std::vector<int> indices;
        for (int index = 0; index < 10; ++index) {
            if (held[index]) {
                indices.push_back(index);
            }
        }
        EXPECT_EQ(indices, a.regions) << text;
    }
}

TEST(AnswerInUnit, TheFiguresShortestDigitsWithThePointMoved)
{
    struct UnitCase {
        const char* value;
        const char* unit;
        double expected;
    };
    const UnitCase cases[] = {
        {"5e-7 m", "nm", 500},         // not 5e-07 / 1e-09
        {"500nm", "THz", 600},
        {"500nm", "m", 5e-7},
        {"500nm", "cm-1", 20000},
        {"600 THz", "um", 0.5},
        {"1 keV", "eV", 1000},
        {"2.4 GHz", "MHz", 2400},
        {"3.975642e-19 J", "J", 3.975642e-19},
    };
    for (const UnitCase& c : cases) {
        const ValueParse parse = parse_value(c.value);
        ASSERT_TRUE(parse.ok) << c.value;
        const ValueAnswer a = answer_value(c.value, parse.value, Constants::reference);
        EXPECT_EQ(answer_in_unit(a, unit(c.unit)), c.expected) << c.value << " in " << c.unit;
    }
}

}  // namespace
}  // namespace tarnwick
