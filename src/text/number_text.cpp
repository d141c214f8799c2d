// SPDX-License-Identifier: MIT
#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include "text/double_chars.h"

namespace tarnwick {

namespace {

NumberText text_of(std::string_view text)
{
    NumberText number;
    std::memcpy(number.chars, text.data(), text.size());
    number.size = text.size();
    number.chars[number.size] = '\0';
    return number;
}

// Infinities and NaNs are spelt here, not by the conversion, so that a NaN
// shows its sign as glibc's printf shows it.
NumberText floating_text(double value, std::chars_format format, int precision)
{
    if (std::isnan(value)) {
        return text_of(std::signbit(value) ? "-nan" : "nan");
    }
    if (std::isinf(value)) {
        return text_of(value < 0 ? "-inf" : "inf");
    }
    precision = std::clamp(precision, 0, max_number_precision);
    NumberText number;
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
