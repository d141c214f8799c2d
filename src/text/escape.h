// Control characters (C0 and DEL) shown escaped, \n, \r, \t or \x1b, so that
// a text shown to a user can neither add a line nor drive a terminal.
#ifndef TARNWICK_TEXT_ESCAPE_H
#define TARNWICK_TEXT_ESCAPE_H

#include <cstddef>

namespace tarnwick {

inline bool is_control_character(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Writes text[0, length) to out with its control characters (C0 and DEL)
// escaped, \n, \r, \t or \x1b, so that it can neither add a line nor drive
// a terminal; every other byte as it is. out has room for 4 * length bytes.
// Returns the end of what was written.
inline char* escape_control_characters(const char* text, std::size_t length, char* out)
{
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!is_control_character(text[i])) {
            *out++ = text[i];
            continue;
        }
        *out++ = '\\';
        if (byte == '\n') {
            *out++ = 'n';
        } else if (byte == '\r') {
            *out++ = 'r';
        } else if (byte == '\t') {
            *out++ = 't';
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            *out++ = 'x';
            *out++ = hex[byte >> 4];
            *out++ = hex[byte & 0xF];
        }
    }
    return out;
}

}  // namespace tarnwick

#endif
