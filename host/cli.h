// The tarnwick command line, callable in-process for tests.
#ifndef TARNWICK_HOST_CLI_H
#define TARNWICK_HOST_CLI_H

#include <string>
#include <vector>

#include "tarnwick/veldorant.h"

namespace tarnwick::host {

enum ExitStatus {
    exit_success = 0,
    exit_failure = 1,  // the report file was not written
    exit_usage = 2,    // the command line could not be understood
};

// Runs the host with arguments as UTF-8 strings, program name first.
int run(const std::vector<std::string>& arguments);

// The program name as printed: the invoked path without its directories.
std::string program_name_of(const std::string& invoked_path);

// The library's wide strings: UTF-16 in char16_t, or in wchar_t on Windows.
using WideString = std::basic_string<veldorant_char>;

// UTF-8 to UTF-16; invalid bytes become U+FFFD.
WideString utf8_to_wide(const std::string& text);

}  // namespace tarnwick::host

#endif
