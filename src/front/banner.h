// SPDX-License-Identifier: MIT
// The guide banner on standard output.
#ifndef TARNWICK_FRONT_BANNER_H
#define TARNWICK_FRONT_BANNER_H

namespace tarnwick {

// Prints the eight banner lines to standard output.
void print_banner();

}  // namespace tarnwick

#endif
