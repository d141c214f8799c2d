// The conversions under one choice of constants: the guide's reference
// values, whose figures the reports print, or the SI defining values.
#ifndef TARNWICK_CATALOGUE_PHYSICS_H
#define TARNWICK_CATALOGUE_PHYSICS_H

#include <limits>

#include "tarnwick/value.h"

namespace tarnwick {

// 10^0 to 10^24, the powers of the unit prefixes, correctly rounded:
// literal powers, not pow's.
inline constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                           1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17,
                                           1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24};

// A value that converts, and a figure that counts: positive and finite.
// Two comparisons, which NaN fails both of, so that loops over many values
// vectorize.
inline bool positive_finite(double value) { return value > 0.0 && value < std::numeric_limits<double>::infinity(); }

struct Physics {
    double (*wavelength_of_frequency)(double);
    double (*frequency_of_wavelength)(double);
    double (*energy_ev_of_frequency)(double);
    double (*frequency_of_energy_ev)(double);
    double (*energy_j_of_frequency)(double);
    double (*energy_ev_of_energy_j)(double);
};

const Physics& physics_of(Constants constants);

// The same conversions as steps of one operation each, for loops over many
// values that the compiler can vectorize: each step is the very operation,
// with the very constant, that the function above performs, in its order.
struct ConversionStep {
    enum Kind : unsigned char { times, divided_by, into } kind;  // x * k, x / k, k / x
    double k;
};
struct ConversionSteps {
    ConversionStep steps[2];
    int count;
};
struct PhysicsSteps {
    ConversionSteps wavelength_of_frequency;
    ConversionSteps frequency_of_wavelength;
    ConversionSteps energy_ev_of_frequency;
    ConversionSteps frequency_of_energy_ev;
    ConversionSteps energy_j_of_frequency;
    ConversionSteps energy_ev_of_energy_j;
};

const PhysicsSteps& physics_steps_of(Constants constants);

}  // namespace tarnwick

#endif
