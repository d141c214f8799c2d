// SPDX-License-Identifier: MIT
// What the formatted reads leave of an input line.
#ifndef TARNWICK_TEXT_INPUT_LINE_H
#define TARNWICK_TEXT_INPUT_LINE_H

#include <cstdio>

namespace tarnwick {

// The rest of the current line goes; its line end stays, as after a read
// that found no number, so that the next read meets the next line.
inline void discard_rest_of_line(std::FILE* in)
{
    int c = std::getc(in);
    while (c != '\n' && c != EOF) {
        c = std::getc(in);
    }
    if (c == '\n') {
        std::ungetc(c, in);
    }
}

}  // namespace tarnwick

#endif
