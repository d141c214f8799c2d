// SPDX-License-Identifier: MIT
#include "screens/input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "text/ascii.h"
#include "text/input_line.h"

namespace tarnwick {

namespace {

// The "C" locale's classes, which the reads keep whatever locale is set.
bool is_white_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(int c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The first character after any white space, or EOF.
int skip_white_space(std::FILE* in)
{
    int c = 0;
    do {
        c = std::getc(in);
    } while (is_white_space(c));
    return c;
}

void push_back(int c, std::FILE* in)
{
    if (c != EOF) {
        std::ungetc(c, in);
    }
}

// Takes the characters of `word` (lower case) in any letter case; false at
// the first that differs, which is consumed, as scanf consumes it.
bool take_word(std::FILE* in, std::string_view word)
{
    for (const char expected : word) {
        if (ascii_lower(std::getc(in)) != expected) {
            return false;
        }
    }
    return true;
}

// The exponent of ten (of two, for hexadecimal digits) of a number's
// leading digit: enough to tell a number too large for a double from one
// too small. The counts saturate far beyond any text that fits in memory.
long long leading_exponent(std::string_view digits, char exponent_char, int digit_weight)
{
    constexpr long long limit = 1'000'000'000'000'000;
    long long exponent = 0;
    bool seen_nonzero = false;
    bool after_point = false;
    std::size_t i = 0;
    for (; i < digits.size() && ascii_lower(digits[i]) != exponent_char; ++i) {
        if (digits[i] == '.') {
            after_point = true;
        } else if (!seen_nonzero) {
            seen_nonzero = digits[i] != '0';
            if (after_point) {
                exponent -= digit_weight;
            }
        } else if (!after_point) {
            exponent = std::min(exponent + digit_weight, limit);
        }
    }
    long long written = 0;
    bool negative = false;
    if (i < digits.size()) {
        ++i;
        if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) {
            negative = digits[i] == '-';
            ++i;
        }
        for (; i < digits.size() && is_digit(digits[i]); ++i) {
            written = std::min(written * 10 + (digits[i] - '0'), limit);
        }
    }
    return std::max(exponent, -limit) + (negative ? -written : written);
}

// The value of what the read took, as strtod converts it: the longest part
// that is a number counts. False when no part is.
bool convert(std::string_view text, bool hexadecimal, double& magnitude)
{
    const std::string_view digits = hexadecimal ? text.substr(2) : text;
    const auto format = hexadecimal ? std::chars_format::hex : std::chars_format::general;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, format);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the largest double, or rounding to nothing: infinity or zero.
        const bool too_large = leading_exponent(digits, hexadecimal ? 'p' : 'e', hexadecimal ? 4 : 1) > 0;
        magnitude = too_large ? std::numeric_limits<double>::infinity() : 0.0;
        return true;
    }
    if (result.ec != std::errc{}) {
        // "0x" followed by a point alone: the 0 before the x is the number.
        magnitude = 0.0;
        return hexadecimal;
    }
    return true;
}

// The rest of the line goes; its line end stays, so that every read leaves
// the input within the line of its answer, and a caller that reads whole
// lines can end that line itself.
ReadResult after_failed_read(std::FILE* in, int count)
{
    discard_rest_of_line(in);
    return count == EOF ? ReadResult::end_of_input : ReadResult::not_a_number;
}

}  // namespace

int scan_int(std::FILE* in, int& value)
{
    int c = skip_white_space(in);
    if (c == EOF) {
        return EOF;
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = std::getc(in);
    }
    if (!is_digit(c)) {
        push_back(c, in);
        return 0;
    }
    // Every digit is taken, however many; the magnitude stops growing once
    // it is beyond any int.
    constexpr long long beyond_int = static_cast<long long>(std::numeric_limits<int>::max()) + 2;
    long long magnitude = 0;
    for (; is_digit(c); c = std::getc(in)) {
        magnitude = std::min(magnitude * 10 + (c - '0'), beyond_int);
    }
    push_back(c, in);
    const long long number = negative ? -magnitude : magnitude;
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return 0;
    }
    value = static_cast<int>(number);
    return 1;
}

int scan_double(std::FILE* in, double& value)
{
    int c = skip_white_space(in);
    if (c == EOF) {
        return EOF;
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = std::getc(in);
        if (c == EOF) {
            return 0;
        }
    }
    const double sign = negative ? -1.0 : 1.0;

    if (ascii_lower(c) == 'n') {
        if (!take_word(in, "an")) {
            return 0;
        }
        value = std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
        return 1;
    }
    if (ascii_lower(c) == 'i') {
        if (!take_word(in, "nf")) {
            return 0;
        }
        c = std::getc(in);
        if (ascii_lower(c) == 'i') {
            if (!take_word(in, "nity")) {
                return 0;
            }
        } else {
            push_back(c, in);
        }
        value = sign * std::numeric_limits<double>::infinity();
        return 1;
    }

    // The characters that can belong to a number, taken greedily as scanf
    // takes them: digits, one point before the exponent, an exponent mark
    // after a digit and a sign right after that mark.
    std::string text;
    bool hexadecimal = false;
    bool got_digit = false;
    bool got_point = false;
    bool got_exponent = false;
    char exponent_char = 'e';
    if (c == '0') {
        text.push_back('0');
        c = std::getc(in);
        if (ascii_lower(c) == 'x') {
            text.push_back('x');
            hexadecimal = true;
            exponent_char = 'p';
            c = std::getc(in);
        } else {
            got_digit = true;
        }
    }
    for (;; c = std::getc(in)) {
        if (is_digit(c) || (hexadecimal && !got_exponent && is_hex_digit(c))) {
            text.push_back(static_cast<char>(c));
            got_digit = true;
        } else if (got_exponent && text.back() == exponent_char && (c == '-' || c == '+')) {
            text.push_back(static_cast<char>(c));
        } else if (got_digit && !got_exponent && ascii_lower(c) == exponent_char) {
            text.push_back(exponent_char);
            got_exponent = true;
            got_point = true;
        } else if (!got_point && c == '.') {
            text.push_back('.');
            got_point = true;
        } else {
            push_back(c, in);
            break;
        }
    }
    if (text.empty() || (hexadecimal && text.size() == 2)) {
        return 0;
    }
    double magnitude = 0.0;
    if (!convert(text, hexadecimal, magnitude)) {
        return 0;
    }
    value = negative ? -magnitude : magnitude;
    return 1;
}

ReadResult read_int(std::FILE* in, int& value)
{
    const int count = scan_int(in, value);
    return count == 1 ? ReadResult::value : after_failed_read(in, count);
}

ReadResult read_double(std::FILE* in, double& value)
{
    const int count = scan_double(in, value);
    return count == 1 ? ReadResult::value : after_failed_read(in, count);
}

}  // namespace tarnwick
