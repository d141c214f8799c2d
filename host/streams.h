// SPDX-License-Identifier: MIT
// The host's manners with the standard streams: diagnostics on standard
// error after whatever standard output holds, a closed standard output
// held shut, write and read errors found and said once at the end.
#ifndef TARNWICK_HOST_STREAMS_H
#define TARNWICK_HOST_STREAMS_H

#include <string>
#include <string_view>

namespace tarnwick::host {

// Typed text as a message quotes it: in single quotes, its start alone when
// it is long (quoted_excerpt).
std::string quoted(std::string_view typed);

// Prints "<program>: <message>" on standard error, after whatever standard
// output holds, with control characters of the message escaped so that
// nothing typed can add a line or drive the terminal.
void report_error(const std::string& program_name, std::string_view message);

// "cannot write '<path>': <reason>" as report_error prints it.
void report_cannot_write(const std::string& program_name, std::string_view path, int reason);

// report_error, then the hint to --help; returns exit_usage.
int usage_error(const std::string& program_name, const std::string& message);

// The short reminder that a bare command line gets, then the hint to
// --help; returns exit_usage.
int short_usage_error(const std::string& program_name);

// Writes bytes to standard output as they are (no CR added on Windows).
void write_bytes(std::string_view bytes);

// Before a run: a closed descriptor 1 is held by /dev/null opened for
// reading, and both standard streams start with a clean slate.
void prepare_standard_streams();

// Records why a read of standard input failed, at the moment it failed:
// calls made afterwards (a terminal query) leave their own errno.
void note_read_error();

// After a run: a read error of standard input is said and fails the run;
// standard output is flushed and a write error on it, now or earlier, is
// said and fails the run. Returns the run's final status.
int finish_standard_streams(const std::string& program_name, int status);

}  // namespace tarnwick::host

#endif
