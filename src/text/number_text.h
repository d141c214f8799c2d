// SPDX-License-Identifier: MIT
// Numbers as text, exactly as the C library's formatted output writes them
// in the "C" locale, whatever locale the process or the calling thread has
// and whichever C runtime the library runs on: "%.3e" gives 1.000e+03,
// "%.3f" prints the largest doubles in full, infinities are inf and -inf,
// and a NaN is nan or, with its sign bit set, -nan.
#ifndef TARNWICK_TEXT_NUMBER_TEXT_H
#define TARNWICK_TEXT_NUMBER_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

// Precisions above this are taken as this one.
inline constexpr int max_number_precision = 6;

// Room for the longest text there is: the largest double in fixed-point
// notation has 309 integer digits, then a sign, a point and the decimals.
inline constexpr std::size_t number_text_capacity = 1 + 309 + 1 + max_number_precision + 1;

// One number's text, NUL-terminated, so that it also fills a "%s".
struct NumberText {
    char chars[number_text_capacity];
    std::size_t size;

    operator std::string_view() const { return {chars, size}; }
};

// "%.<precision>e": one digit, the point, precision digits, then the
// exponent with its sign and at least two digits.
NumberText scientific_text(double value, int precision);
// "%.<precision>f": every integer digit, then precision decimals.
NumberText fixed_text(double value, int precision);
// "%d".
NumberText integer_text(int value);

// The texts of scientific_text and fixed_text written from out on, without
// a NUL, for a caller that gathers them in its own buffer: out has room for
// number_text_capacity - 1 bytes. Returns the end of the text.
char* write_scientific(char* out, double value, int precision);
char* write_fixed(char* out, double value, int precision);

// A number and its unit in a table cell of cell_size bytes, cut to fit and
// terminated as a bounded print into the cell would leave them.
void format_cell(char* cell, std::size_t cell_size, std::string_view number, std::string_view unit);

template <std::size_t cell_size>
void format_cell(char (&cell)[cell_size], std::string_view number, std::string_view unit)
{
    format_cell(cell, cell_size, number, unit);
}

}  // namespace tarnwick

#endif
