// SPDX-License-Identifier: MIT
// The screens' reads of a choice ("%d") and of a number ("%lf"): what they
// take from the input and what they leave, in the "C" locale's syntax on
// every target, and exactly as glibc's scanf takes it where glibc is the C
// library; a whole number beyond the range of int is never wrapped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "files.h"
#include "screens/input.h"

namespace tarnwick {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double smallest_subnormal = std::numeric_limits<double>::denorm_min();

// One read from a stream holding `input`, and what it left unread.
template <typename Number, typename Scan>
int scan_from(const std::string& input, Scan scan, Number& value, std::string& unread)
{
    testing::TempDir dir;
    const auto path = dir / "input.txt";
    testing::write_file(path, input);
    std::FILE* in = std::fopen(path.string().c_str(), "rb");
    EXPECT_NE(in, nullptr);
    if (in == nullptr) {
        return -2;
    }
    const int count = scan(in, value);
    unread.clear();
    for (int c = std::getc(in); c != EOF; c = std::getc(in)) {
        unread.push_back(static_cast<char>(c));
    }
    std::fclose(in);
    return count;
}

bool same_double(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    }
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct DoubleCase {
    const char* input;
    int count;      // 1, 0 (no number) or EOF
    double value;   // when count is 1
    const char* unread;
};

const double nan_value = std::numeric_limits<double>::quiet_NaN();
const double negative_nan = std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0);

// Expected results follow strtod's value of the longest prefix that is a
// number, correctly rounded, and scanf's way of taking characters one at a
// time with one character of look-ahead: what ends the number stays unread,
// but a character that breaks a started "nan" or "infinity", and an
// exponent mark without digits, are taken.
const DoubleCase double_cases[] = {
    {"5.5e14", 1, 5.5e14, ""},
    {" \t\n 5e-7\nnext", 1, 5e-7, "\nnext"},
    {"+0.3 rest", 1, 0.3, " rest"},
    {"-0", 1, -0.0, ""},
    {".5", 1, 0.5, ""},
    {"7.", 1, 7.0, ""},
    {"1e", 1, 1.0, ""},
    {"1e+x", 1, 1.0, "x"},
    {"2E3", 1, 2000.0, ""},
    {"1.5.5", 1, 1.5, ".5"},
    {"5,5", 1, 5.0, ",5"},
    {"12abc", 1, 12.0, "abc"},
    {"inf", 1, infinity, ""},
    {"-INF", 1, -infinity, ""},
    {"+Infinity!", 1, infinity, "!"},
    {"info", 1, infinity, "o"},
    {"infinite x", 0, 0.0, " x"},
    {"nan", 1, nan_value, ""},
    {"-NaN", 1, negative_nan, ""},
    {"nan(12)", 1, nan_value, "(12)"},
    {"nax y", 0, 0.0, " y"},
    {"0x1.8p1", 1, 3.0, ""},
    {"-0x10", 1, -16.0, ""},
    {"0xAbp-4z", 1, 10.6875, "z"},
    {"0x.p", 1, 0.0, "p"},
    {"0xg", 0, 0.0, "g"},
    {"1e400", 1, infinity, ""},
    {"-1e400", 1, -infinity, ""},
    {"0x1p99999", 1, infinity, ""},
    {"1e-400", 1, 0.0, ""},
    {"-1e-400", 1, -0.0, ""},
    {"2e-324", 1, 0.0, ""},
    {"3e-324", 1, smallest_subnormal, ""},
    {"4.9406564584124654e-324", 1, smallest_subnormal, ""},
    {"1e-310", 1, 1e-310, ""},
    {"1.7976931348623157e308", 1, std::numeric_limits<double>::max(), ""},
    {"1.7976931348623159e308", 1, infinity, ""},
    {"x", 0, 0.0, "x"},
    {"-x", 0, 0.0, "x"},
    {". 1", 0, 0.0, " 1"},
    {"e5", 0, 0.0, "e5"},
    {"-", 0, 0.0, ""},
    {"", EOF, 0.0, ""},
    {" \n\t ", EOF, 0.0, ""},
};

TEST(NumberRead, NumbersAreReadInTheSyntaxOfTheCLocale)
{
    for (const DoubleCase& c : double_cases) {
        double value = 42.0;
        std::string unread;
        const int count = scan_from(c.input, scan_double, value, unread);
        EXPECT_EQ(count, c.count) << "input: " << c.input;
        EXPECT_TRUE(same_double(value, c.count == 1 ? c.value : 42.0)) << "input: " << c.input << ", read " << value;
        EXPECT_EQ(unread, c.unread) << "input: " << c.input;
    }
}

// Digit strings longer than any double's: every digit counts.
TEST(NumberRead, LongDigitStringsAreRoundedOnce)
{
    const struct {
        std::string input;
        double value;
    } cases[] = {
        {"1" + std::string(400, '0'), infinity},
        {"0." + std::string(400, '0') + "1", 0.0},
        {"0." + std::string(300, '0') + "1e300", 0.1},
        {std::string(500, '0') + "1.5", 1.5},
        {"1" + std::string(400, '0') + "e-400", 1.0},
        // Just above halfway between 1 and the next double: rounds up.
        {"1.00000000000000011102230246251565404236316680908203125" + std::string(200, '0') + "1",
         1.0000000000000002},
    };
    for (const auto& c : cases) {
        double value = 42.0;
        std::string unread;
        EXPECT_EQ(scan_from(c.input, scan_double, value, unread), 1);
        EXPECT_TRUE(same_double(value, c.value)) << "input of " << c.input.size() << " characters, read " << value;
        EXPECT_EQ(unread, "");
    }
}

struct IntCase {
    const char* input;
    int count;
    int value;
    const char* unread;
};

const IntCase int_cases[] = {
    {"42", 1, 42, ""},
    {"  \n-7x", 1, -7, "x"},
    {"+5 6", 1, 5, " 6"},
    {"12.5", 1, 12, ".5"},
    {"0x10", 1, 0, "x10"},
    {"2147483647", 1, 2147483647, ""},
    {"-2147483648", 1, -2147483647 - 1, ""},
    // Beyond int: the digits are taken, and they are no choice at all.
    {"2147483648", 0, 0, ""},
    {"-2147483649", 0, 0, ""},
    {"4294967297 1", 0, 0, " 1"},
    {"4294967296", 0, 0, ""},
    {"99999999999999999999999999999999\nnext", 0, 0, "\nnext"},
    {"-", 0, 0, ""},
    {"- 5", 0, 0, " 5"},
    {"x", 0, 0, "x"},
    {"", EOF, 0, ""},
};

TEST(NumberRead, ChoicesAreWholeNumbersWithinInt)
{
    for (const IntCase& c : int_cases) {
        int value = 4242;
        std::string unread;
        const int count = scan_from(c.input, scan_int, value, unread);
        EXPECT_EQ(count, c.count) << "input: " << c.input;
        EXPECT_EQ(value, c.count == 1 ? c.value : 4242) << "input: " << c.input;
        EXPECT_EQ(unread, c.unread) << "input: " << c.input;
    }
}

// Where glibc is the C library, its scanf in the "C" locale is the
// reference for what a read takes and what it yields: the reads must agree
// with it on every input above and more, choices beyond int aside (glibc
// wraps them or saturates them, depending on the width of long).
TEST(NumberRead, ReadsTakeWhatGlibcScanfTakesInTheCLocale)
{
#if defined(__GLIBC__)
    const auto glibc_double = [](std::FILE* in, double& value) { return std::fscanf(in, "%lf", &value); };
    const auto glibc_int = [](std::FILE* in, int& value) { return std::fscanf(in, "%d", &value); };
    std::vector<std::string> inputs;
    for (const DoubleCase& c : double_cases) {
        inputs.emplace_back(c.input);
    }
    const char* const more[] = {"na", "nan", "i", "in", "infin", "infinity", "INFINITYx", "+-1", "-+1", "0",
                                "00.00e-0", "0e", "0x", "0X1P", "0x1p+", "0x1p-2", "0x1.", "0x.8", "-.5e-3",
                                "1e+5e5", "1..5", "3.e2", ".e2", "+.", "1E-", "0x1e3", "0x1p3e", "9e99999999999",
                                "  \v\f\r 8", "-0x0p0", "+nan", "-inf5", "na\nx", "infin\nx", "inf\nx",
                                "-\nx", "+\n5", "0x\nx", "1e\nx", "1e-\nx", ".\nx"};
    inputs.insert(inputs.end(), std::begin(more), std::end(more));
    for (const std::string& input : inputs) {
        double ours = 42.0;
        double theirs = 42.0;
        std::string ours_unread;
        std::string theirs_unread;
        const int ours_count = scan_from(input, scan_double, ours, ours_unread);
        const int theirs_count = scan_from(input, glibc_double, theirs, theirs_unread);
        EXPECT_EQ(ours_count, theirs_count) << "input: " << input;
        EXPECT_TRUE(same_double(ours, theirs)) << "input: " << input << ": " << ours << " against " << theirs;
        EXPECT_EQ(ours_unread, theirs_unread) << "input: " << input;
    }
    for (const IntCase& c : int_cases) {
        if (c.count == 0 && std::strspn(c.input, "+-0123456789") > 1) {
            continue;  // beyond int
        }
        int ours = 4242;
        int theirs = 4242;
        std::string ours_unread;
        std::string theirs_unread;
        EXPECT_EQ(scan_from(c.input, scan_int, ours, ours_unread), scan_from(c.input, glibc_int, theirs, theirs_unread))
            << "input: " << c.input;
        EXPECT_EQ(ours, theirs) << "input: " << c.input;
        EXPECT_EQ(ours_unread, theirs_unread) << "input: " << c.input;
    }
#else
    GTEST_SKIP() << "the reference is glibc's scanf";
#endif
}

}  // namespace
}  // namespace tarnwick
