// SPDX-License-Identifier: MIT
// A band's bounds for a person: "300 MHz to 3 GHz". Built from the shortest
// decimal digits of each bound, moved by the unit's power of ten, so that
// the text is the standard's figure and the same on every platform.
#include <charconv>
#include <cstddef>
#include <string>

#include "tarnwick/bands.h"
#include "text/json.h"
#include "text/si_prefix.h"

namespace tarnwick {

namespace {

// value = 0.d1 d2 d3 ... x 10^(exponent + 1), i.e. d1.d2d3... x 10^exponent.
struct Digits {
    std::string digits;
    int exponent;
};

Digits digits_of(double value)
{
    const std::string text = shortest_number(value);
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    int written_exponent = 0;
    if (e != std::string::npos) {
        const char* start = text.data() + e + 1;
        start += *start == '+' ? 1 : 0;
        std::from_chars(start, text.data() + text.size(), written_exponent);
    }
    const std::size_t point = mantissa.find('.');
    std::string digits = mantissa;
    int integer_digits = static_cast<int>(mantissa.size());
    if (point != std::string::npos) {
        digits.erase(point, 1);
        integer_digits = static_cast<int>(point);
    }
    // Leading zeros ("0.78") move the exponent down; trailing ones ("3000") are kept as the exponent.
    std::size_t leading = 0;
    while (leading + 1 < digits.size() && digits[leading] == '0') {
        ++leading;
    }
    digits.erase(0, leading);
    integer_digits -= static_cast<int>(leading);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return {digits, written_exponent + integer_digits - 1};
}

// The band tables' units go no higher than E.
constexpr int largest_band_prefix_exponent = 18;

const char* prefix_of(int group)
{
    return group > largest_band_prefix_exponent ? nullptr : si_prefix(group);
}

struct Figure {
    std::string number;
    std::string unit;
};

// The bound under the prefix that puts its figure between 1 and 999;
// nanometres stay nanometres up to 9999 nm, as optics writes them
// ("1260 to 1360 nm").
Figure figure_of(double value, int unit_exponent, std::string_view base_symbol)
{
    const Digits d = digits_of(value);
    const int exponent = d.exponent + unit_exponent;
    const bool nanometres = base_symbol == "m" && unit_exponent == -9 && d.exponent >= 0 && d.exponent <= 3;
    const int group = nanometres ? -9 : (exponent >= 0 ? exponent : exponent - 2) / 3 * 3;
    const char* prefix = prefix_of(group);
    if (prefix == nullptr) {
        std::string number = d.digits.substr(0, 1);
        if (d.digits.size() > 1) {
            number += "." + d.digits.substr(1);
        }
        return {number + "e" + std::to_string(exponent), std::string(base_symbol)};
    }
    const std::size_t whole = static_cast<std::size_t>(exponent - group + 1);
    std::string number = d.digits;
    if (number.size() <= whole) {
        number.append(whole - number.size(), '0');
    } else {
        number.insert(whole, ".");
    }
    return {number, std::string(prefix) + std::string(base_symbol)};
}

}  // namespace

std::string band_bounds_text(const Band& band)
{
    // The tables' units are a base symbol after at most one prefix letter.
    const bool frequency = band_system_info(band.system).quantity == Quantity::frequency;
    const std::string_view base_symbol = frequency ? "Hz" : "m";
    const std::string_view prefix = band.unit.substr(0, band.unit.size() - base_symbol.size());
    int unit_exponent = 0;
    for (int group = smallest_si_prefix_exponent; group <= largest_band_prefix_exponent; group += 3) {
        if (prefix_of(group) != nullptr && prefix == prefix_of(group)) {
            unit_exponent = group;
        }
    }
    const Figure low = figure_of(band.low, unit_exponent, base_symbol);
    const Figure high = figure_of(band.high, unit_exponent, base_symbol);
    if (low.unit == high.unit) {
        return low.number + " to " + high.number + " " + high.unit;
    }
    return low.number + " " + low.unit + " to " + high.number + " " + high.unit;
}

}  // namespace tarnwick
