// SPDX-License-Identifier: MIT
#pragma once
// Text of a double and a double of text, with the bytes of the C++17
// <charconv> conversions. Every conversion of a double in the library goes
// through here, so that a standard library without the floating-point
// <charconv> (the WebAssembly build's libc++) gets the same bytes from the
// portable conversions of double_chars_portable.h.
#include <charconv>

#if defined(__EMSCRIPTEN__) || defined(TARNWICK_PORTABLE_DOUBLE_CHARS)
#include "text/double_chars_portable.h"
#endif

namespace tarnwick {

// The shortest text that reads back as `value`, as std::to_chars(first, last, value).
inline std::to_chars_result to_chars_shortest(char* first, char* last, double value)
{
#if defined(__EMSCRIPTEN__) || defined(TARNWICK_PORTABLE_DOUBLE_CHARS)
    return portable_chars::to_chars_shortest(first, last, value);
#else
    return std::to_chars(first, last, value);
#endif
}

// `value` in `format` with `precision` digits, as std::to_chars with a precision.
inline std::to_chars_result to_chars_precision(char* first, char* last, double value, std::chars_format format,
                                               int precision)
{
#if defined(__EMSCRIPTEN__) || defined(TARNWICK_PORTABLE_DOUBLE_CHARS)
    return portable_chars::to_chars_precision(first, last, value, format, precision);
#else
    return std::to_chars(first, last, value, format, precision);
#endif
}

// A decimal double, as std::from_chars(first, last, value) in the general format.
inline std::from_chars_result from_chars_double(const char* first, const char* last, double& value)
{
#if defined(__EMSCRIPTEN__) || defined(TARNWICK_PORTABLE_DOUBLE_CHARS)
    return portable_chars::from_chars_double(first, last, value);
#else
    return std::from_chars(first, last, value);
#endif
}

}  // namespace tarnwick
