#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include "text/double_chars.h"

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
    const auto result = to_chars_precision(number.chars, number.chars + number_text_capacity - 1, value, format, precision);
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

void TextBuffer::pad(std::size_t count)
{
    static constexpr char blanks[] = "                                ";
    for (; count > 0; count -= std::min(count, sizeof blanks - 1)) {
        put(std::string_view(blanks, std::min(count, sizeof blanks - 1)));
    }
}

void TextBuffer::print(std::string_view format, std::initializer_list<std::string_view> strings)
{
    const std::string_view* next = strings.begin();
    std::size_t done = 0;
    while (done < format.size()) {
        const std::size_t percent = format.find('%', done);
        put(format.substr(done, percent - done));
        if (percent == std::string_view::npos) {
            return;
        }
        std::size_t at = percent + 1;
        if (at < format.size() && format[at] == '%') {
            put("%");
            done = at + 1;
            continue;
        }
        const bool left = at < format.size() && format[at] == '-';
        at += left ? 1 : 0;
        std::size_t width = 0;
        for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at) {
            width = width * 10 + static_cast<std::size_t>(format[at] - '0');
        }
        if (at >= format.size() || format[at] != 's') {
            // Not a conversion of this kind: written as it stands.
            put(format.substr(percent, at - percent));
            done = at;
            continue;
        }
        const std::string_view text = next != strings.end() ? *next++ : std::string_view();
        const std::size_t fill = text.size() < width ? width - text.size() : 0;
        if (!left) {
            pad(fill);
        }
        put(text);
        if (left) {
            pad(fill);
        }
        done = at + 1;
    }
}

void TextBuffer::flush()
{
    if (size_ > 0) {
        if (text_target_ != nullptr) {
            text_target_->append(text_, size_);
        } else {
            std::fwrite(text_, 1, size_, stream_);
        }
        size_ = 0;
    }
}

}  // namespace tarnwick
