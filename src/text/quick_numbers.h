// SPDX-License-Identifier: MIT
// The quick routes of "%.<precision>e" and "%.<precision>f" for a
// non-negative finite value: exactly the C conversions' text wherever they
// return true, and false, with nothing written, where the exact conversion
// has to decide. Constant expressions, so that a text made of the
// catalogue's constants alone can be made when compiled by the same route
// as at run time (text/number_text.h uses them for every number).
#ifndef TARNWICK_TEXT_QUICK_NUMBERS_H
#define TARNWICK_TEXT_QUICK_NUMBERS_H

#include <cfloat>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "text/decimal_tables.h"

namespace tarnwick::quick_numbers {

constexpr double magnitude_of(double value) { return value < 0 ? -value : value; }

// value * 10^shift with at most two roundings, for |shift| up to twice the
// largest exact power.
constexpr bool scaled_by_power_of_ten(double value, int shift, double& scaled)
{
    if (shift > 2 * largest_exact_power_of_ten || shift < -2 * largest_exact_power_of_ten) {
        return false;
    }
    if (shift > largest_exact_power_of_ten) {
        value *= exact_powers_of_ten[largest_exact_power_of_ten];
        shift -= largest_exact_power_of_ten;
    } else if (shift < -largest_exact_power_of_ten) {
        value /= exact_powers_of_ten[largest_exact_power_of_ten];
        shift += largest_exact_power_of_ten;
    }
    scaled = shift >= 0 ? value * exact_powers_of_ten[shift] : value / exact_powers_of_ten[-shift];
    return true;
}

// Writes the last count decimal digits of number, with leading zeros,
// ending just before end; returns the digits before them (number / 10^count).
template <typename Unsigned>
constexpr Unsigned put_digits(char* end, Unsigned number, int count)
{
    for (; count >= 2; count -= 2) {
        end -= 2;
        const std::size_t pair = 2 * static_cast<std::size_t>(number % 100);
        end[0] = digit_pairs[pair];
        end[1] = digit_pairs[pair + 1];
        number /= 100;
    }
    if (count > 0) {
        *--end = static_cast<char>('0' + number % 10);
        number /= 10;
    }
    return number;
}

// "%.<precision>f" of a non-negative value below 10^6 from the value
// scaled by the exact 10^precision, where the one rounding (it leaves the
// scaled value, below 1e12, within 1.2e-4 of the exact one) cannot change
// the nearest integer: farther than 1e-3 from a half. False, with nothing
// written, where the exact conversion has to decide.
template <typename Precision>
constexpr bool quick_fixed(double value, Precision precision_given, char* out, std::size_t& size)
{
    const int precision = precision_given;
    if (!(value >= 0) || value >= 1e6) {
        return false;
    }
    const double scaled = value * exact_powers_of_ten[precision];
    // Below 1e12: the conversion to an integer is the floor (a signed one,
    // which the processor converts in one instruction).
    const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled));
    const double fraction = scaled - static_cast<double>(static_cast<std::int64_t>(whole));
    if (magnitude_of(fraction - 0.5) < 1e-3) {
        return false;
    }
    const std::uint64_t number = fraction > 0.5 ? whole + 1 : whole;
    // A division by a constant where the precision is one.
    const auto unit = static_cast<std::uint64_t>(exact_powers_of_ten[precision]);
    const std::uint64_t integer_part = number / unit;
    int integer_digits = 1;
    for (std::uint64_t rest = integer_part; rest >= 10; rest /= 10) {
        ++integer_digits;
    }
    put_digits(out + integer_digits, integer_part, integer_digits);
    std::size_t at = static_cast<std::size_t>(integer_digits);
    if (precision > 0) {
        out[at++] = '.';
        at += static_cast<std::size_t>(precision);
        put_digits(out + at, number - integer_part * unit, precision);
    }
    size = at;
    return true;
}

// "%.<precision>e" of a positive normal value from the value scaled by at
// most two exact powers of ten to precision + 1 or precision + 2 integer
// digits (the decimal exponent estimated from the binary one is the right
// one or one less). The two roundings leave the scaled value, below
// 2 * 10^(precision + 1) <= 2e7, within 5e-9 of the exact one, so where it
// is farther than 1e-6 from a half of the last digit kept, the rounding is
// that of the exact value. False, with nothing written, where the exact
// conversion has to decide (a tie or nearly one, a value far from 1, a
// scaled value that two roundings took below 10^precision).
template <typename Precision>
constexpr bool quick_scientific(double value, Precision precision_given, char* out, std::size_t& size)
{
    const int precision = precision_given;
    if (!(value >= DBL_MIN) || value > DBL_MAX) {
        return false;
    }
    // The builtin, which every compiler here has where not every standard
    // library has std::bit_cast yet.
    const auto bits = __builtin_bit_cast(std::uint64_t, value);
    const int binary_exponent = static_cast<int>(bits >> 52) - 1023;
    // floor(binary_exponent * log10(2)) for every normal binary exponent:
    // 78913 / 2^18 is log10(2) close enough over -1022 to 1023.
    int exponent = (binary_exponent * 78913) >> 18;
    double scaled = 0;
    if (!scaled_by_power_of_ten(value, precision - exponent, scaled)) {
        return false;
    }
    // Below 2e7: the conversion to an integer is the floor.
    const auto whole = static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled));
    const auto lowest = static_cast<std::uint32_t>(exact_powers_of_ten[precision]);
    if (whole < lowest) {
        return false;
    }
    // One digit more than kept when the estimate was one short: the last
    // one goes into the rounding. Both subtractions are exact.
    const bool digit_more = whole >= 10 * lowest;
    const std::uint32_t kept = digit_more ? whole / 10 : whole;
    const double rest = scaled - static_cast<double>(static_cast<std::int32_t>(digit_more ? kept * 10 : kept));
    const double half = digit_more ? 5.0 : 0.5;
    if (magnitude_of(rest - half) < 1e-6) {
        return false;
    }
    exponent += digit_more ? 1 : 0;
    std::uint32_t digits = rest > half ? kept + 1 : kept;
    if (digits == 10 * lowest) {
        // Rounded up into the next power of ten.
        digits = lowest;
        ++exponent;
    }
    std::size_t at = 1;
    if (precision > 0) {
        out[1] = '.';
        at = static_cast<std::size_t>(precision) + 2;
        digits = put_digits(out + at, digits, precision);
    }
    out[0] = static_cast<char>('0' + digits);
    out[at++] = 'e';
    out[at++] = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100) {
        out[at++] = static_cast<char>('0' + magnitude / 100);
    }
    const auto pair = static_cast<std::size_t>(2 * (magnitude % 100));
    out[at] = digit_pairs[pair];
    out[at + 1] = digit_pairs[pair + 1];
    size = at + 2;
    return true;
}

template <std::chars_format format, typename Precision>
constexpr bool quick_text_at(double magnitude, Precision precision, char* out, std::size_t& size)
{
    if constexpr (format == std::chars_format::scientific) {
        return quick_scientific(magnitude, precision, out, size);
    } else {
        return quick_fixed(magnitude, precision, out, size);
    }
}

// The quick routes with the precision known when compiled for the two that
// the reports and screens print, so that their digit loops unroll and their
// powers are constants.
template <std::chars_format format>
constexpr bool quick_text(double magnitude, int precision, char* out, std::size_t& size)
{
    switch (precision) {
    case 2:
        return quick_text_at<format>(magnitude, std::integral_constant<int, 2>{}, out, size);
    case 3:
        return quick_text_at<format>(magnitude, std::integral_constant<int, 3>{}, out, size);
    default:
        return quick_text_at<format>(magnitude, precision, out, size);
    }
}

}  // namespace tarnwick::quick_numbers

#endif
