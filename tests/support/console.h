// SPDX-License-Identifier: MIT
// Runs code with standard input fed from a string and standard output and
// standard error captured, as a user at a terminal would see them.
#ifndef TARNWICK_TESTS_CONSOLE_H
#define TARNWICK_TESTS_CONSOLE_H

#include <functional>
#include <string>
#include <string_view>

namespace tarnwick::testing {

// Both streams as text mode reads them back: "\n" line ends everywhere.
struct ConsoleRun {
    std::string out;
    std::string err;
    // Standard output as stored: Windows' text mode writes "\r\n".
    std::string out_bytes;
};

ConsoleRun run_with_console(const std::function<void()>& body, std::string_view input = {});

}  // namespace tarnwick::testing

#endif
