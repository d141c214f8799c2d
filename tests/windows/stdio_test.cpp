// SPDX-License-Identifier: MIT
// The C runtime's formatted input and output must behave as glibc's: two-digit
// exponents (msvcrt's own printf writes "1.000e+003"), fixed-point figures in
// full, correct rounding, and "inf" read and written.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "console.h"
#include "files.h"

namespace {

using tarnwick::testing::read_file;
using tarnwick::testing::read_text_file;
using tarnwick::testing::run_with_console;
using tarnwick::testing::TempDir;

constexpr double infinity = std::numeric_limits<double>::infinity();

struct FormatCase {
    const char* format;
    double value;
    const char* expected;
};

const FormatCase format_cases[] = {
    {"%.3e", 1.0e3, "1.000e+03"},
    {"%.2e", 4.14e-15, "4.14e-15"},
    {"%.3e", 1.0e-32, "1.000e-32"},
    {"%.3e", 1.0e40, "1.000e+40"},
    {"%.3e", 1.0e300, "1.000e+300"},
    {"%.3e", 0.0, "0.000e+00"},
    {"%.3e", -0.0, "-0.000e+00"},
    {"%.3e", infinity, "inf"},
    {"%.3e", -infinity, "-inf"},
    {"%.3f", 3.0e11, "300000000000.000"},
    {"%.2f", 1.0e40, "10000000000000000303786028427003666890752.00"},
    {"%.3f", 1.0e-23, "0.000"},
    {"%.2f", 1.77, "1.77"},
    // Exactly halfway in binary: rounded to even, not away from zero.
    {"%.2f", 0.125, "0.12"},
    {"%.3e", 2.0625, "2.062e+00"},
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

TEST(WindowsStdio, SnprintfFormatsAsGlibcDoes)
{
    for (const FormatCase& c : format_cases) {
        char text[64];
        std::snprintf(text, sizeof text, c.format, c.value);
        EXPECT_STREQ(text, c.expected) << c.format << " of " << c.value;
    }
}

TEST(WindowsStdio, PrintfAndFprintfWriteTheSameTextsInTextMode)
{
    std::string expected;
    for (const FormatCase& c : format_cases) {
        expected += std::string(c.expected) + "\n";
    }
    const auto console = run_with_console([] {
        for (const FormatCase& c : format_cases) {
            std::printf(c.format, c.value);
            std::printf("\n");
        }
    });
    EXPECT_EQ(console.out, expected);

    TempDir dir;
    const auto path = dir / "formatted.txt";
    std::FILE* file = std::fopen(path.string().c_str(), "w");
    ASSERT_NE(file, nullptr);
    for (const FormatCase& c : format_cases) {
        std::fprintf(file, c.format, c.value);
        std::fputs("\n", file);
    }
    std::fclose(file);
    EXPECT_EQ(read_text_file(path), expected);
    std::string with_crlf;
    for (const FormatCase& c : format_cases) {
        with_crlf += std::string(c.expected) + "\r\n";
    }
    EXPECT_EQ(read_file(path), with_crlf);
    EXPECT_EQ(console.out_bytes, with_crlf);
}

#pragma GCC diagnostic pop

struct ReadCase {
    const char* input;
    int count;
    double value;
    const char* rest;
};

const ReadCase read_cases[] = {
    {"1e-32", 1, 1.0e-32, ""},
    {"  5e14 next", 1, 5.0e14, " next"},
    {"inf", 1, infinity, ""},
    {"-INFINITY", 1, -infinity, ""},
    {"0x1p-3", 1, 0.125, ""},
    {"2.5e", 1, 2.5, ""},
    {"abc", 0, 0.0, "abc"},
};

TEST(WindowsStdio, ScanfReadsDoublesAsGlibcDoes)
{
    for (const ReadCase& c : read_cases) {
        double value = 0.0;
        int consumed = 0;
        const int count = std::sscanf(c.input, "%lf%n", &value, &consumed);
        EXPECT_EQ(count, c.count) << c.input;
        EXPECT_EQ(value, c.value) << c.input;
        EXPECT_STREQ(c.input + (count == 1 ? consumed : 0), c.rest) << c.input;
    }
}

}  // namespace
