#include <string>
#include <vector>

#include "cli.h"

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
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(to_utf8(argv[i]));
    }
    return tarnwick::host::run(arguments);
}
#else
int main(int argc, char** argv)
{
    return tarnwick::host::run(std::vector<std::string>(argv, argv + argc));
}
#endif
