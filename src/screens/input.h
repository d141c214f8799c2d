// Formatted reads of one number from standard input for the screens.
#ifndef TARNWICK_SCREENS_INPUT_H
#define TARNWICK_SCREENS_INPUT_H

namespace tarnwick {

enum class ReadResult {
    value,         // the number was read and stored
    not_a_number,  // the input held something else; its line was discarded
    end_of_input,  // standard input ended or failed before a number
};

// Each reads with one scanf ("%d" or "%lf"), which skips leading white space
// and leaves the rest of the line for the next read. When no number is
// found, the rest of the current input line is discarded so that a caller
// that asks again does not meet the same bad token forever; `value` is then
// left unchanged.
ReadResult read_int(int& value);
ReadResult read_double(double& value);

}  // namespace tarnwick

#endif
