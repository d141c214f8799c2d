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
    // Every figure above positive and finite: false for a value so far out
    // that a conversion overflows or underflows.
    bool representable;
};

ValueAnswer answer_value(std::string query, const TypedValue& value, Constants constants);

// The error for a query whose answer is not representable, without the
// program name: the same for every option that takes a value.
std::string out_of_range_text(std::string_view query);

// "frequency", "wavelength", "energy", "wavenumber"; "reference", "exact".
const char* quantity_name(Quantity quantity);
const char* constants_name(Constants constants);

// The list of units that every parse error ends with.
std::string_view accepted_units_text();

// The answer for a person: each figure under a readable prefix and in its
// base unit, the constants used, and one line per region (or one saying
// that none holds the value).
std::string value_answer_text(const ValueAnswer& answer);
// The answer as one JSON object on one line, with a line end.
std::string value_answer_json(const ValueAnswer& answer);

}  // namespace tarnwick::host

#endif
