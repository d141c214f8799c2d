#include "catalogue/physics.h"

#include "catalogue/catalogue.h"

namespace tarnwick {

namespace {

// SI defining values.
constexpr double exact_speed_of_light = 299792458.0;        // m/s
constexpr double exact_planck_constant = 6.62607015e-34;    // J*s
constexpr double exact_elementary_charge = 1.602176634e-19; // C

constexpr Physics reference_physics = {
    frequency_to_wavelength,
    wavelength_to_frequency,
    frequency_to_energy_ev,
    energy_ev_to_frequency,
    [](double f) { return f * PLANCK_CONSTANT; },
    // The library's own step from joules to electronvolts.
    [](double j) { return j * INVERSE_ELEMENTARY_CHARGE; },
};

double exact_wavelength_of_frequency(double f) { return exact_speed_of_light / f; }
double exact_frequency_of_wavelength(double w) { return exact_speed_of_light / w; }
double exact_energy_ev_of_frequency(double f) { return f * exact_planck_constant / exact_elementary_charge; }
double exact_frequency_of_energy_ev(double e) { return e * exact_elementary_charge / exact_planck_constant; }

constexpr Physics exact_physics = {
    exact_wavelength_of_frequency,
    exact_frequency_of_wavelength,
    exact_energy_ev_of_frequency,
    exact_frequency_of_energy_ev,
    [](double f) { return f * exact_planck_constant; },
    [](double j) { return j / exact_elementary_charge; },
};

using Step = ConversionStep;

// frequency_to_wavelength and the others of the catalogue, step by step.
constexpr PhysicsSteps reference_steps = {
    {{{Step::into, SPEED_OF_LIGHT}}, 1},
    {{{Step::into, SPEED_OF_LIGHT}}, 1},
    {{{Step::times, PLANCK_CONSTANT}, {Step::times, INVERSE_ELEMENTARY_CHARGE}}, 2},
    {{{Step::times, ELEMENTARY_CHARGE}, {Step::times, INVERSE_PLANCK_CONSTANT}}, 2},
    {{{Step::times, PLANCK_CONSTANT}}, 1},
    {{{Step::times, INVERSE_ELEMENTARY_CHARGE}}, 1},
};

constexpr PhysicsSteps exact_steps = {
    {{{Step::into, exact_speed_of_light}}, 1},
    {{{Step::into, exact_speed_of_light}}, 1},
    {{{Step::times, exact_planck_constant}, {Step::divided_by, exact_elementary_charge}}, 2},
    {{{Step::times, exact_elementary_charge}, {Step::divided_by, exact_planck_constant}}, 2},
    {{{Step::times, exact_planck_constant}}, 1},
    {{{Step::divided_by, exact_elementary_charge}}, 1},
};

}  // namespace

const PhysicsSteps& physics_steps_of(Constants constants)
{
    return constants == Constants::exact ? exact_steps : reference_steps;
}

const Physics& physics_of(Constants constants)
{
    return constants == Constants::exact ? exact_physics : reference_physics;
}

// A branch rather than a call through physics_of's table: the compiler
// sees both calls, and a caller's loop pays no indirect call per value.
double wavelength_of_frequency(double frequency_hz, Constants constants)
{
    return constants == Constants::exact ? exact_wavelength_of_frequency(frequency_hz)
                                         : frequency_to_wavelength(frequency_hz);
}

double frequency_of_wavelength(double wavelength_m, Constants constants)
{
    return constants == Constants::exact ? exact_frequency_of_wavelength(wavelength_m)
                                         : wavelength_to_frequency(wavelength_m);
}

double energy_ev_of_frequency(double frequency_hz, Constants constants)
{
    return constants == Constants::exact ? exact_energy_ev_of_frequency(frequency_hz)
                                         : frequency_to_energy_ev(frequency_hz);
}

double frequency_of_energy_ev(double energy_ev, Constants constants)
{
    return constants == Constants::exact ? exact_frequency_of_energy_ev(energy_ev)
                                         : energy_ev_to_frequency(energy_ev);
}

}  // namespace tarnwick
