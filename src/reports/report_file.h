// What the two report writers share around their files: the result line
// that names the file, and where a name is cut.
#ifndef TARNWICK_REPORTS_REPORT_FILE_H
#define TARNWICK_REPORTS_REPORT_FILE_H

#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>

#include "text/escape.h"

namespace tarnwick {

// The length of the longest start of text[0, length) that ends at a
// character boundary of UTF-8: a cut there splits no sequence.
inline std::size_t utf8_boundary_at_most(const char* text, std::size_t length)
{
    std::size_t start = length;
    // Back over at most three continuation bytes to the sequence's lead.
    while (start > 0 && length - start < 4 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) {
        --start;
    }
    if (start == 0) {
        return length;
    }
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return length - (start - 1) >= needed ? length : start - 1;
}

// Prints before, path and after as one line on stream, in one call
// so that lines of concurrent calls never interleave. Control characters of
// the path (C0 and DEL) are shown escaped, \n, \r, \t or \x1b, so that a
// path can neither add a line nor drive the terminal; every other byte is
// printed as it is. With too little memory for the escaped copy, the line
// is printed in pieces and every control character as \xHH (\x0a for a
// line feed).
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
    *escape_control_characters(path, length, shown.get()) = '\0';
    std::fprintf(stream, "%s%s%s", before, shown.get(), after);
}

}  // namespace tarnwick

#endif
