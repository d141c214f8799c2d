// SPDX-License-Identifier: MIT
#include "text/wrap.h"

#include <algorithm>

namespace tarnwick {

std::vector<std::string> wrapped(std::string_view text, int width)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t blank = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, blank - at);
        at = blank + 1;
        // A word wider than a line is cut where the line ends.
        while (static_cast<int>(word.size()) > width) {
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            lines.emplace_back(word.substr(0, static_cast<std::size_t>(width)));
            word.remove_prefix(static_cast<std::size_t>(width));
        }
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) {
            line += ' ';
        }
        line.append(word);
    }
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace tarnwick
