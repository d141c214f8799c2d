// SPDX-License-Identifier: MIT
// Runs one console operation as a user at a terminal would, and keeps what
// it left unread of its input: a screen on streams of its own, or an
// operation on the process's standard streams.
#ifndef TARNWICK_TESTS_SCREEN_RUN_H
#define TARNWICK_TESTS_SCREEN_RUN_H

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "console.h"
#include "files.h"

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

inline std::string rest_of(std::FILE* stream)
{
    std::string rest;
    char buffer[4096];
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) {
        rest.append(buffer, got);
    }
    return rest;
}

// The screen reads input from a stream of its own and writes to another;
// the process's standard streams play no part.
inline ScreenRun run_screen(void (*screen)(std::FILE* in, std::FILE* out), std::string_view input = {})
{
    std::FILE* const in = scratch_stream();
    std::FILE* const out = scratch_stream();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    screen(in, out);
    ScreenRun run{{}, rest_of(in)};
    std::rewind(out);
    run.out = rest_of(out);
    std::fclose(in);
    std::fclose(out);
    return run;
}

inline ScreenRun run_screen(void (*screen)(std::FILE* out), std::string_view input = {})
{
    std::FILE* const out = scratch_stream();
    screen(out);
    std::rewind(out);
    ScreenRun run{rest_of(out), std::string(input)};
    std::fclose(out);
    return run;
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
