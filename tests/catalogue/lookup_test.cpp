// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "tarnwick/console.h"

namespace tarnwick {
namespace {

struct LookupCase {
    std::string query;
    int expected_index;
};

const LookupCase lookup_cases[] = {
    // Every name, in any letter case, finds its own row.
    {"Radio Waves", 0}, {"RADIO WAVES", 0}, {"Microwaves", 1}, {"Infrared (IR)", 2},
    {"Visible Light", 3}, {"Ultraviolet (UV)", 4}, {"Extreme Ultraviolet (EUV)", 5},
    {"x-rays", 6}, {"X-Rays", 6}, {"Gamma Rays", 7}, {"Cosmic Rays", 8},
    {"terahertz (thz) radiation", 9}, {"TeraHertz (THz) Radiation", 9},
    // Every name contains the empty string and a single blank.
    {"", 0}, {" ", 0},
    // The first row in table order wins.
    {"uv", 4}, {"UV", 4}, {"ultraviolet", 4}, {"euv", 5}, {"extreme", 5},
    {"x", 5}, {"x-ray", 6}, {"ray", 6}, {"rays", 6}, {"-", 6},
    {"wave", 0}, {"waves", 0}, {"microwave", 1}, {"ir", 2}, {"IR", 2}, {"infra", 2},
    {"light", 3}, {"gamma", 7}, {"cosmic", 8},
    {"thz", 9}, {"tera", 9}, {"hertz", 9}, {"radiation", 9},
    // The query may contain the name.
    {"radio waves spectrum", 0}, {"Gamma Rays and X-Rays", 6},
    // Near misses.
    {"terahertz radiation", -1}, {"x ray", -1}, {"xray", -1}, {"gamma-rays", -1},
    {"ultra violet", -1},
    // Only the first 99 characters of a query take part.
    {"radio waves" + std::string(100, 'q'), 0},
    {std::string(100, ' ') + "radio waves", -1},
    {std::string(88, '.') + "radio waves", 0},   // ends at character 99
    {std::string(89, '.') + "radio waves", -1},  // its last character is cut
    // Bytes above 127 are not letters in the C locale and never match.
    {"\xC3\xA9", -1},
};

TEST(FindRegionByName, ResolvesEachQueryToTheFirstMatchingRow)
{
    for (const LookupCase& c : lookup_cases) {
        EXPECT_EQ(find_region_by_name(c.query.c_str()), c.expected_index) << '"' << c.query << '"';
    }
}

TEST(FindRegionByName, NullQueryMatchesNoRow) { EXPECT_EQ(find_region_by_name(nullptr), -1); }

}  // namespace
}  // namespace tarnwick
