// SPDX-License-Identifier: MIT
// Units written out in words read as their symbols do, and a unit typed in
// the wrong letter case is named in the error.
#include <gtest/gtest.h>

#include <string>

#include "tarnwick/value.h"

namespace tarnwick {
namespace {

TEST(UnitNames, WordsReadAsTheirSymbols)
{
    struct Case {
        const char* words;
        const char* symbols;
    };
    const Case cases[] = {
        {"500 nanometre", "500 nm"},       {"500 nanometres", "500 nm"},    {"500 nanometer", "500 nm"},
        {"500 nanometers", "500 nm"},      {"2 micrometres", "2 um"},       {"10 micron", "10 um"},
        {"10 microns", "10 um"},           {"3 metre", "3 m"},              {"3 meters", "3 m"},
        {"1.5 kilometres", "1.5 km"},      {"21 centimetres", "21 cm"},     {"3 gigahertz", "3 GHz"},
        {"1 hertz", "1 Hz"},               {"2.4 megahertz", "2.4 MHz"},    {"5 terahertz", "5 THz"},
        {"13.6 electronvolt", "13.6 eV"},  {"2 electronvolts", "2 eV"},     {"1 kiloelectronvolt", "1 keV"},
        {"3 megaelectronvolts", "3 MeV"},  {"1 joule", "1 J"},              {"2e-19 joules", "2e-19 J"},
        {"4 attojoule", nullptr},          {"5 angstroms", "5 angstrom"},   {"400nanometres", "400nm"},
        {"7 femtometres", "7 fm"},         {"1 yottahertz", "1 YHz"},       {"2 decametres", "2 dam"},
        {"1 millielectronvolt", "1 meV"},
    };
    for (const Case& c : cases) {
        const ValueParse spelled = parse_value(c.words);
        if (c.symbols == nullptr) {
            EXPECT_FALSE(spelled.ok) << c.words;
            continue;
        }
        const ValueParse written = parse_value(c.symbols);
        ASSERT_TRUE(written.ok) << c.symbols;
        ASSERT_TRUE(spelled.ok) << c.words << ": " << spelled.error;
        EXPECT_EQ(spelled.value.quantity, written.value.quantity) << c.words;
        EXPECT_EQ(spelled.value.in_joules, written.value.in_joules) << c.words;
        // The same decimal scaling, so the same double.
        EXPECT_EQ(spelled.value.magnitude, written.value.magnitude) << c.words;
    }
    // The unit of --to takes the words too.
    for (const char* word : {"nanometres", "gigahertz", "electronvolt", "joules", "micron"}) {
        EXPECT_TRUE(parse_unit(word).has_value()) << word;
    }
    // Words are lower case; a prefix alone, a plural of hertz, or a prefix
    // doubled is no unit.
    for (const char* text : {"5 Nanometres", "5 nano", "5 hertzs", "5 nanonanometre", "5 nanoHz", "5 nmetre"}) {
        EXPECT_FALSE(parse_value(text).ok) << text;
    }
}

TEST(UnitNames, ASlipOfLetterCaseNamesTheUnitMeant)
{
    struct Case {
        const char* text;
        const char* note;
    };
    const Case cases[] = {
        {"500 NM", "unknown unit 'NM' (units are case-sensitive: did you mean 'nm'?)"},
        {"3 ghz", "unknown unit 'ghz' (units are case-sensitive: did you mean 'GHz'?)"},
        {"13.6 EV", "unknown unit 'EV' (units are case-sensitive: did you mean 'eV'?)"},
        {"1 KEV", "unknown unit 'KEV' (units are case-sensitive: did you mean 'keV'?)"},
        {"5 Angstrom", "unknown unit 'Angstrom' (units are case-sensitive: did you mean 'angstrom'?)"},
        {"5 furlongs", "unknown unit 'furlongs' (units are case-sensitive);"},
    };
    for (const Case& c : cases) {
        const ValueParse read = parse_value(c.text);
        EXPECT_FALSE(read.ok) << c.text;
        EXPECT_NE(read.error.find(c.note), std::string::npos) << read.error;
    }
}

}  // namespace
}  // namespace tarnwick
