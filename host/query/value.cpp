#include "query/value.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "query/json.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick::host {

namespace {

constexpr char accepted_units[] =
    "accepted units: Hz, m, eV, J, each with an SI prefix from f to Y"
    " (f p n u \xC2\xB5 \xCE\xBC m c d da h k M G T P E Z Y), \xC3\x85 or angstrom, cm-1 (cm^-1, /cm)";

struct Prefix {
    std::string_view symbol;
    int exponent;
};

constexpr Prefix prefixes[] = {
    {"f", -15},  {"p", -12}, {"n", -9}, {"u", -6}, {"\xC2\xB5", -6}, {"\xCE\xBC", -6}, {"m", -3},
    {"c", -2},   {"d", -1},  {"da", 1}, {"h", 2},  {"k", 3},         {"M", 6},         {"G", 9},
    {"T", 12},   {"P", 15},  {"E", 18}, {"Z", 21}, {"Y", 24},
};

struct BaseUnit {
    std::string_view symbol;
    Quantity quantity;
    bool in_joules;
};

constexpr BaseUnit base_units[] = {
    {"Hz", Quantity::frequency, false},
    {"m", Quantity::wavelength, false},
    {"eV", Quantity::energy, false},
    {"J", Quantity::energy, true},
};

// Units that take no prefix: a fixed scale of a base unit.
struct WholeUnit {
    std::string_view symbol;
    Quantity quantity;
    int exponent;
};

constexpr WholeUnit whole_units[] = {
    {"\xC3\x85", Quantity::wavelength, -10},      // U+00C5
    {"\xE2\x84\xAB", Quantity::wavelength, -10},  // U+212B ANGSTROM SIGN
    {"angstrom", Quantity::wavelength, -10},
    {"cm-1", Quantity::wavenumber, 0},
    {"cm^-1", Quantity::wavenumber, 0},
    {"/cm", Quantity::wavenumber, 0},
    {"cm\xE2\x81\xBB\xC2\xB9", Quantity::wavenumber, 0},  // cm with superscript minus one
};

struct UnitMeaning {
    bool known;
    Quantity quantity;
    bool in_joules;
    int exponent;
};

UnitMeaning meaning_of(std::string_view unit)
{
    for (const WholeUnit& whole : whole_units) {
        if (unit == whole.symbol) {
            return {true, whole.quantity, false, whole.exponent};
        }
    }
    for (const BaseUnit& base : base_units) {
        if (unit.size() < base.symbol.size() || !unit.ends_with(base.symbol)) {
            continue;
        }
        const std::string_view prefix = unit.substr(0, unit.size() - base.symbol.size());
        if (prefix.empty()) {
            return {true, base.quantity, base.in_joules, 0};
        }
        for (const Prefix& candidate : prefixes) {
            if (prefix == candidate.symbol) {
                return {true, base.quantity, base.in_joules, candidate.exponent};
            }
        }
    }
    return {false, Quantity::frequency, false, 0};
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view skip_blanks(std::string_view text)
{
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

ValueParse failure(std::string_view text, const std::string& what)
{
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on
    // a chain of + that starts with a short literal.
    std::string message = "'";
    message.append(text);
    message.append("': ");
    message.append(what);
    message.append("; ");
    message.append(accepted_units);
    return {false, {Quantity::frequency, 0.0, false}, message};
}

enum class Scaling { ok, out_of_range };

// number_text times 10^exponent, read as one decimal number, so that "400"
// with nano gives exactly what "400e-9" gives.
Scaling scale_decimal(std::string_view number_text, int exponent, double& value)
{
    if (exponent == 0) {
        return Scaling::ok;
    }
    const std::size_t e = number_text.find_first_of("eE");
    long long written_exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number_text.substr(e + 1);
        if (!digits.empty() && digits.front() == '+') {
            digits.remove_prefix(1);
        }
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), written_exponent);
        if (error != std::errc{} || end != digits.data() + digits.size()) {
            return Scaling::out_of_range;
        }
    }
    const std::string decimal = std::string(number_text.substr(0, e)) + "e" + std::to_string(written_exponent + exponent);
    double scaled = 0.0;
    const auto [end, error] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), scaled);
    if (error != std::errc{} || end != decimal.data() + decimal.size()) {
        return Scaling::out_of_range;
    }
    value = scaled;
    return Scaling::ok;
}

// The conversions under one choice of constants.
struct Physics {
    double (*wavelength_of_frequency)(double);
    double (*frequency_of_wavelength)(double);
    double (*energy_ev_of_frequency)(double);
    double (*frequency_of_energy_ev)(double);
    double (*energy_j_of_frequency)(double);
    double (*energy_ev_of_energy_j)(double);
};

// SI defining values.
constexpr double exact_speed_of_light = 299792458.0;
constexpr double exact_planck_constant = 6.62607015e-34;
constexpr double exact_elementary_charge = 1.602176634e-19;

const Physics reference_physics = {
    frequency_to_wavelength,
    wavelength_to_frequency,
    frequency_to_energy_ev,
    energy_ev_to_frequency,
    [](double f) { return f * PLANCK_CONSTANT; },
    // The library's own step from joules to electronvolts.
    [](double j) { return j * INVERSE_ELEMENTARY_CHARGE; },
};

const Physics exact_physics = {
    [](double f) { return exact_speed_of_light / f; },
    [](double w) { return exact_speed_of_light / w; },
    [](double f) { return f * exact_planck_constant / exact_elementary_charge; },
    [](double e) { return e * exact_elementary_charge / exact_planck_constant; },
    [](double f) { return f * exact_planck_constant; },
    [](double j) { return j / exact_elementary_charge; },
};

bool holds(double low, double high, double value) { return value >= low && value <= high; }

bool positive_finite(double value) { return std::isfinite(value) && value > 0.0; }

}  // namespace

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

std::string_view accepted_units_text() { return accepted_units; }

std::string out_of_range_text(std::string_view query)
{
    std::string text = "'";
    text.append(query);
    text.append("': the value is out of range: one of its conversions overflows or underflows");
    return text;
}

ValueParse parse_value(std::string_view text)
{
    std::string_view rest = skip_blanks(text);
    if (rest.empty()) {
        return failure(text, "no value");
    }
    // from_chars takes no plus sign; a value typed with one means the same.
    if (rest.front() == '+' && rest.size() > 1 && rest[1] != '-' && rest[1] != '+') {
        rest.remove_prefix(1);
    }
    double number = 0.0;
    const auto [number_end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (number_end == rest.data()) {
        return failure(text, "no number at the start");
    }
    if (error == std::errc::result_out_of_range) {
        return failure(text, "the number is out of range");
    }
    if (!positive_finite(number)) {
        return failure(text, "the number must be positive and finite");
    }
    const std::string_view number_text = rest.substr(0, static_cast<std::size_t>(number_end - rest.data()));
    rest = skip_blanks(rest.substr(number_text.size()));

    std::size_t unit_length = 0;
    while (unit_length < rest.size() && !is_blank(rest[unit_length])) {
        ++unit_length;
    }
    const std::string_view unit = rest.substr(0, unit_length);
    if (unit.empty()) {
        return failure(text, "no unit");
    }
    const UnitMeaning meaning = meaning_of(unit);
    if (!meaning.known) {
        return failure(text, "unknown unit '" + std::string(unit) + "' (units are case-sensitive)");
    }
    const std::string_view left_over = skip_blanks(rest.substr(unit_length));
    if (!left_over.empty()) {
        return failure(text, "unexpected '" + std::string(left_over) + "' after the unit");
    }
    if (scale_decimal(number_text, meaning.exponent, number) != Scaling::ok || !positive_finite(number)) {
        return failure(text, "the value is out of range");
    }
    return {true, {meaning.quantity, number, meaning.in_joules}, {}};
}

ValueAnswer answer_value(std::string query, const TypedValue& value, Constants constants)
{
    const Physics& physics = constants == Constants::exact ? exact_physics : reference_physics;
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

    // The rule of the search screens: the range of the quantity that was
    // given, bounds included, in catalogue order.
    for (int index = 0; index < NUM_REGIONS; ++index) {
        const EMRegion& region = em_regions[index];
        bool inside = false;
        switch (value.quantity) {
        case Quantity::frequency:
            inside = holds(region.freq_min, region.freq_max, answer.frequency_hz);
            break;
        case Quantity::wavelength:
        case Quantity::wavenumber:
            inside = holds(region.wavelength_min, region.wavelength_max, answer.wavelength_m);
            break;
        case Quantity::energy:
            inside = holds(region.energy_min, region.energy_max, answer.energy_ev);
            break;
        }
        if (inside) {
            answer.regions.push_back(index);
        }
    }
    return answer;
}

namespace {

struct Scientific {
    std::string digits;  // four significant digits, no point
    int exponent;
    std::string text;  // d.ddde+XX
};

Scientific four_digits(double value)
{
    char buffer[40];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 3);
    Scientific result{{}, 0, error == std::errc{} ? std::string(buffer, end) : std::string("0")};
    const std::size_t e = result.text.find('e');
    if (e == std::string::npos || e < 5) {
        return result;
    }
    result.digits = result.text.substr(0, 1) + result.text.substr(2, 3);
    const char* exponent_start = result.text.data() + e + 1;
    if (*exponent_start == '+') {
        ++exponent_start;
    }
    std::from_chars(exponent_start, result.text.data() + result.text.size(), result.exponent);
    return result;
}

// digits with the decimal point after `whole` of them (1 to 3).
std::string with_point(const std::string& digits, int whole)
{
    return digits.substr(0, static_cast<std::size_t>(whole)) + "." + digits.substr(static_cast<std::size_t>(whole));
}

std::string prefix_symbol(int exponent)
{
    switch (exponent) {
    case -15: return "f";
    case -12: return "p";
    case -9: return "n";
    case -6: return "u";
    case -3: return "m";
    case 3: return "k";
    case 6: return "M";
    case 9: return "G";
    case 12: return "T";
    case 15: return "P";
    case 18: return "E";
    case 21: return "Z";
    case 24: return "Y";
    default: return "";
    }
}

// Four significant digits under the SI prefix that puts them between 1 and
// 999 ("500.0 nm", "2.481 eV"); in scientific form beyond f and Y.
std::string with_prefix(double value, const char* unit)
{
    const Scientific s = four_digits(value);
    if (s.digits.empty()) {
        return s.text + " " + unit;
    }
    const int group = (s.exponent >= 0 ? s.exponent : s.exponent - 2) / 3 * 3;
    if (group < -15 || group > 24) {
        return s.text + " " + unit;
    }
    return with_point(s.digits, s.exponent - group + 1) + " " + prefix_symbol(group) + unit;
}

std::string scientific(double value, const char* unit) { return four_digits(value).text + " " + unit; }

// Four significant digits without an exponent while that stays short.
std::string plain(double value, const char* unit)
{
    const Scientific s = four_digits(value);
    if (s.digits.empty() || s.exponent < -3 || s.exponent > 5) {
        return s.text + " " + unit;
    }
    std::string text;
    if (s.exponent < 0) {
        text = "0." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
    } else if (s.exponent < 3) {
        text = with_point(s.digits, s.exponent + 1);
    } else {
        text = s.digits + std::string(static_cast<std::size_t>(s.exponent - 3), '0');
    }
    return text + " " + unit;
}

// "500.0 nm (5.000e-07 m)"; the scientific form once where it is the only one.
std::string both_forms(double value, const char* unit)
{
    const std::string prefixed = with_prefix(value, unit);
    const std::string base = scientific(value, unit);
    return prefixed == base ? base : prefixed + " (" + base + ")";
}

const char* range_name(Quantity quantity)
{
    switch (quantity) {
    case Quantity::frequency:
        return "frequency";
    case Quantity::wavelength:
    case Quantity::wavenumber:
        return "wavelength";
    case Quantity::energy:
        return "energy";
    }
    return "frequency";
}

}  // namespace

std::string value_answer_text(const ValueAnswer& answer)
{
    const char* article = answer.quantity == Quantity::energy ? "an" : "a";
    std::string out;
    out += "Value:          " + answer.query + ", " + article + " " + quantity_name(answer.quantity) + "\n";
    out += "Wavelength:     " + both_forms(answer.wavelength_m, "m") + "\n";
    out += "Frequency:      " + both_forms(answer.frequency_hz, "Hz") + "\n";
    out += "Photon energy:  " + with_prefix(answer.energy_ev, "eV") + " (" + scientific(answer.energy_j, "J") + ")\n";
    out += "Wavenumber:     " + plain(answer.wavenumber_per_cm, "cm-1") + "\n";
    out += answer.constants == Constants::exact
               ? "Constants:      exact SI values: c = 299792458 m/s, h = 6.62607015e-34 J*s, e = 1.602176634e-19 C\n"
               : "Constants:      the guide's reference values: c = 3.0e8 m/s, h = 6.62607e-34 J*s, e = 1.602e-19 C\n";
    if (answer.regions.empty()) {
        out += std::string("Region:         none; no region's ") + range_name(answer.quantity) + " range holds it\n";
    }
    for (const int index : answer.regions) {
        std::string label = "Region " + std::to_string(index + 1) + ":";
        label.resize(16, ' ');
        out += label + em_regions[index].name + "\n";
    }
    return out;
}

std::string value_answer_json(const ValueAnswer& answer)
{
    std::string out = "{";
    append_json_key(out, "query");
    append_json_string(out, answer.query);
    out += ", ";
    append_json_key(out, "quantity");
    append_json_string(out, quantity_name(answer.quantity));
    out += ", ";
    append_json_key(out, "constants");
    append_json_string(out, constants_name(answer.constants));
    const struct {
        const char* key;
        double value;
    } figures[] = {
        {"wavelength_m", answer.wavelength_m}, {"frequency_hz", answer.frequency_hz},
        {"energy_ev", answer.energy_ev},       {"energy_j", answer.energy_j},
        {"wavenumber_per_cm", answer.wavenumber_per_cm},
    };
    for (const auto& figure : figures) {
        out += ", ";
        append_json_key(out, figure.key);
        append_json_number(out, figure.value);
    }
    out += ", ";
    append_json_key(out, "regions");
    out += "[";
    for (std::size_t i = 0; i < answer.regions.size(); ++i) {
        const int index = answer.regions[i];
        out += i == 0 ? "{" : ", {";
        append_json_key(out, "number");
        out += std::to_string(index + 1);
        out += ", ";
        append_json_key(out, "name");
        append_json_string(out, em_regions[index].name);
        out += "}";
    }
    out += "]}\n";
    return out;
}

}  // namespace tarnwick::host
