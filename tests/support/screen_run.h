// Runs one console operation as a user at a terminal would, and keeps what
// it left unread on standard input.
#ifndef TARNWICK_TESTS_SCREEN_RUN_H
#define TARNWICK_TESTS_SCREEN_RUN_H

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "console.h"

namespace tarnwick::testing {

struct ScreenRun {
    std::string out;
    std::string unread;  // standard input that the operation did not consume
};

inline std::string rest_of_stdin()
{
    std::string rest;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        rest.push_back(static_cast<char>(c));
    }
    return rest;
}

inline ScreenRun run_screen(const std::function<void()>& screen, std::string_view input = {})
{
    std::string unread;
    const ConsoleRun console = run_with_console(
        [&] {
            screen();
            unread = rest_of_stdin();
        },
        input);
    return {console.out, unread};
}

}  // namespace tarnwick::testing

#endif
