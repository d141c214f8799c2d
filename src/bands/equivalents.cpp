// SPDX-License-Identifier: MIT
// The other equivalents of one photon, from an answer's figures.
#include "catalogue/catalogue.h"
#include "tarnwick/bands.h"

namespace tarnwick {

namespace {

// h as each set of constants has it: the guide's value, or the SI defining value.
constexpr double reference_planck_constant = PLANCK_CONSTANT;
constexpr double exact_planck_constant = 6.62607015e-34;  // J*s

// The double nearest to 2 pi.
constexpr double two_pi = 6.283185307179586;

}  // namespace

Equivalents photon_equivalents(double frequency_hz, double wavelength_m, double energy_j, Constants constants)
{
    const double h = constants == Constants::exact ? exact_planck_constant : reference_planck_constant;
    return {
        h / wavelength_m,
        1.0 / frequency_hz,
        two_pi * frequency_hz,
        energy_j / boltzmann_constant_j_per_k,
        wien_wavelength_constant_m_k / wavelength_m,
        frequency_hz / wien_frequency_constant_hz_per_k,
    };
}

Equivalents photon_equivalents(const ValueAnswer& answer)
{
    return photon_equivalents(answer.frequency_hz, answer.wavelength_m, answer.energy_j, answer.constants);
}

}  // namespace tarnwick
