// The tarnwick command line, callable in-process for tests: arguments in,
// library calls, output and exit status out.
#ifndef TARNWICK_HOST_CLI_H
#define TARNWICK_HOST_CLI_H

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Prints "<program>: <message>" on standard error, after whatever standard
// output holds, with control characters of the message escaped so that
// nothing typed can add a line or drive the terminal.
void report_error(const std::string& program_name, std::string_view message);

// report_error, then the hint to --help; returns exit_usage.
int usage_error(const std::string& program_name, const std::string& message);

// The program name as printed: the invoked path without its directories
// (and on Windows without its .exe).
std::string program_name_of(const std::string& invoked_path);

// The library's region report, as `tarnwick <name> [<path>]` writes it: its
// twelve lines on standard output; the reason for a failure is added on
// standard error. Returns exit_success when the report was written.
int write_report(const std::string& program_name, const std::string& region_name, const std::string& output_path);

}  // namespace tarnwick::host

#endif
