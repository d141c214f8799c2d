#include "catalogue/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>

namespace tarnwick {

namespace {

NumberText text_of(std::string_view text)
{
    NumberText number;
    std::memcpy(number.chars, text.data(), text.size());
    number.size = text.size();
    number.chars[number.size] = '\0';
    return number;
}

// Infinities and NaNs are spelt here, not by the conversion, so that a NaN
// shows its sign as glibc's printf shows it.
NumberText floating_text(double value, std::chars_format format, int precision)
{
    if (std::isnan(value)) {
        return text_of(std::signbit(value) ? "-nan" : "nan");
    }
    if (std::isinf(value)) {
        return text_of(value < 0 ? "-inf" : "inf");
    }
    precision = std::clamp(precision, 0, max_number_precision);
    NumberText number;
    // The capacity holds every finite double in either notation, so the
    // conversion cannot run out of room.
    const auto result = std::to_chars(number.chars, number.chars + number_text_capacity - 1, value, format, precision);
    number.size = static_cast<std::size_t>(result.ptr - number.chars);
    number.chars[number.size] = '\0';
    return number;
}

}  // namespace

NumberText scientific_text(double value, int precision)
{
    return floating_text(value, std::chars_format::scientific, precision);
}

NumberText fixed_text(double value, int precision)
{
    return floating_text(value, std::chars_format::fixed, precision);
}

NumberText integer_text(int value)
{
    NumberText number;
    const auto result = std::to_chars(number.chars, number.chars + number_text_capacity - 1, value);
    number.size = static_cast<std::size_t>(result.ptr - number.chars);
    number.chars[number.size] = '\0';
    return number;
}

void format_cell(char* cell, std::size_t cell_size, std::string_view number, std::string_view unit)
{
    if (cell_size == 0) {
        return;
    }
    const std::size_t room = cell_size - 1;
    const std::size_t number_size = std::min(number.size(), room);
    const std::size_t unit_size = std::min(unit.size(), room - number_size);
    if (number_size > 0) {
        std::memcpy(cell, number.data(), number_size);
    }
    if (unit_size > 0) {
        std::memcpy(cell + number_size, unit.data(), unit_size);
    }
    cell[number_size + unit_size] = '\0';
}

void write_text(std::FILE* out, std::initializer_list<std::string_view> pieces)
{
    char line[512];
    std::size_t size = 0;
    for (const std::string_view piece : pieces) {
        if (piece.empty()) {
            continue;
        }
        if (piece.size() > sizeof line - size) {
            // Too long for one write: what is gathered goes first.
            std::fwrite(line, 1, size, out);
            size = 0;
            if (piece.size() > sizeof line) {
                std::fwrite(piece.data(), 1, piece.size(), out);
                continue;
            }
        }
        std::memcpy(line + size, piece.data(), piece.size());
        size += piece.size();
    }
    std::fwrite(line, 1, size, out);
}

void TextBuffer::put(std::string_view text)
{
    if (text.size() > capacity - size_) {
        flush();
        if (text.size() > capacity) {
            std::fwrite(text.data(), 1, text.size(), stream_);
            return;
        }
    }
    if (!text.empty()) {
        std::memcpy(text_ + size_, text.data(), text.size());
        size_ += text.size();
    }
}

void TextBuffer::put(std::initializer_list<std::string_view> pieces)
{
    for (const std::string_view piece : pieces) {
        put(piece);
    }
}

void TextBuffer::print(const char* format, ...)
{
    // Formatted in place where it fits, else after a flush in the whole
    // buffer; a line longer than that goes to the stream itself. A C
    // runtime that returns -1 for a cut line (msvcrt) is taken the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::size_t room = capacity - size_;
        std::va_list arguments;
        va_start(arguments, format);
        const int length = std::vsnprintf(text_ + size_, room, format, arguments);
        va_end(arguments);
        if (length >= 0 && static_cast<std::size_t>(length) < room) {
            size_ += static_cast<std::size_t>(length);
            return;
        }
        if (length < 0 && attempt > 0) {
            break;
        }
        flush();
    }
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stream_, format, arguments);
    va_end(arguments);
}

void TextBuffer::flush()
{
    if (size_ > 0) {
        std::fwrite(text_, 1, size_, stream_);
        size_ = 0;
    }
}

}  // namespace tarnwick
