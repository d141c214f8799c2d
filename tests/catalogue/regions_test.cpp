// SPDX-License-Identifier: MIT
// The regions as the public API gives them: every stored field and the
// ionizing flag, by number, by the report's name lookup, and by either.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tarnwick/regions.h"

namespace tarnwick {
namespace {

TEST(Regions, TheTenInCatalogueOrderWithTheirStoredFields)
{
    const auto all = regions();
    const char* const names[] = {"Radio Waves",   "Microwaves",       "Infrared (IR)",
                                 "Visible Light", "Ultraviolet (UV)", "Extreme Ultraviolet (EUV)",
                                 "X-Rays",        "Gamma Rays",       "Cosmic Rays",
                                 "TeraHertz (THz) Radiation"};
    ASSERT_EQ(all.size(), 10u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(all[i].name, names[i]);
    }
    // Radio Waves, as stored: its wavelength range is not c/f of its
    // frequency range.
    EXPECT_EQ(all[0].freq_min, 1.0e3);
    EXPECT_EQ(all[0].freq_max, 1.0e9);
    EXPECT_EQ(all[0].wavelength_min, 3.0e2);
    EXPECT_EQ(all[0].wavelength_max, 3.0e5);
    EXPECT_EQ(all[0].energy_min, 4.14e-15);
    EXPECT_EQ(all[0].penetration, "Penetrate buildings, weather, and most materials");
    // Ionizing: lowest energy strictly above 3 eV; Visible Light's is 1.77 eV.
    const bool ionizing[] = {false, false, false, false, true, true, true, true, true, false};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].ionizing, ionizing[i]) << all[i].name;
    }
}

TEST(Regions, ByNumberByNameAndByEither)
{
    struct LookupCase {
        std::string text;
        int by_name;     // 0: none
        int by_either;
    };
    const LookupCase cases[] = {
        {"uv", 5, 5},
        {"VISIBLE", 4, 4},
        {"radio waves spectrum", 1, 1},  // contains a region's name
        {"ultraviolet", 5, 5},           // the first of two that contain it
        {"x-rays", 7, 7},
        {"4", 0, 4},
        {"10", 0, 10},
        {"0", 0, 0},
        {"11", 0, 0},
        {"-1", 0, 0},
        {"99999999999999999999", 0, 0},
        {"4x", 0, 0},
        {"nothing", 0, 0},
        {"", 1, 1},  // the empty text is contained in every name
        // A NUL inside a name finds nothing, where the part before it would
        // find a region.
        {std::string("uv\0junk", 7), 0, 0},
        {std::string("\0Visible Light", 14), 0, 0},
        {std::string("4\0", 2), 0, 0},
    };
    for (const LookupCase& c : cases) {
        const std::optional<Region> by_name = find_region(c.text);
        EXPECT_EQ(by_name ? by_name->number : 0, c.by_name) << c.text;
        const std::optional<Region> by_either = resolve_region(c.text);
        EXPECT_EQ(by_either ? by_either->number : 0, c.by_either) << c.text;
    }
    for (const int number : {0, 11, -5}) {
        EXPECT_FALSE(region(number).has_value()) << number;
    }
    EXPECT_EQ(region(3)->name, "Infrared (IR)");
}

}  // namespace
}  // namespace tarnwick
