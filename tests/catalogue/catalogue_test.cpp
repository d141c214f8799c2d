// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "catalogue/catalogue.h"

namespace tarnwick {
namespace {

struct RowNumbers {
    const char* name;
    double freq_min, freq_max, wavelength_min, wavelength_max, energy_min, energy_max;
    bool ionizing;
};

constexpr RowNumbers expected_rows[NUM_REGIONS] = {
    {"Radio Waves", 1.0e3, 1.0e9, 3.0e2, 3.0e5, 4.14e-15, 4.14e-9, false},
    {"Microwaves", 1.0e9, 3.0e11, 1.0e-3, 3.0e-1, 4.14e-9, 1.24e-6, false},
    {"Infrared (IR)", 3.0e11, 4.3e14, 7.0e-7, 1.0e-3, 1.24e-6, 1.77, false},
    {"Visible Light", 4.3e14, 7.5e14, 4.0e-7, 7.0e-7, 1.77, 3.1, false},
    {"Ultraviolet (UV)", 7.5e14, 3.0e17, 1.0e-9, 4.0e-7, 3.1, 1.24e3, true},
    {"Extreme Ultraviolet (EUV)", 3.0e17, 3.0e18, 1.0e-10, 1.0e-9, 1.24e3, 1.24e4, true},
    {"X-Rays", 3.0e18, 3.0e21, 1.0e-12, 1.0e-10, 1.24e4, 1.24e7, true},
    {"Gamma Rays", 3.0e21, 3.0e24, 1.0e-14, 1.0e-12, 1.24e7, 1.24e10, true},
    {"Cosmic Rays", 1.0e18, 1.0e40, 1.0e-32, 1.0e-10, 1.0e4, 1.0e32, true},
    {"TeraHertz (THz) Radiation", 1.0e11, 1.0e13, 1.0e-5, 3.0e-3, 4.14e-7, 4.14e-5, false},
};

TEST(Catalogue, RowsHoldTheirNamesAndBoundsExactly)
{
    for (int i = 0; i < NUM_REGIONS; ++i) {
        const EMRegion& row = em_regions[i];
        const RowNumbers& want = expected_rows[i];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(row.name, want.name);
        EXPECT_EQ(row.freq_min, want.freq_min);
        EXPECT_EQ(row.freq_max, want.freq_max);
        EXPECT_EQ(row.wavelength_min, want.wavelength_min);
        EXPECT_EQ(row.wavelength_max, want.wavelength_max);
        EXPECT_EQ(row.energy_min, want.energy_min);
        EXPECT_EQ(row.energy_max, want.energy_max);
        EXPECT_EQ(is_ionizing(row), want.ionizing);
    }
}

// Text arrays are zero behind the terminator and the longest texts fit.
TEST(Catalogue, TextArraysAreTerminatedAndZeroFilled)
{
    std::size_t longest[6] = {};
    for (const EMRegion& row : em_regions) {
        const auto check = [](const char* text, std::size_t size, std::size_t& longest_seen) {
            const std::size_t length = strnlen(text, size);
            ASSERT_LT(length, size);
            for (std::size_t k = length; k < size; ++k) {
                ASSERT_EQ(text[k], '\0') << text;
            }
            for (std::size_t k = 0; k < length; ++k) {
                ASSERT_TRUE(text[k] >= 0x20 && text[k] < 0x7F) << text;
            }
            longest_seen = std::max(longest_seen, length);
        };
        check(row.name, sizeof row.name, longest[0]);
        check(row.description, sizeof row.description, longest[1]);
        check(row.natural_sources, sizeof row.natural_sources, longest[2]);
        check(row.physical_properties, sizeof row.physical_properties, longest[3]);
        check(row.applications, sizeof row.applications, longest[4]);
        check(row.penetration, sizeof row.penetration, longest[5]);
    }
    const std::size_t documented[6] = {25, 85, 83, 87, 93, 71};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(longest[k], documented[k]) << "field " << k;
    }
}

TEST(Catalogue, NeighbouringRowsShareTheirBoundaries)
{
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(em_regions[i].freq_max, em_regions[i + 1].freq_min) << i;
        EXPECT_EQ(em_regions[i].energy_max, em_regions[i + 1].energy_min) << i;
    }
    for (int i = 1; i < 7; ++i) {
        EXPECT_EQ(em_regions[i].wavelength_min, em_regions[i + 1].wavelength_max) << i;
    }
    EXPECT_EQ(em_regions[1].wavelength_min, 0.001);
    EXPECT_EQ(em_regions[2].wavelength_max, 0.001);
}

TEST(Catalogue, ConstantsAndReciprocals)
{
    EXPECT_EQ(SPEED_OF_LIGHT, 3.0e8);
    EXPECT_EQ(PLANCK_CONSTANT, 6.62607e-34);
    EXPECT_EQ(ELEMENTARY_CHARGE, 1.602e-19);
    EXPECT_EQ(IONIZING_THRESHOLD_EV, 3.0);
    EXPECT_EQ(INVERSE_ELEMENTARY_CHARGE, 6.242197253433209e18);
    EXPECT_EQ(INVERSE_PLANCK_CONSTANT, 1.5091902138069777e33);
}

struct ConversionCase {
    const char* what;
    double (*convert)(double);
    double argument;
    double expected;
};

// Exact doubles: the order of operations decides the last bit.
const ConversionCase conversion_cases[] = {
    {"f->wl 1e9", frequency_to_wavelength, 1.0e9, 0.3},
    {"wl->f 0.3", wavelength_to_frequency, 0.3, 1.0e9},
    {"f->wl 7.5e14", frequency_to_wavelength, 7.5e14, 4.0e-7},
    {"wl->f 7e-7", wavelength_to_frequency, 7.0e-7, 428571428571428.56},
    {"f->eV 1e15 (not the division's ...618)", frequency_to_energy_ev, 1.0e15, 4.136123595505619},
    {"eV->f 1", energy_ev_to_frequency, 1.0, 241772272251877.8},
    {"eV->f 3.1 (not the division's ...821.1)", energy_ev_to_frequency, 3.1, 749494043980821.2},
    {"f->wl 0 is +inf", frequency_to_wavelength, 0.0, std::numeric_limits<double>::infinity()},
    {"wl->f -3e8", wavelength_to_frequency, -3.0e8, -1.0},
};

TEST(Catalogue, ConversionsAreBitExact)
{
    for (const ConversionCase& c : conversion_cases) {
        EXPECT_EQ(c.convert(c.argument), c.expected) << c.what;
    }
    EXPECT_TRUE(std::isnan(frequency_to_energy_ev(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Catalogue, ConversionsPrintAsDocumented)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3e", wavelength_to_frequency(7.0e-7));
    EXPECT_STREQ(text, "4.286e+14");
    std::snprintf(text, sizeof text, "%.3e", energy_ev_to_frequency(1.0));
    EXPECT_STREQ(text, "2.418e+14");
    std::snprintf(text, sizeof text, "%.3e", frequency_to_energy_ev(7.5e14));
    EXPECT_STREQ(text, "3.102e+00");
}

TEST(Catalogue, IonizingTestIsStrictOnTheLowerBound)
{
    EMRegion region{};
    region.energy_min = 3.0;
    region.energy_max = 1.0e9;
    EXPECT_FALSE(is_ionizing(region));
    region.energy_min = std::nextafter(3.0, 4.0);
    region.energy_max = 0.0;
    EXPECT_TRUE(is_ionizing(region));
}

}  // namespace
}  // namespace tarnwick
