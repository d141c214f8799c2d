// SPDX-License-Identifier: MIT
#include "streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "cli.h"
#include "tarnwick/text.h"

namespace tarnwick::host {

namespace {

// The errno of the first failed read of standard input in this run, or 0.
int read_error_reason = 0;

void print_try_help(const std::string& shown_program_name)
{
    std::fprintf(stderr, "Try '%s --help' for more information.\n", shown_program_name.c_str());
}

// A closed descriptor 1 would go to the next file opened, a report file,
// and standard output would be written into that file. /dev/null opened
// for reading takes its place, so that every write to standard output fails
// and is reported as a write error.
void hold_closed_standard_output()
{
#if !defined(_WIN32)
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) {
        return;
    }
    const int placeholder = open("/dev/null", O_RDONLY);
    if (placeholder >= 0 && placeholder != STDOUT_FILENO) {
        dup2(placeholder, STDOUT_FILENO);
        close(placeholder);
    }
#endif
}

// Flushes standard output and reports a write error that it met, now or
// earlier. A reader that went away (EPIPE, where SIGPIPE is ignored) ends
// the run quietly with exit_failure; by default SIGPIPE ends it at once.
int finish_standard_output(const std::string& program_name, int status)
{
    const int earlier_error = errno;
    errno = 0;
    const bool flush_failed = std::fflush(stdout) != 0;
    const int flush_error = errno;
    if (!flush_failed && std::ferror(stdout) == 0) {
        return status;
    }
    int reason = flush_failed && flush_error != 0 ? flush_error : earlier_error;
    if (reason == 0) {
        reason = EIO;
    }
    if (reason != EPIPE) {
        report_error(program_name, std::string("write error: ") + std::strerror(reason));
    }
    return exit_failure;
}

}  // namespace

std::string quoted(std::string_view typed) { return "'" + quoted_excerpt(typed) + "'"; }

void report_error(const std::string& program_name, std::string_view message)
{
    std::fflush(stdout);
    const std::string line = escape_controls(program_name) + ": " + escape_controls(message) + "\n";
    std::fputs(line.c_str(), stderr);
}

void report_cannot_write(const std::string& program_name, std::string_view path, int reason)
{
    report_error(program_name, "cannot write " + quoted(path) + ": " + std::strerror(reason));
}

int usage_error(const std::string& program_name, const std::string& message)
{
    report_error(program_name, message);
    print_try_help(escape_controls(program_name));
    return exit_usage;
}

int short_usage_error(const std::string& program_name)
{
    std::fflush(stdout);
    const std::string shown = escape_controls(program_name);
    std::fprintf(stderr, "Usage: %s <region_name> [<output_path>]  or  %s <option>...\n", shown.c_str(),
                 shown.c_str());
    print_try_help(shown);
    return exit_usage;
}

// The CSV's CR LF line ends are bytes: Windows' text mode would add a CR
// to each.
void write_bytes(std::string_view bytes)
{
#if defined(_WIN32)
    std::fflush(stdout);
    const int previous_mode = _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
    if (previous_mode != -1) {
        _setmode(_fileno(stdout), previous_mode);
    }
#else
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
#endif
}

void prepare_standard_streams()
{
    hold_closed_standard_output();
    // A run in the same process as an earlier one starts with a clean slate.
    std::clearerr(stdout);
    std::clearerr(stdin);
    read_error_reason = 0;
    errno = 0;
}

void note_read_error()
{
    if (read_error_reason == 0 && std::ferror(stdin) != 0) {
        read_error_reason = errno != 0 ? errno : EIO;
    }
}

int finish_standard_streams(const std::string& program_name, int status)
{
    // A read error of standard input is not its end: the prompt that met it
    // ended its operation, and the run failed. Its reason is the errno that
    // the failed read left, recorded then or still standing now.
    note_read_error();
    if (std::ferror(stdin) != 0) {
        report_error(program_name, std::string("read error: ") + std::strerror(read_error_reason));
        status = exit_failure;
    }
    return finish_standard_output(program_name, status);
}

}  // namespace tarnwick::host
