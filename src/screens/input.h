// Formatted reads of one number from standard input for the screens.
#ifndef TARNWICK_SCREENS_INPUT_H
#define TARNWICK_SCREENS_INPUT_H

#include <cstdio>

namespace tarnwick {

enum class ReadResult {
    value,         // the number was read and stored
    not_a_number,  // the input held something else; its line was discarded
    end_of_input,  // standard input ended or failed before a number (a
                   // failure is also kept for standard_input_error)
};

// Each reads as scanf's "%d" or "%lf" reads in the "C" locale, whatever the
// locale of the process or thread: leading white space is skipped and the
// rest of the line stays for the next read. When no number is found, the
// rest of the current input line is discarded so that a caller that asks
// again does not meet the same bad token forever; `value` is then left
// unchanged. A whole number outside the range of int is not taken for
// another one: it counts as no number.
ReadResult read_int(int& value);
ReadResult read_double(double& value);

// The reads themselves, on any stream, with scanf's count: 1 for a number
// (stored in value), 0 when the input holds something else (value is left
// unchanged), EOF when the stream ends or fails before anything but white
// space. As scanf, they consume what the number's syntax let them take and
// push back no more than the one character that ended it.
int scan_int(std::FILE* in, int& value);
int scan_double(std::FILE* in, double& value);

// A read error of standard input is not its end: whatever prompt met it
// (a screen's, the export's, the guide's) notes it here when its read gave
// EOF, and the caller that started the operation ends it as a failure.
// note_standard_input_error keeps errno's reason when the stream's error
// indicator is set and no earlier reason is kept; standard_input_error
// gives the reason kept (0: none); clear_standard_input_error forgets it
// and the stream's indicator.
void note_standard_input_error();
int standard_input_error();
void clear_standard_input_error();

}  // namespace tarnwick

#endif
