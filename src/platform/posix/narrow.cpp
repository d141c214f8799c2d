#include "platform/narrow.h"

namespace tarnwick {

namespace {

constexpr bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void make_narrow_copy(const veldorant_char* wide, NarrowCopy& copy)
{
    copy.text = nullptr;
    if (wide == nullptr) {
        return;
    }
    const std::size_t units = wide_length(wide);
    // One UTF-16 unit needs at most three UTF-8 bytes, a surrogate pair four.
    char* out = reserve_narrow_buffer(copy, units * 3 + 1);
    if (out == nullptr) {
        return;
    }
    copy.text = out;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t code = wide[i];
        if (is_high_surrogate(code) && i + 1 < units && is_low_surrogate(wide[i + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (char32_t{wide[i + 1]} - 0xDC00);
            ++i;
        } else if (is_high_surrogate(code) || is_low_surrogate(code)) {
            *out++ = '?';
            continue;
        }
        if (code < 0x80) {
            *out++ = static_cast<char>(code);
        } else if (code < 0x800) {
            *out++ = static_cast<char>(0xC0 | (code >> 6));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (code >> 12));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    *out = '\0';
}

const char* platform_narrow_path(const std::string& path, NarrowCopy& /*copy*/) { return path.c_str(); }

}  // namespace tarnwick
