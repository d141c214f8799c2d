// SPDX-License-Identifier: MIT
// The colour table against the formula it was made from: an answer's colour
// comes from the table except near a change of a code, and must be the
// formula's to the byte for every wavelength.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>

#include "bands/colour_formula.h"
#include "bands/colour_table.h"
#include "tarnwick/bands.h"

namespace tarnwick {
namespace {

// The public answer beside the formula for the same wavelength; the
// failure names the wavelength to the last digit.
::testing::AssertionResult same_as_formula(double wavelength_m)
{
    const std::optional<Colour> colour = colour_of_wavelength(wavelength_m);
    if (!colour) {
        return ::testing::AssertionFailure() << "no colour at " << wavelength_m;
    }
    const unsigned long got = static_cast<unsigned long>(colour->red) << 16 |
                              static_cast<unsigned long>(colour->green) << 8 | colour->blue;
    const unsigned long want = srgb_by_formula(colour_nanometres(wavelength_m));
    if (got != want) {
        std::ostringstream text;
        text << std::hexfloat << wavelength_m << " m: table " << std::hex << got << ", formula " << want;
        return ::testing::AssertionFailure() << text.str();
    }
    return ::testing::AssertionSuccess();
}

// A wavelength and the `reach` doubles on either side of it.
void expect_neighbourhood(double wavelength_m, int reach)
{
    double below = wavelength_m;
    double above = wavelength_m;
    EXPECT_TRUE(same_as_formula(wavelength_m));
    for (int i = 0; i < reach; ++i) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 1.0);
        if (below >= 360e-9) {
            EXPECT_TRUE(same_as_formula(below));
        }
        if (above <= 830e-9) {
            EXPECT_TRUE(same_as_formula(above));
        }
    }
}

TEST(ColourTable, EveryRunAtBothEndsAndInsideIsTheFormulasColour)
{
    using namespace colour_table;
    const std::size_t runs = std::size(run_start_nm);
    ASSERT_GT(runs, 1u);
    for (std::size_t run = 0; run < runs; ++run) {
        const double start_nm = run_start_nm[run];
        const double end_nm = run + 1 < runs ? static_cast<double>(run_start_nm[run + 1]) : 830.0;
        // Each end of the run, as typed in metres, with the doubles around it:
        // the wavelengths whose nanometres fall on either side of a start.
        expect_neighbourhood(start_nm / 1e9, 4);
        expect_neighbourhood(end_nm / 1e9, 4);
        for (int i = 1; i < 16; ++i) {
            const double nm = start_nm + (end_nm - start_nm) * i / 16;
            EXPECT_TRUE(same_as_formula(nm / 1e9));
        }
        if (::testing::Test::HasFailure()) {
            return;  // one run's faults are enough to read
        }
    }
}

TEST(ColourTable, DenseSweepAndTheEndsOfTheRange)
{
    // Every 1/512 nm, in nanometres and as the metres a user types.
    for (long k = 0; k <= 470L * 512; ++k) {
        const double nm = 360.0 + static_cast<double>(k) / 512;
        for (const double wavelength_m : {nm / 1e9, nm * 1e-9}) {
            if (wavelength_m >= 360e-9 && wavelength_m <= 830e-9) {
                ASSERT_TRUE(same_as_formula(wavelength_m));
            }
        }
    }
    expect_neighbourhood(360e-9, 64);
    expect_neighbourhood(830e-9, 64);
    EXPECT_FALSE(colour_of_wavelength(std::nextafter(360e-9, 0.0)));
    EXPECT_FALSE(colour_of_wavelength(std::nextafter(830e-9, 1.0)));
}

}  // namespace
}  // namespace tarnwick
