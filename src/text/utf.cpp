// SPDX-License-Identifier: MIT
#include "text/utf.h"

namespace tarnwick {

namespace {

constexpr veldorant_char replacement_character = 0xFFFD;

// Length of the sequence that lead opens, or 0 if lead cannot open one.
int sequence_length(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

WideString utf8_to_wide(const std::string& text)
{
    WideString wide;
    wide.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequence_length(lead);
        if (length == 1) {
            wide.push_back(lead);
            ++i;
            continue;
        }
        char32_t code = length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        bool valid = length != 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not text.
        if (valid) {
            valid = !(length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) &&
                    !(length == 4 && (code < 0x10000 || code > 0x10FFFF));
        }
        if (!valid) {
            wide.push_back(replacement_character);
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            wide.push_back(static_cast<veldorant_char>(0xD800 + (code >> 10)));
            wide.push_back(static_cast<veldorant_char>(0xDC00 + (code & 0x3FF)));
        } else {
            wide.push_back(static_cast<veldorant_char>(code));
        }
        i += static_cast<std::size_t>(length);
    }
    return wide;
}

}  // namespace tarnwick
