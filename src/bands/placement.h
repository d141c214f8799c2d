// SPDX-License-Identifier: MIT
// The placement of a value already in a system's defining quantity, for the
// loops over many values of the layers above.
#ifndef TARNWICK_BANDS_PLACEMENT_H
#define TARNWICK_BANDS_PLACEMENT_H

#include <cstddef>

#include "tarnwick/bands.h"

namespace tarnwick {

// band_index for a figure in the system's defining quantity (Hz or m).
int band_index_of_figure(BandSystem system, double figure);
// The same for count figures at once, into out[0..count).
void band_indices_of_figures(BandSystem system, const double* figures, std::size_t count, int* out);

}  // namespace tarnwick

#endif
