// A physical value typed with its unit ("500nm", "13.6 eV", "2.4 GHz"), and
// the one-step answer built from it: the value in every quantity, and the
// regions whose range of the given quantity holds it.
#ifndef TARNWICK_HOST_QUERY_VALUE_H
#define TARNWICK_HOST_QUERY_VALUE_H

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::host {

enum class Quantity { frequency, wavelength, energy, wavenumber };

// reference: the library's constants and conversions, so that answers agree
// with the reports and screens; exact: the SI defining values.
enum class Constants { reference, exact };

struct TypedValue {
    Quantity quantity;
    // In the quantity's base unit: Hz, m, eV (a value typed in J is kept in
    // joules here: see in_joules) or cm^-1.
    double magnitude;
    bool in_joules;
};

struct ValueParse {
    bool ok;
    TypedValue value;
    std::string error;  // when !ok: what was wrong, with the accepted units
};

// text is one argument, or two joined by one blank ("500 nm").
ValueParse parse_value(std::string_view text);

struct ValueAnswer {
    std::string query;  // as typed
    Quantity quantity;
    Constants constants;
    double wavelength_m;
    double frequency_hz;
    double energy_ev;
    double energy_j;
    double wavenumber_per_cm;
    std::vector<int> regions;  // indices 0..9, catalogue order
};

ValueAnswer answer_value(std::string query, const TypedValue& value, Constants constants);

}  // namespace tarnwick::host

#endif
