// SPDX-License-Identifier: MIT
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli.h"

namespace {

// Running out of memory (a huge argument, a tight limit) ends the host with
// a message and status 1, not with an uncaught exception's abort.
template <typename Body>
int run_or_report_lack_of_memory(Body body)
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        std::fflush(stdout);
        std::fputs("tarnwick: out of memory\n", stderr);
        return tarnwick::host::exit_failure;
    }
}

}  // namespace

#if defined(_WIN32)
#include <windows.h>

namespace {

// Windows hands a program its arguments in UTF-16; the ANSI argv would lose
// every character outside the code page.
std::string to_utf8(const wchar_t* wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(size - 1));
    return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    return run_or_report_lack_of_memory([&] {
        std::vector<std::string> arguments;
        for (int i = 0; i < argc; ++i) {
            arguments.push_back(to_utf8(argv[i]));
        }
        return tarnwick::host::run(arguments);
    });
}
#else
int main(int argc, char** argv)
{
    return run_or_report_lack_of_memory(
        [&] { return tarnwick::host::run(std::vector<std::string>(argv, argv + argc)); });
}
#endif
