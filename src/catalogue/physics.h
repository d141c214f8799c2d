// The conversions under one choice of constants: the guide's reference
// values, whose figures the reports print, or the SI defining values.
#ifndef TARNWICK_CATALOGUE_PHYSICS_H
#define TARNWICK_CATALOGUE_PHYSICS_H

#include "tarnwick/value.h"

namespace tarnwick {

struct Physics {
    double (*wavelength_of_frequency)(double);
    double (*frequency_of_wavelength)(double);
    double (*energy_ev_of_frequency)(double);
    double (*frequency_of_energy_ev)(double);
    double (*energy_j_of_frequency)(double);
    double (*energy_ev_of_energy_j)(double);
};

const Physics& physics_of(Constants constants);

}  // namespace tarnwick

#endif
