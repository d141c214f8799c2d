// The placement of a value already in a system's defining quantity, for the
// loops over many values of the layers above.
#ifndef TARNWICK_BANDS_PLACEMENT_H
#define TARNWICK_BANDS_PLACEMENT_H

#include "tarnwick/bands.h"

namespace tarnwick {

// band_index for a figure in the system's defining quantity (Hz or m).
int band_index_of_figure(BandSystem system, double figure);

}  // namespace tarnwick

#endif
