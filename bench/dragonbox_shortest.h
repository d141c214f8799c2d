// SPDX-License-Identifier: MIT
// The shortest text of a double by Dragonbox (fmt's, from Debian's
// libfmt-dev, as a header alone) with the digits and the form written here
// as <charconv> writes them, to measure it beside std::to_chars. Whole
// numbers from 2^53 up in fixed form, where the exact digits differ from
// the shortest ones, go to std::to_chars.
#ifndef TARNWICK_BENCH_DRAGONBOX_SHORTEST_H
#define TARNWICK_BENCH_DRAGONBOX_SHORTEST_H

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fmt/format.h>

namespace tarnwick::bench {

inline void write_digits(char* out, std::uint64_t v, int count)
{
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char* p = out + count;
    while (v >= 100) {
        const auto i = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        p -= 2;
        p[0] = pairs[i];
        p[1] = pairs[i + 1];
    }
    if (v >= 10) {
        p -= 2;
        p[0] = pairs[v * 2];
        p[1] = pairs[v * 2 + 1];
    } else {
        *--p = static_cast<char>('0' + v);
    }
}

inline int digit_count(std::uint64_t v)
{
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

inline std::to_chars_result dragonbox_shortest(char* first, char* last, double value)
{
    if (!std::isfinite(value) || value == 0.0) {
        return std::to_chars(first, last, value);
    }
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    const int count = digit_count(decimal.significand);
    const int exponent = decimal.exponent;  // value = digits * 10^exponent
    const int scientific_exponent = exponent + count - 1;
    const int magnitude = scientific_exponent < 0 ? -scientific_exponent : scientific_exponent;
    const auto scientific_size = static_cast<std::size_t>(count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2));
    std::size_t fixed_size = 0;
    if (exponent >= 0) {
        fixed_size = static_cast<std::size_t>(count + exponent);
    } else if (count + exponent > 0) {
        fixed_size = static_cast<std::size_t>(count + 1);
    } else {
        fixed_size = static_cast<std::size_t>(2 - exponent);
    }
    const bool fixed = fixed_size <= scientific_size;  // the tie goes to fixed
    if (fixed && exponent >= 0 && std::fabs(value) >= 9007199254740992.0) {
        return std::to_chars(first, last, value);
    }
    const std::size_t sign = std::signbit(value) ? 1 : 0;
    if (static_cast<std::size_t>(last - first) < sign + (fixed ? fixed_size : scientific_size)) {
        return {last, std::errc::value_too_large};
    }
    char* p = first;
    if (sign != 0) {
        *p++ = '-';
    }
    char digits[20];
    write_digits(digits, decimal.significand, count);
    if (!fixed) {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            std::memcpy(p, digits + 1, static_cast<std::size_t>(count - 1));
            p += count - 1;
        }
        *p++ = 'e';
        *p++ = scientific_exponent < 0 ? '-' : '+';
        if (magnitude >= 100) {
            *p++ = static_cast<char>('0' + magnitude / 100);
        }
        *p++ = static_cast<char>('0' + magnitude / 10 % 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
        return {p, std::errc{}};
    }
    if (exponent >= 0) {
        std::memcpy(p, digits, static_cast<std::size_t>(count));
        p += count;
        std::memset(p, '0', static_cast<std::size_t>(exponent));
        p += exponent;
    } else if (count + exponent > 0) {
        const int whole = count + exponent;
        std::memcpy(p, digits, static_cast<std::size_t>(whole));
        p += whole;
        *p++ = '.';
        std::memcpy(p, digits + whole, static_cast<std::size_t>(count - whole));
        p += count - whole;
    } else {
        *p++ = '0';
        *p++ = '.';
        std::memset(p, '0', static_cast<std::size_t>(-(count + exponent)));
        p += -(count + exponent);
        std::memcpy(p, digits, static_cast<std::size_t>(count));
        p += count;
    }
    return {p, std::errc{}};
}

}  // namespace tarnwick::bench

#endif
