// SPDX-License-Identifier: MIT
#include "text/xml.h"

#include <charconv>

#include "text/double_chars.h"

namespace tarnwick {

std::string xml_escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
        }
    }
    return out;
}

std::string trimmed_fixed_text(double value, int decimals)
{
    char buffer[64];
    const auto result = to_chars_precision(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // "12.50" -> "12.5", "12.00" -> "12"
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string coordinate_text(double value) { return trimmed_fixed_text(value, 2); }

std::string significant_text(double value, int digits)
{
    char buffer[64];
    const auto result = to_chars_precision(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}

}  // namespace tarnwick
