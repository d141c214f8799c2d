// SPDX-License-Identifier: MIT
// What the host asks of the terminal: whether a stream is one, and the
// size of its window, queried in one place.
#ifndef TARNWICK_HOST_TERMINAL_H
#define TARNWICK_HOST_TERMINAL_H

#include <cstdio>

namespace tarnwick::host {

struct TerminalSize {
    int rows = 0;
    int columns = 0;
};

// The window of the terminal that standard output is, or {0, 0} when it is
// none (a pipe or a file).
TerminalSize terminal_size();

// Whether the stream is a terminal.
bool is_terminal(std::FILE* stream);

// Whether standard output is a terminal that shows ANSI colours; a Windows
// console is asked to show them.
bool standard_output_takes_colours();

}  // namespace tarnwick::host

#endif
