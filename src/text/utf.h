// SPDX-License-Identifier: MIT
// The library's wide strings (UTF-16) and UTF-8, both ways: UTF-8 to wide
// strings for Veldorant's arguments (utf8_to_wide, tarnwick/text.h), and
// wide strings to UTF-8, the narrow encoding of POSIX systems.
#ifndef TARNWICK_TEXT_UTF_H
#define TARNWICK_TEXT_UTF_H

#include <cstddef>

#include "tarnwick/text.h"
#include "tarnwick/veldorant.h"

namespace tarnwick {

// The most bytes that one UTF-16 unit becomes: a surrogate pair of two
// units becomes four.
inline constexpr std::size_t utf8_bytes_per_unit = 3;

namespace utf_detail {

constexpr bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }


}  // namespace utf_detail

// Writes wide[0, units) to out as UTF-8, an unpaired surrogate as "?", and
// returns the end of what was written (no NUL). out has room for
// utf8_bytes_per_unit * units bytes. Inline: the entry point converts every
// argument through it, and a call per argument's loop would cost it.
inline char* utf16_to_utf8(const veldorant_char* wide, std::size_t units, char* out)
{
    for (std::size_t i = 0; i < units; ++i) {
        char32_t code = wide[i];
        if (utf_detail::is_high_surrogate(code) && i + 1 < units && utf_detail::is_low_surrogate(wide[i + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (char32_t{wide[i + 1]} - 0xDC00);
            ++i;
        } else if (utf_detail::is_high_surrogate(code) || utf_detail::is_low_surrogate(code)) {
            *out++ = '?';
            continue;
        }
        if (code < 0x80) {
            *out++ = static_cast<char>(code);
        } else if (code < 0x800) {
            *out++ = static_cast<char>(0xC0 | (code >> 6));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (code >> 12));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}


}  // namespace tarnwick

#endif
