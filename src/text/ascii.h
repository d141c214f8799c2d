// SPDX-License-Identifier: MIT
// Bytes read as ASCII alone, whatever the locale: the locale's tolower
// would fold other bytes too, and in a Turkish locale turn I into a dotless
// i that no catalogue name holds.
#ifndef TARNWICK_TEXT_ASCII_H
#define TARNWICK_TEXT_ASCII_H

namespace tarnwick {

// A blank between the words of a value: a space or a tab.
constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A to Z as a to z; every other byte (or getc's EOF) as it is.
template <typename Char>
constexpr Char ascii_lower(Char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

}  // namespace tarnwick

#endif
