// SPDX-License-Identifier: MIT
// Numbers as the SVG chart's attributes show them: a coordinate to two
// decimals and a gradient stop to four, without trailing zeros or a bare
// point. The figure is rounded exactly, as the fixed notation of
// std::to_chars rounds it, from the double's own bits scaled to a whole
// number of hundredths (or ten-thousandths), so that no digits are generated
// and no string is made. The shortest text of a constant can be made when
// compiled (put_shortest_constant), for text made of constants alone.
#ifndef TARNWICK_TEXT_TRIMMED_NUMBERS_H
#define TARNWICK_TEXT_TRIMMED_NUMBERS_H

#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "text/decimal_tables.h"
#include "text/double_chars.h"

namespace tarnwick {

// Room for the longest text put_trimmed_fixed writes.
inline constexpr int trimmed_fixed_room = 352;

namespace trimmed_numbers_detail {

// Beyond this magnitude the figure is handed to the general routine: the
// chart's numbers are far below it, and a whole number of ten-thousandths
// of anything below it fits 64 bits with room to spare.
inline constexpr double whole_limit = 1099511627776.0;  // 2^40

// The fixed text of the general routine, trimmed.
inline char* general_trimmed_fixed(char* at, double value, int decimals)
{
    char* end = to_chars_precision(at, at + trimmed_fixed_room, value, std::chars_format::fixed, decimals).ptr;
    while (end[-1] == '0') {
        --end;
    }
    if (end[-1] == '.') {
        --end;
    }
    if (end - at == 2 && at[0] == '-' && at[1] == '0') {
        at[0] = '0';
        return at + 1;
    }
    return end;
}

// memcpy, or a loop where the compiler evaluates the call.
constexpr void copy_chars(char* to, const char* from, std::size_t count)
{
    if (std::is_constant_evaluated()) {
        for (std::size_t i = 0; i < count; ++i) {
            to[i] = from[i];
        }
    } else {
        std::memcpy(to, from, count);
    }
}


// The decimal digits of a whole number, two at a time from its last.
constexpr char* put_whole_number(char* at, std::uint64_t number)
{
    constexpr const char* pairs = digit_pairs;
    if (number >= (std::uint64_t{1} << 32)) {
        const std::uint64_t high = number / 1000000000;
        at = put_whole_number(at, high);
        std::uint32_t low = static_cast<std::uint32_t>(number - high * 1000000000);
        for (int place = 8; place >= 0; --place) {
            at[place] = static_cast<char>('0' + low % 10);
            low /= 10;
        }
        return at + 9;
    }
    std::uint32_t rest = static_cast<std::uint32_t>(number);  // the usual case, in cheaper arithmetic
    // The chart's numbers have up to four digits: tested one by one, the
    // rest in a loop.
    int count = rest < 10 ? 1 : rest < 100 ? 2 : rest < 1000 ? 3 : 4;
    for (std::uint32_t bound = 10000; count < 10 && rest >= bound; bound *= 10) {
        ++count;
    }
    char* const end = at + count;
    char* place = end;
    for (; rest >= 100; rest /= 100) {
        place -= 2;
        copy_chars(place, pairs + 2 * (rest % 100), 2);
    }
    if (rest >= 10) {
        copy_chars(place - 2, pairs + 2 * rest, 2);
    } else {
        place[-1] = static_cast<char>('0' + rest);
    }
    return end;
}

}  // namespace trimmed_numbers_detail

// Writes `value` rounded to `Decimals` places (1 to 4), ties to even as they
// fall in the double's exact value, with trailing zeros and a bare point
// removed and "-0" written as "0": "12.5", "12", "0" for -0.001, "-3.25".
// At most trimmed_fixed_room bytes; returns the end of the text.
template <int Decimals>
char* put_trimmed_fixed(char* at, double value)
{
    static_assert(Decimals >= 1 && Decimals <= 4, "the scaled figure has room for four decimals");
    using namespace trimmed_numbers_detail;
    if (!(value > -whole_limit && value < whole_limit)) {  // NaN too
        return general_trimmed_fixed(at, value, Decimals);
    }
    // Most of the chart's numbers are whole: their digits alone.
    if (value >= 0 && value < 4294967296.0) {
        const auto whole = static_cast<std::uint32_t>(value);
        if (static_cast<double>(whole) == value) {
            return put_whole_number(at, whole);
        }
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // value = mantissa * 2^exponent
    if (biased_exponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased_exponent - 1075;
    }
    // value * 10^Decimals = mantissa * 5^Decimals * 2^(exponent + Decimals),
    // exactly: 5^4 takes 10 bits beside the mantissa's 53.
    constexpr std::uint64_t five_power = Decimals == 1 ? 5 : Decimals == 2 ? 25 : Decimals == 3 ? 125 : 625;
    constexpr std::uint32_t ten_power = Decimals == 1 ? 10 : Decimals == 2 ? 100 : Decimals == 3 ? 1000 : 10000;
    const std::uint64_t scaled = mantissa * five_power;
    const int shift = exponent + Decimals;
    std::uint64_t whole = 0;
    if (shift >= 0) {
        whole = scaled << shift;  // below 2^54 by the range
    } else if (shift > -64) {
        const int right = -shift;
        whole = scaled >> right;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << right) - 1);
        const std::uint64_t half = std::uint64_t{1} << (right - 1);
        if (rest > half || (rest == half && (whole & 1) != 0)) {
            ++whole;
        }
    }  // else below 2^-64 of a unit of the last place: rounds to 0
    if (whole == 0) {
        *at = '0';
        return at + 1;
    }
    if (negative) {
        *at++ = '-';
    }
    const std::uint64_t integral = whole / ten_power;
    std::uint32_t fraction = static_cast<std::uint32_t>(whole % ten_power);
    at = put_whole_number(at, integral);
    // The fraction without its trailing zeros.
    if (Decimals == 2 && fraction != 0) {  // a coordinate's: a pair of digits, or one
        *at++ = '.';
        if (fraction % 10 == 0) {
            *at++ = static_cast<char>('0' + fraction / 10);
        } else {
            std::memcpy(at, digit_pairs + 2 * fraction, 2);
            at += 2;
        }
    } else if (fraction != 0) {
        int places = Decimals;
        for (; fraction % 10 == 0; fraction /= 10) {
            --places;
        }
        *at++ = '.';
        for (int place = places - 1; place >= 0; --place) {
            at[place] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        at += places;
    }
    return at;
}

namespace trimmed_numbers_detail {


// Whether digits * 10^exponent, a decimal of at most 15 digits, reads as
// `value`: one correctly rounded multiplication or division of two exact
// doubles gives the double nearest the decimal, as reading it would.
constexpr bool reads_as(std::uint64_t digits, int exponent, double value)
{
    const double whole = static_cast<double>(digits);  // below 10^15: exact
    if (exponent >= 0) {
        return exponent <= largest_exact_power_of_ten && whole * exact_powers_of_ten[exponent] == value;
    }
    return -exponent <= largest_exact_power_of_ten && whole / exact_powers_of_ten[-exponent] == value;
}

}  // namespace trimmed_numbers_detail

// Writes the shortest text that reads back as `value`, as
// std::to_chars(first, last, value) writes it: the fewest digits, in fixed
// or scientific notation, whichever is shorter (fixed on a tie). At most 32
// bytes. A decimal of up to 15 digits that reads as the value is the only
// one of that many digits that does (a double holds 15), so the first found,
// by fewest digits, is to_chars' own; a value without one that a single
// exact operation can test is left to to_chars (which the compiler cannot
// evaluate: such a value in a constant fails to compile).
constexpr char* put_shortest(char* at, double value)
{
    using namespace trimmed_numbers_detail;
    if (!(value >= 1e-22 && value < 1e22)) {  // NaN too
        return to_chars_shortest(at, at + 32, value).ptr;
    }
    // A decimal exponent no lower than the value's own (10^top > value /
    // 10): the search below then starts at no more digits than it needs.
    int top = 0;
    if (value >= 1.0) {
        while (top < largest_exact_power_of_ten && value >= exact_powers_of_ten[top + 1]) {
            ++top;
        }
    } else {
        int tens = 1;
        while (tens < largest_exact_power_of_ten && value * exact_powers_of_ten[tens] < 1.0) {
            ++tens;
        }
        top = 1 - tens;
    }
    constexpr std::uint64_t most_digits = 999999999999999;  // 15
    for (int count = 1; count <= 15; ++count) {
        int last = top - count + 1;  // the power of ten of the last digit
        if (last > largest_exact_power_of_ten || last < -largest_exact_power_of_ten) {
            continue;
        }
        const double scaled = last >= 0 ? value / exact_powers_of_ten[last] : value * exact_powers_of_ten[-last];
        const auto nearest = static_cast<std::uint64_t>(scaled + 0.5);
        for (std::uint64_t digits : {nearest, nearest - 1, nearest + 1}) {
            if (digits == 0 || digits > most_digits || !reads_as(digits, last, value)) {
                continue;
            }
            for (; digits % 10 == 0; digits /= 10) {
                ++last;
            }
            char text[16];
            const int length = static_cast<int>(put_whole_number(text, digits) - text);
            const int lead = last + length - 1;  // the power of ten of the first digit
            const int magnitude = lead < 0 ? -lead : lead;
            const int scientific = length + (length > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
            const int fixed = lead < 0 ? length + 1 - lead : (last >= 0 ? lead + 1 : length + 1);
            if (fixed <= scientific) {
                if (lead < 0) {  // "0.00" and the digits
                    *at++ = '0';
                    *at++ = '.';
                    for (int zero = 1; zero < -lead; ++zero) {
                        *at++ = '0';
                    }
                    copy_chars(at, text, static_cast<std::size_t>(length));
                    return at + length;
                }
                if (last >= 0) {  // the digits and zeros
                    if (value >= 9007199254740992.0) {
                        // A whole number beyond 2^53: to_chars gives its
                        // exact digits, as near as the zeros and nearer.
                        return to_chars_shortest(at, at + 32, value).ptr;
                    }
                    copy_chars(at, text, static_cast<std::size_t>(length));
                    at += length;
                    for (int zero = 0; zero < last; ++zero) {
                        *at++ = '0';
                    }
                    return at;
                }
                const std::size_t whole_digits = static_cast<std::size_t>(lead + 1);
                copy_chars(at, text, whole_digits);
                at += whole_digits;
                *at++ = '.';
                copy_chars(at, text + whole_digits, static_cast<std::size_t>(length) - whole_digits);
                return at + (static_cast<std::size_t>(length) - whole_digits);
            }
            *at++ = text[0];
            if (length > 1) {
                *at++ = '.';
                copy_chars(at, text + 1, static_cast<std::size_t>(length - 1));
                at += length - 1;
            }
            *at++ = 'e';
            *at++ = lead < 0 ? '-' : '+';
            if (magnitude < 10) {
                *at++ = '0';
            }
            return put_whole_number(at, static_cast<std::uint64_t>(magnitude));
        }
    }
    return to_chars_shortest(at, at + 32, value).ptr;
}

namespace trimmed_numbers_detail {

// Called where no constant text is found: not evaluable when compiled, so
// that the build fails there.
inline void a_constant_beyond_the_compiled_digits() {}

// 10^-23 to 10^-44 as the compiler reads them: each is the double nearest
// its power of ten.
inline constexpr double tiny_powers_of_ten[] = {
    1e-23, 1e-24, 1e-25, 1e-26, 1e-27, 1e-28, 1e-29, 1e-30, 1e-31, 1e-32, 1e-33,
    1e-34, 1e-35, 1e-36, 1e-37, 1e-38, 1e-39, 1e-40, 1e-41, 1e-42, 1e-43, 1e-44};

// Whether digits * 10^last reads as value, tested so that the double
// compared is the one nearest the decimal, as reading it gives: a product
// or quotient of two exact doubles, rounded once, or a literal.
constexpr bool decimal_reads_as(std::uint64_t digits, int last, double value)
{
    const double whole = static_cast<double>(digits);  // below 10^15: exact
    if (last >= 0) {
        // digits * 10^k exact (digits * 5^k below 2^53; the 2^k is the
        // exponent's), then times 10^(last - k).
        std::uint64_t five_power = 1;
        for (int k = 0; k <= largest_exact_power_of_ten && k <= last; ++k, five_power *= 5) {
            if (last - k <= largest_exact_power_of_ten && digits <= (std::uint64_t{1} << 53) / five_power) {
                return whole * exact_powers_of_ten[k] * exact_powers_of_ten[last - k] == value;
            }
        }
        return false;
    }
    if (-last <= largest_exact_power_of_ten) {
        return whole / exact_powers_of_ten[-last] == value;
    }
    return digits == 1 && -last - largest_exact_power_of_ten - 1 < static_cast<int>(std::size(tiny_powers_of_ten)) &&
           tiny_powers_of_ten[-last - largest_exact_power_of_ten - 1] == value;
}

}  // namespace trimmed_numbers_detail

// The shortest text of a constant, as std::to_chars writes it, made when
// compiled: put_shortest's where it can tell, else (beyond 10^22 or below
// 10^-22, where the text is scientific) the fewest digits that
// decimal_reads_as finds. A value neither finds fails to compile.
constexpr char* put_shortest_constant(char* at, double value)
{
    using namespace trimmed_numbers_detail;
    if (value >= 1e-22 && value < 1e22) {
        return put_shortest(at, value);
    }
    for (int count = 1; count <= 15; ++count) {
        for (int last = -60; last <= 60; ++last) {
            // The digits near value / 10^last, from a power close enough.
            double power = 1.0;
            for (int step = 0; step < (last < 0 ? -last : last); ++step) {
                power *= 10.0;
            }
            const double scaled = last < 0 ? value * power : value / power;
            std::uint64_t lowest = 1;
            for (int digit = 1; digit < count; ++digit) {
                lowest *= 10;
            }
            if (!(scaled >= static_cast<double>(lowest) - 2 && scaled < 10.0 * static_cast<double>(lowest) + 2)) {
                continue;
            }
            const auto nearest = static_cast<std::uint64_t>(scaled + 0.5);
            for (std::uint64_t digits = nearest > 2 ? nearest - 2 : 1; digits <= nearest + 2; ++digits) {
                if (digits < lowest || digits >= 10 * lowest || digits % 10 == 0 ||
                    !decimal_reads_as(digits, last, value)) {
                    continue;
                }
                char text[16]{};
                put_whole_number(text, digits);
                *at++ = text[0];
                if (count > 1) {
                    *at++ = '.';
                    for (int digit = 1; digit < count; ++digit) {
                        *at++ = text[digit];
                    }
                }
                const int lead = last + count - 1;
                *at++ = 'e';
                *at++ = lead < 0 ? '-' : '+';
                const int magnitude = lead < 0 ? -lead : lead;
                if (magnitude < 10) {
                    *at++ = '0';
                }
                return put_whole_number(at, static_cast<std::uint64_t>(magnitude));
            }
        }
    }
    a_constant_beyond_the_compiled_digits();
    return at;
}

}  // namespace tarnwick

#endif
