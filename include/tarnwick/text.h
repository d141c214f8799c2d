// The text helpers that callers of the library need around it: the wide
// strings that Veldorant takes, made from UTF-8, and a text made safe to
// show in a diagnostic.
#ifndef TARNWICK_TEXT_H
#define TARNWICK_TEXT_H

#include <string>
#include <string_view>

#include "tarnwick/veldorant.h"

namespace tarnwick {

// The library's wide strings: UTF-16 in char16_t, or in wchar_t on Windows.
using WideString = std::basic_string<veldorant_char>;

// UTF-8 to the library's wide strings, for Veldorant's arguments; invalid
// bytes become U+FFFD.
WideString utf8_to_wide(const std::string& text);

// text as a diagnostic may show it: C0 controls and DEL as \n, \r, \t or
// \xHH, every other byte as it is, so that it can neither add a line nor
// drive a terminal.
std::string escape_controls(std::string_view text);

}  // namespace tarnwick

#endif
