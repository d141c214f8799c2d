// SPDX-License-Identifier: MIT
#include "text/number_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include "text/double_chars.h"

namespace tarnwick {

namespace {

void set_text(NumberText& number, std::string_view text)
{
    std::memcpy(number.chars, text.data(), text.size());
    number.size = text.size();
    number.chars[number.size] = '\0';
}

constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int largest_exact_power = 22;

// value * 10^shift with at most two roundings, for |shift| up to twice the
// largest exact power.
bool scaled_by_power_of_ten(double value, int shift, double& scaled)
{
    if (shift > 2 * largest_exact_power || shift < -2 * largest_exact_power) {
        return false;
    }
    scaled = value;
    while (shift != 0) {
        const int step = std::clamp(shift, -largest_exact_power, largest_exact_power);
        scaled = step > 0 ? scaled * powers_of_ten[step] : scaled / powers_of_ten[-step];
        shift -= step;
    }
    return true;
}

// "%.<precision>f" of a non-negative value below 10^6 from the value
// scaled by the exact 10^precision, where the one rounding (it leaves the
// scaled value, below 1e12, within 1.2e-4 of the exact one) cannot change
// the nearest integer: farther than 1e-3 from a half. False, with nothing
// written, where the exact conversion has to decide.
bool quick_fixed(double value, int precision, char* out, std::size_t& size)
{
    if (!(value >= 0) || value >= 1e6) {
        return false;
    }
    const double scaled = value * powers_of_ten[precision];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-3) {
        return false;
    }
    auto number = static_cast<std::uint64_t>(fraction > 0.5 ? whole + 1 : whole);
    char digit_text[24];
    std::size_t count = 0;
    do {
        digit_text[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count < static_cast<std::size_t>(precision) + 1) {
        digit_text[count++] = '0';
    }
    std::size_t at = 0;
    for (std::size_t i = count; i > static_cast<std::size_t>(precision); --i) {
        out[at++] = digit_text[i - 1];
    }
    if (precision > 0) {
        out[at++] = '.';
        for (std::size_t i = static_cast<std::size_t>(precision); i > 0; --i) {
            out[at++] = digit_text[i - 1];
        }
    }
    size = at;
    return true;
}

// "%.<precision>e" of a positive normal value from the value scaled to
// precision + 1 integer digits by at most two exact powers of ten: two
// roundings leave the scaled value within 3e-9 of the exact one (it is
// below 1e7), so where it is farther than 1e-6 from a half, the nearest
// integer is that of the exact value. False, with nothing written, where
// the exact conversion has to decide (a tie or nearly one, a value far
// from 1, an estimate of the exponent that missed).
bool quick_scientific(double value, int precision, char* out, std::size_t& size)
{
    if (!(value >= DBL_MIN) || value > DBL_MAX) {
        return false;
    }
    // The decimal exponent from the binary one: this or one more.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int binary_exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    int exponent = static_cast<int>(std::floor(binary_exponent * 0.30102999566398120));
    double scaled = 0;
    if (!scaled_by_power_of_ten(value, precision - exponent, scaled)) {
        return false;
    }
    if (scaled >= powers_of_ten[precision + 1]) {
        ++exponent;
        if (!scaled_by_power_of_ten(value, precision - exponent, scaled)) {
            return false;
        }
    }
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-6) {
        return false;
    }
    double digits = fraction > 0.5 ? whole + 1 : whole;
    if (digits < powers_of_ten[precision] || scaled >= powers_of_ten[precision + 1]) {
        return false;
    }
    if (digits == powers_of_ten[precision + 1]) {
        // Rounded up into the next power of ten.
        digits = powers_of_ten[precision];
        ++exponent;
    }
    auto number = static_cast<std::uint32_t>(digits);
    char digit_text[8];
    for (int i = precision; i >= 0; --i) {
        digit_text[i] = static_cast<char>('0' + number % 10);
        number /= 10;
    }
    std::size_t at = 0;
    out[at++] = digit_text[0];
    if (precision > 0) {
        out[at++] = '.';
        std::memcpy(out + at, digit_text + 1, static_cast<std::size_t>(precision));
        at += static_cast<std::size_t>(precision);
    }
    out[at++] = 'e';
    out[at++] = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100) {
        out[at++] = static_cast<char>('0' + magnitude / 100);
    }
    out[at++] = static_cast<char>('0' + magnitude / 10 % 10);
    out[at++] = static_cast<char>('0' + magnitude % 10);
    size = at;
    return true;
}

// Infinities and NaNs are spelt here, not by the conversion, so that a NaN
// shows its sign as glibc's printf shows it.
// One NumberText returned from every path, so that it is built in the
// caller's place and never copied.
NumberText floating_text(double value, std::chars_format format, int precision)
{
    NumberText number;
    if (std::isnan(value)) {
        set_text(number, std::signbit(value) ? "-nan" : "nan");
        return number;
    }
    if (std::isinf(value)) {
        set_text(number, value < 0 ? "-inf" : "inf");
        return number;
    }
    precision = std::clamp(precision, 0, max_number_precision);
    {
        // The sign of a negative value (or of -0) first, then its magnitude.
        const bool negative = std::signbit(value);
        number.chars[0] = '-';
        std::size_t size = 0;
        const double magnitude = negative ? -value : value;
        char* const out = number.chars + (negative ? 1 : 0);
        if (format == std::chars_format::scientific ? quick_scientific(magnitude, precision, out, size)
                                                    : quick_fixed(magnitude, precision, out, size)) {
            number.size = size + (negative ? 1 : 0);
            number.chars[number.size] = '\0';
            return number;
        }
    }
    // The capacity holds every finite double in either notation, so the
    // conversion cannot run out of room.
    const auto result = to_chars_precision(number.chars, number.chars + number_text_capacity - 1, value, format, precision);
    number.size = static_cast<std::size_t>(result.ptr - number.chars);
    number.chars[number.size] = '\0';
    return number;
}

}  // namespace

NumberText scientific_text(double value, int precision)
{
    return floating_text(value, std::chars_format::scientific, precision);
}

NumberText fixed_text(double value, int precision)
{
    return floating_text(value, std::chars_format::fixed, precision);
}

NumberText integer_text(int value)
{
    NumberText number;
    const auto result = std::to_chars(number.chars, number.chars + number_text_capacity - 1, value);
    number.size = static_cast<std::size_t>(result.ptr - number.chars);
    number.chars[number.size] = '\0';
    return number;
}

void format_cell(char* cell, std::size_t cell_size, std::string_view number, std::string_view unit)
{
    if (cell_size == 0) {
        return;
    }
    const std::size_t room = cell_size - 1;
    const std::size_t number_size = std::min(number.size(), room);
    const std::size_t unit_size = std::min(unit.size(), room - number_size);
    if (number_size > 0) {
        std::memcpy(cell, number.data(), number_size);
    }
    if (unit_size > 0) {
        std::memcpy(cell + number_size, unit.data(), unit_size);
    }
    cell[number_size + unit_size] = '\0';
}

}  // namespace tarnwick
