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

// Writes wide[0, units) to out as UTF-8, an unpaired surrogate as "?", and
// returns the end of what was written (no NUL). out has room for
// utf8_bytes_per_unit * units bytes.
char* utf16_to_utf8(const veldorant_char* wide, std::size_t units, char* out);

}  // namespace tarnwick

#endif
