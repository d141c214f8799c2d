// SPDX-License-Identifier: MIT
// The JSON members that every listing of a band writes alike, whichever
// other members it puts around them.
#ifndef TARNWICK_BANDS_BAND_JSON_H
#define TARNWICK_BANDS_BAND_JSON_H

#include <string>

#include "tarnwick/bands.h"

namespace tarnwick {

// "system": its system's id, "name": the band's name.
void append_band_name_json(std::string& out, const Band& band);
// "low", "high" in the base unit and "unit", the one its standard writes.
void append_band_range_json(std::string& out, const Band& band);

}  // namespace tarnwick

#endif
