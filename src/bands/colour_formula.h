// SPDX-License-Identifier: MIT
// The colour of monochromatic light computed step by step: what the table of
// colour_table.h was made from, what a wavelength near one of its changes
// is given, and what the tests hold the table to.
#ifndef TARNWICK_BANDS_COLOUR_FORMULA_H
#define TARNWICK_BANDS_COLOUR_FORMULA_H

#include <span>

namespace tarnwick {

// Linear sRGB of the light, each channel in [0, 1] after the gamut rule.
struct LinearColour {
    double red;
    double green;
    double blue;
};

// The wavelength in nanometres as colour_of_wavelength computes it.
inline double colour_nanometres(double wavelength_m) { return wavelength_m * 1e9; }

LinearColour linear_colour_of_nanometres(double wavelength_nm);

// The 255 linear values at which the sRGB code steps up: code k holds
// [midpoints[k - 1], midpoints[k]).
std::span<const double> srgb_code_midpoints();
unsigned char srgb_code(double linear);

// The three codes of the light packed as 0xrrggbb, by the formula alone.
unsigned long srgb_by_formula(double wavelength_nm);

}  // namespace tarnwick

#endif
