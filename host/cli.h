// SPDX-License-Identifier: MIT
// The tarnwick command line, callable in-process for tests: arguments in,
// library calls, output and exit status out.
#ifndef TARNWICK_HOST_CLI_H
#define TARNWICK_HOST_CLI_H

#include <string>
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

// The program name as printed: the invoked path without its directories
// (and on Windows without its .exe).
std::string program_name_of(const std::string& invoked_path);

// The library's region report, as `tarnwick <name> [<path>]` writes it: its
// twelve lines on standard output; the reason for a failure is added on
// standard error. Returns exit_success when the report was written.
int write_report(const std::string& program_name, const std::string& region_name, const std::string& output_path);

}  // namespace tarnwick::host

#endif
