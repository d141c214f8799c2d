#include "text/json.h"

#include <charconv>
#include <system_error>
#include "text/double_chars.h"

namespace tarnwick {

std::string shortest_number(double value)
{
    char buffer[32];
    const auto [end, error] = to_chars_shortest(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) {
        return "0";
    }
    return std::string(buffer, end);
}

void append_json_string(std::string& out, std::string_view text)
{
    constexpr char hex_digits[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hex_digits[byte >> 4];
                out += hex_digits[byte & 0x0F];
            } else {
                out += c;
            }
            break;
        }
    }
    out += '"';
}

void append_json_number(std::string& out, double value) { out += shortest_number(value); }

void append_json_key(std::string& out, std::string_view key)
{
    append_json_string(out, key);
    out += ": ";
}

void append_csv_field(std::string& out, std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

}  // namespace tarnwick
