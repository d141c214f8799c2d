// The catalogue as data for other programs: every field of every region,
// as CSV or as JSON.
#ifndef TARNWICK_HOST_QUERY_CATALOGUE_DATA_H
#define TARNWICK_HOST_QUERY_CATALOGUE_DATA_H

#include <string>

namespace tarnwick::host {

// RFC 4180: a header row, then one row per region in catalogue order; every
// line ends in CR LF, which the caller writes as bytes, not as text.
std::string catalogue_csv();

// One JSON array of ten objects, one per line, and a line end.
std::string catalogue_json();

// One region (index 0..9) as one JSON object, without a line end. Keys in
// order: number (1..10), the twelve fields of EMRegion under their own
// names, ionizing.
std::string region_json(int index);

}  // namespace tarnwick::host

#endif
