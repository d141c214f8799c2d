// SPDX-License-Identifier: MIT
// A conversion from one unit to another resolved once, for a caller that
// converts many values one at a time: the route through the frequency, the
// scalings and the constants are worked out when it is made, and each call
// is the arithmetic of that route alone.
#ifndef TARNWICK_CONVERSION_H
#define TARNWICK_CONVERSION_H

#include "tarnwick/units.h"

namespace tarnwick {

// What conversion() gives: call it on a value in `from` for the number of
// `to`, with the bits convert(value, from, to, constants) gives, NaN
// included (a value not positive and finite, a figure that overflows or
// underflows, a unit beyond the prefixes). A plain value: copy it, keep it,
// call it from many threads at once. Its members are conversion()'s to fill.
struct Conversion {
    double (*formula)(const double* factors, double value);
    double factors[8];

    double operator()(double value) const { return formula(factors, value); }
};

Conversion conversion(const Unit& from, const Unit& to, Constants constants);

}  // namespace tarnwick

#endif
