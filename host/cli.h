// The tarnwick command line, callable in-process for tests.
#ifndef TARNWICK_HOST_CLI_H
#define TARNWICK_HOST_CLI_H

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarnwick/veldorant.h"

namespace tarnwick::host {

enum ExitStatus {
    exit_success = 0,
    exit_failure = 1,  // nothing written, nothing found, or a write error on standard output
    exit_usage = 2,    // the command line, or a value on it, could not be understood
};

// Runs the host with arguments as UTF-8 strings, program name first.
// Standard output is flushed and checked before it returns: a write error
// on it is reported on standard error and gives exit_failure.
int run(const std::vector<std::string>& arguments);

// One command line as understood: the option that runs (its operands) and
// the modifiers given with it, each with its own operands.
struct Invocation {
    std::string program_name;
    std::vector<std::string> operands;
    std::vector<std::pair<std::string_view, std::vector<std::string>>> modifiers;  // in the order typed

    bool has(std::string_view modifier) const;
    // The operands of every use of a modifier, in order (a modifier may be
    // given more than once).
    std::vector<std::vector<std::string>> uses(std::string_view modifier) const;
};

// Prints "<program>: <message>" on standard error as one line, its control
// characters escaped as the result lines escape them (what the user typed
// can neither add a line nor drive the terminal).
void print_diagnostic(const std::string& program_name, const std::string& message);

// text with its control characters escaped.
std::string escaped(const std::string& text);

// Prints "<program>: <message>" and the hint to --help on standard error;
// returns exit_usage.
int usage_error(const std::string& program_name, const std::string& message);

// The program name as printed: the invoked path without its directories.
std::string program_name_of(const std::string& invoked_path);

// The library's wide strings: UTF-16 in char16_t, or in wchar_t on Windows.
using WideString = std::basic_string<veldorant_char>;

// UTF-8 to UTF-16; invalid bytes become U+FFFD.
WideString utf8_to_wide(const std::string& text);

// A whole number 1..10 picks region n (index n - 1), any other whole number
// gives -1; any other text is a region name looked up as the report does.
int region_index_of(const std::string& value);

// The library's region report, as `tarnwick <name> [<path>]` writes it: its
// twelve lines on standard output; the reason for a failure is added on
// standard error. Returns exit_success when the report was written.
int write_report(const std::string& program_name, const std::string& region_name, const std::string& output_path);

}  // namespace tarnwick::host

#endif
