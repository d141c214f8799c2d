#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "catalogue/catalogue.h"
#include "catalogue/physics.h"
#include "tarnwick/value.h"
#include "text/json.h"
#include "text/double_chars.h"

namespace tarnwick {

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// value times 10^exponent; a division by an exact power where the exponent
// is negative, so that 500 nm is the double nearest to 5e-7.
double scaled(double value, int exponent)
{
    if (exponent >= 0) {
        return value * powers_of_ten[exponent];
    }
    return value / powers_of_ten[-exponent];
}

// The frequency of a value in its base unit.
double frequency_of(const Unit& unit, double base_value, const Physics& physics)
{
    switch (unit.quantity) {
    case Quantity::frequency:
        return base_value;
    case Quantity::wavelength:
        return physics.frequency_of_wavelength(base_value);
    case Quantity::wavenumber:
        return physics.frequency_of_wavelength(0.01 / base_value);
    case Quantity::energy:
        return physics.frequency_of_energy_ev(unit.in_joules ? physics.energy_ev_of_energy_j(base_value) : base_value);
    }
    return not_a_number;
}

// A frequency as a value in the base unit of `unit`.
double base_value_of(const Unit& unit, double frequency_hz, const Physics& physics)
{
    switch (unit.quantity) {
    case Quantity::frequency:
        return frequency_hz;
    case Quantity::wavelength:
        return physics.wavelength_of_frequency(frequency_hz);
    case Quantity::wavenumber:
        return 0.01 / physics.wavelength_of_frequency(frequency_hz);
    case Quantity::energy:
        return unit.in_joules ? physics.energy_j_of_frequency(frequency_hz) : physics.energy_ev_of_frequency(frequency_hz);
    }
    return not_a_number;
}

bool valid_exponent(const Unit& unit) { return unit.exponent >= -24 && unit.exponent <= 24; }


}  // namespace

double convert(double value, const Unit& from, const Unit& to, Constants constants)
{
    if (!positive_finite(value) || !valid_exponent(from) || !valid_exponent(to)) {
        return not_a_number;
    }
    const double base = scaled(value, from.exponent);
    double result = 0.0;
    if (from.quantity == to.quantity && from.in_joules == to.in_joules) {
        result = base;
    } else {
        const Physics& physics = physics_of(constants);
        result = base_value_of(to, frequency_of(from, base, physics), physics);
    }
    result = scaled(result, -to.exponent);
    return positive_finite(result) ? result : not_a_number;
}

const char* quantity_name(Quantity quantity)
{
    switch (quantity) {
    case Quantity::frequency:
        return "frequency";
    case Quantity::wavelength:
        return "wavelength";
    case Quantity::energy:
        return "energy";
    case Quantity::wavenumber:
        return "wavenumber";
    }
    return "frequency";
}

const char* constants_name(Constants constants) { return constants == Constants::exact ? "exact" : "reference"; }

std::string out_of_range_text(std::string_view query)
{
    std::string text = "'";
    text.append(query);
    text.append("': the value is out of range: one of its conversions overflows or underflows");
    return text;
}

ValueAnswer answer_value(std::string query, const TypedValue& value, Constants constants)
{
    const Physics& physics = physics_of(constants);
    ValueAnswer answer{std::move(query), value.quantity, constants, 0.0, 0.0, 0.0, 0.0, 0.0, {}, false};
    const double magnitude = value.magnitude;
    switch (value.quantity) {
    case Quantity::frequency:
        answer.frequency_hz = magnitude;
        answer.wavelength_m = physics.wavelength_of_frequency(magnitude);
        answer.energy_ev = physics.energy_ev_of_frequency(magnitude);
        answer.energy_j = physics.energy_j_of_frequency(magnitude);
        answer.wavenumber_per_cm = 0.01 / answer.wavelength_m;
        break;
    case Quantity::wavelength:
    case Quantity::wavenumber:
        if (value.quantity == Quantity::wavelength) {
            answer.wavelength_m = magnitude;
            answer.wavenumber_per_cm = 0.01 / magnitude;
        } else {
            answer.wavenumber_per_cm = magnitude;
            answer.wavelength_m = 0.01 / magnitude;
        }
        answer.frequency_hz = physics.frequency_of_wavelength(answer.wavelength_m);
        answer.energy_ev = physics.energy_ev_of_frequency(answer.frequency_hz);
        answer.energy_j = physics.energy_j_of_frequency(answer.frequency_hz);
        break;
    case Quantity::energy:
        if (value.in_joules) {
            answer.energy_j = magnitude;
            answer.energy_ev = physics.energy_ev_of_energy_j(magnitude);
            answer.frequency_hz = physics.frequency_of_energy_ev(answer.energy_ev);
        } else {
            answer.energy_ev = magnitude;
            answer.frequency_hz = physics.frequency_of_energy_ev(magnitude);
            answer.energy_j = physics.energy_j_of_frequency(answer.frequency_hz);
        }
        answer.wavelength_m = physics.wavelength_of_frequency(answer.frequency_hz);
        answer.wavenumber_per_cm = 0.01 / answer.wavelength_m;
        break;
    }
    answer.representable = positive_finite(answer.wavelength_m) && positive_finite(answer.frequency_hz) &&
                           positive_finite(answer.energy_ev) && positive_finite(answer.energy_j) &&
                           positive_finite(answer.wavenumber_per_cm);

    // One rule whatever the unit: the regions whose frequency range holds
    // the value's frequency, bounds included, as the chart places them. The
    // stored wavelength and energy ranges of some regions do not follow from
    // their frequencies, so a rule per quantity would answer one photon
    // differently by the unit it was typed in.
    for (int index = 0; index < NUM_REGIONS; ++index) {
        if (holds_frequency(em_regions[index], answer.frequency_hz)) {
            answer.regions.push_back(index);
        }
    }
    return answer;
}

double answer_in_unit(const ValueAnswer& answer, const Unit& unit)
{
    if (!answer.representable || !valid_exponent(unit)) {
        return not_a_number;
    }
    double base = answer.frequency_hz;
    switch (unit.quantity) {
    case Quantity::frequency:
        break;
    case Quantity::wavelength:
        base = answer.wavelength_m;
        break;
    case Quantity::wavenumber:
        base = answer.wavenumber_per_cm;
        break;
    case Quantity::energy:
        base = unit.in_joules ? answer.energy_j : answer.energy_ev;
        break;
    }
    if (unit.exponent == 0) {
        return base;
    }
    // The figure's shortest decimal digits with the decimal point moved, so
    // that 5e-07 m is 500 nm, not the nearest double to 5e-07 / 1e-09.
    const std::string digits = shortest_number(base);
    const std::size_t e = digits.find('e');
    int exponent = 0;
    if (e != std::string::npos) {
        const char* start = digits.data() + e + 1;
        start += *start == '+' ? 1 : 0;
        std::from_chars(start, digits.data() + digits.size(), exponent);
    }
    const std::string shifted = digits.substr(0, e) + "e" + std::to_string(exponent - unit.exponent);
    double value = not_a_number;
    const auto [end, error] = from_chars_double(shifted.data(), shifted.data() + shifted.size(), value);
    if (error != std::errc{} || end != shifted.data() + shifted.size() || !positive_finite(value)) {
        return not_a_number;
    }
    return value;
}

}  // namespace tarnwick
