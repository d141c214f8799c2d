// A report's text gathered in memory and handed to its file in one write.
// Numbers go through std::to_chars, whose text for a precision equals that
// of the printf conversions "%.3e", "%.3f" and "%d" at a small part of
// their cost.
#ifndef TARNWICK_REPORTS_REPORT_TEXT_H
#define TARNWICK_REPORTS_REPORT_TEXT_H

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace tarnwick {

struct Scientific3 {  // "%.3e"
    double value;
};
struct Fixed3 {  // "%.3f"
    double value;
};

class ReportText {
public:
    explicit ReportText(std::FILE* file) : file_(file) {}
    ReportText(const ReportText&) = delete;
    ReportText& operator=(const ReportText&) = delete;

    ReportText& operator<<(const char* text) { return append(text, std::strlen(text)); }
    ReportText& operator<<(Scientific3 number) { return format(number.value, std::chars_format::scientific); }
    ReportText& operator<<(Fixed3 number) { return format(number.value, std::chars_format::fixed); }
    ReportText& operator<<(int number)
    {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        return append(digits, static_cast<std::size_t>(end - digits));
    }

    // Writes out what is gathered; the file's error flag tells of a failure.
    void flush()
    {
        if (size_ > 0) {
            std::fwrite(buffer_, 1, size_, file_);
            size_ = 0;
        }
    }

private:
    ReportText& format(double value, std::chars_format form)
    {
        // Room for "%.3f" of the largest double: 309 digits, sign and ".000".
        char digits[320];
        const auto end = std::to_chars(digits, digits + sizeof digits, value, form, 3).ptr;
        return append(digits, static_cast<std::size_t>(end - digits));
    }

    ReportText& append(const char* text, std::size_t length)
    {
        if (size_ + length > sizeof buffer_) {
            flush();
        }
        if (length > sizeof buffer_) {
            std::fwrite(text, 1, length, file_);
        } else {
            std::memcpy(buffer_ + size_, text, length);
            size_ += length;
        }
        return *this;
    }

    std::FILE* file_;
    std::size_t size_ = 0;
    char buffer_[4096];
};

}  // namespace tarnwick

#endif
