// SPDX-License-Identifier: MIT
#include "text/json.h"

#include <charconv>
#include <cstdint>
#include <cstring>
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

namespace {

void append_escape(std::string& out, unsigned char byte)
{
    switch (byte) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    constexpr char hex_digits[] = "0123456789abcdef";
    const char escape[] = {'\\', 'u', '0', '0', hex_digits[byte >> 4], hex_digits[byte & 0x0F]};
    out.append(escape, sizeof escape);
}

// Whether any of the eight bytes of `bytes` needs an escape: below 0x20,
// a quote or a backslash. Exact for the word as a whole, not byte by byte.
bool any_to_escape(std::uint64_t bytes)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    const auto has_zero = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    const bool below_blank = ((bytes - ones * 0x20) & ~bytes & highs) != 0;
    return below_blank || has_zero(bytes ^ (ones * '"')) || has_zero(bytes ^ (ones * '\\'));
}

}  // namespace

void append_json_string(std::string& out, std::string_view text)
{
    // Most texts need no escape at all: eight bytes are checked at a time,
    // and the runs between the bytes that need one are appended whole.
    out += '"';
    std::size_t start = 0;
    while (start + 8 <= text.size()) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, text.data() + start, sizeof bytes);
        if (any_to_escape(bytes)) {
            break;
        }
        start += 8;
    }
    std::size_t run = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            continue;
        }
        out.append(text.data() + run, i - run);
        append_escape(out, byte);
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

char* write_json_string(char* at, std::string_view text)
{
    *at++ = '"';
    std::size_t start = 0;
    while (start + 8 <= text.size()) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, text.data() + start, sizeof bytes);
        if (any_to_escape(bytes)) {
            break;
        }
        start += 8;
    }
    std::memcpy(at, text.data(), start);
    at += start;
    constexpr char hex_digits[] = "0123456789abcdef";
    for (std::size_t i = start; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            *at++ = static_cast<char>(byte);
            continue;
        }
        *at++ = '\\';
        switch (byte) {
        case '"':
        case '\\':
            *at++ = static_cast<char>(byte);
            break;
        case '\n':
            *at++ = 'n';
            break;
        case '\r':
            *at++ = 'r';
            break;
        case '\t':
            *at++ = 't';
            break;
        default:
            *at++ = 'u';
            *at++ = '0';
            *at++ = '0';
            *at++ = hex_digits[byte >> 4];
            *at++ = hex_digits[byte & 0x0F];
            break;
        }
    }
    *at++ = '"';
    return at;
}

char* write_json_number(char* at, double value)
{
    const auto [end, error] = to_chars_shortest(at, at + json_number_room, value);
    if (error != std::errc{}) {
        *at = '0';
        return at + 1;
    }
    return end;
}

void append_json_number(std::string& out, double value)
{
    char buffer[32];
    const auto [end, error] = to_chars_shortest(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) {
        out += '0';
        return;
    }
    out.append(buffer, end);
}

void append_shortest_number(std::string& out, double value) { append_json_number(out, value); }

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
