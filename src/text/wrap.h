// SPDX-License-Identifier: MIT
// Text broken into lines at its blanks.
#ifndef TARNWICK_TEXT_WRAP_H
#define TARNWICK_TEXT_WRAP_H

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Words joined into lines of at most `width` characters (bytes); a word
// wider than a line is cut where the line ends. At least one line.
std::vector<std::string> wrapped(std::string_view text, int width);

}  // namespace tarnwick

#endif
