// SPDX-License-Identifier: MIT
#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include "text/double_chars.h"
#include "text/quick_numbers.h"

namespace tarnwick {

namespace {

using quick_numbers::quick_text;

char* put_word(char* out, std::string_view word)
{
    std::memcpy(out, word.data(), word.size());
    return out + word.size();
}

// Infinities and NaNs are spelt here, not by the conversion, so that a NaN
// shows its sign as glibc's printf shows it. Out of line, so that the quick
// route's frame stays small.
[[gnu::noinline]] char* write_floating_exactly(char* out, double value, std::chars_format format, int precision)
{
    if (std::isnan(value)) {
        return put_word(out, std::signbit(value) ? "-nan" : "nan");
    }
    if (std::isinf(value)) {
        return put_word(out, value < 0 ? "-inf" : "inf");
    }
    // The capacity holds every finite double in either notation, so the
    // conversion cannot run out of room.
    return to_chars_precision(out, out + number_text_capacity - 1, value, format, precision).ptr;
}

// One function for each notation, so that each keeps only its own routes.
template <std::chars_format format>
char* write_floating(char* out, double value, int precision)
{
    precision = std::clamp(precision, 0, max_number_precision);
    // The sign of a negative value (or of -0) first, then its magnitude; the
    // quick routes take no NaN or infinity.
    const bool negative = std::signbit(value);
    out[0] = '-';
    std::size_t size = 0;
    const double magnitude = std::fabs(value);
    char* const digits = out + (negative ? 1 : 0);
    if (quick_text<format>(magnitude, precision, digits, size)) {
        return digits + size;
    }
    return write_floating_exactly(out, value, format, precision);
}

// One NumberText returned from every path, so that it is built in the
// caller's place and never copied.
NumberText floating_text(double value, std::chars_format format, int precision)
{
    NumberText number;
    char* const end = format == std::chars_format::scientific
                          ? write_floating<std::chars_format::scientific>(number.chars, value, precision)
                          : write_floating<std::chars_format::fixed>(number.chars, value, precision);
    number.size = static_cast<std::size_t>(end - number.chars);
    number.chars[number.size] = '\0';
    return number;
}

}  // namespace

char* write_scientific(char* out, double value, int precision)
{
    return write_floating<std::chars_format::scientific>(out, value, precision);
}

char* write_fixed(char* out, double value, int precision)
{
    return write_floating<std::chars_format::fixed>(out, value, precision);
}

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
