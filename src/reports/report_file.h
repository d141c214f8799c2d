// What the two report writers share around their files: the file itself
// (platform/report_output.h) and the result line that names it.
#ifndef TARNWICK_REPORTS_REPORT_FILE_H
#define TARNWICK_REPORTS_REPORT_FILE_H

#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>

#include "platform/report_output.h"

namespace tarnwick {

inline bool is_control_character(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Prints before, path and after as one line on out, in one call
// so that lines of concurrent calls never interleave. Control characters of
// the path (C0 and DEL) are shown escaped, \n, \r, \t or \x1b, so that a
// path can neither add a line nor drive the terminal; every other byte is
// printed as it is.
inline void print_result_line(std::FILE* stream, const char* before, const char* path, const char* after)
{
    std::size_t length = 0;
    bool has_control = false;
    for (; path[length] != '\0'; ++length) {
        has_control = has_control || is_control_character(path[length]);
    }
    if (!has_control) {
        std::fprintf(stream, "%s%s%s", before, path, after);
        return;
    }
    const std::unique_ptr<char[]> shown(new (std::nothrow) char[length * 4 + 1]);
    if (!shown) {
        // Too little memory even for that: the line in pieces, escaped all the same.
        std::fputs(before, stream);
        for (const char* c = path; *c != '\0'; ++c) {
            std::fprintf(stream, is_control_character(*c) ? "\\x%02x" : "%c", static_cast<unsigned char>(*c));
        }
        std::fputs(after, stream);
        return;
    }
    char* out = shown.get();
    for (const char* c = path; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (!is_control_character(*c)) {
            *out++ = *c;
            continue;
        }
        *out++ = '\\';
        if (byte == '\n') {
            *out++ = 'n';
        } else if (byte == '\r') {
            *out++ = 'r';
        } else if (byte == '\t') {
            *out++ = 't';
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            *out++ = 'x';
            *out++ = hex[byte >> 4];
            *out++ = hex[byte & 0xF];
        }
    }
    *out = '\0';
    std::fprintf(stream, "%s%s%s", before, shown.get(), after);
}

}  // namespace tarnwick

#endif
