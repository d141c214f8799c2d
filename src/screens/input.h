// SPDX-License-Identifier: MIT
// Formatted reads of one number from a screen's input.
#ifndef TARNWICK_SCREENS_INPUT_H
#define TARNWICK_SCREENS_INPUT_H

#include <cstdio>

namespace tarnwick {

enum class ReadResult {
    value,         // the number was read and stored
    not_a_number,  // the input held something else; its line was discarded
    end_of_input,  // the input ended or failed before a number
};

// Each reads as scanf's "%d" or "%lf" reads in the "C" locale, whatever the
// locale of the process or thread: leading white space is skipped and the
// rest of the line stays for the next read. When no number is found, the
// rest of the current input line is discarded (its line end stays, as after
// a number) so that a caller that asks again does not meet the same bad
// token forever; `value` is then left
// unchanged. A whole number outside the range of int is not taken for
// another one: it counts as no number.
ReadResult read_int(std::FILE* in, int& value);
ReadResult read_double(std::FILE* in, double& value);

// The reads themselves, on any stream, with scanf's count: 1 for a number
// (stored in value), 0 when the input holds something else (value is left
// unchanged), EOF when the stream ends or fails before anything but white
// space. As scanf, they consume what the number's syntax let them take and
// push back no more than the one character that ended it.
int scan_int(std::FILE* in, int& value);
int scan_double(std::FILE* in, double& value);

}  // namespace tarnwick

#endif
