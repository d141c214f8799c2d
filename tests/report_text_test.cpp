#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "reports/report_text.h"

namespace tarnwick {
namespace {

// What the ReportText hands to a file, read back.
template <typename Fill>
std::string written(Fill fill)
{
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        ADD_FAILURE() << "no temporary file";
        return {};
    }
    {
        ReportText out(file);
        fill(out);
        out.flush();
    }
    std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
}

std::string scientific(double value)
{
    return written([&](ReportText& out) { out << Scientific3{value}; });
}

std::string fixed(double value)
{
    return written([&](ReportText& out) { out << Fixed3{value}; });
}

const std::string largest_double_digits =
    "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540"
    "458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133"
    "942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";

struct NumberCase {
    const char* what;
    double value;
    std::string as_scientific;  // "%.3e"
    std::string as_fixed;       // "%.3f"
};

// The text of each is the exact binary value rounded to three places, ties
// to even; infinities and NaN as C prints them.
const NumberCase number_cases[] = {
    {"zero", 0.0, "0.000e+00", "0.000"},
    {"negative zero", -0.0, "-0.000e+00", "-0.000"},
    {"exact tie rounds to even", 0.0625, "6.250e-02", "0.062"},
    {"exact tie in the mantissa", 1.0625, "1.062e+00", "1.062"},
    {"just above a tie", 0.0005, "5.000e-04", "0.001"},
    {"just below a tie", 9.9995, "9.999e+00", "9.999"},
    {"carry into a new digit", 999.9995, "1.000e+03", "1000.000"},
    {"three-digit exponent", 1e-320, "1.000e-320", "0.000"},
    {"smallest subnormal", 5e-324, "4.941e-324", "0.000"},
    {"smallest normal", std::numeric_limits<double>::min(), "2.225e-308", "0.000"},
    {"largest double", std::numeric_limits<double>::max(), "1.798e+308", largest_double_digits + ".000"},
    {"negative largest", -std::numeric_limits<double>::max(), "-1.798e+308", "-" + largest_double_digits + ".000"},
    {"exact power of ten", 1e22, "1.000e+22", "10000000000000000000000.000"},
    {"inexact power of ten", 1e23, "1.000e+23", "99999999999999991611392.000"},
    {"a report's nanometres", 300000000000.0, "3.000e+11", "300000000000.000"},
    {"a report's energy", 4.14e-15, "4.140e-15", "0.000"},
    {"infinity", std::numeric_limits<double>::infinity(), "inf", "inf"},
    {"negative infinity", -std::numeric_limits<double>::infinity(), "-inf", "-inf"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "nan", "nan"},
};

TEST(ReportText, NumbersReadAsTheirPrintfConversions)
{
    for (const NumberCase& c : number_cases) {
        EXPECT_EQ(scientific(c.value), c.as_scientific) << c.what;
        EXPECT_EQ(fixed(c.value), c.as_fixed) << c.what;
    }
    EXPECT_EQ(written([](ReportText& out) { out << 0 << " " << -1 << " " << INT_MAX << " " << INT_MIN; }),
              "0 -1 2147483647 -2147483648");
}

#if !defined(_WIN32)
// Any bit pattern at all, against the C library's own conversions.
TEST(ReportText, RandomDoublesMatchTheCLibrary)
{
    std::mt19937_64 bits(20261220);
    std::vector<double> values(20000);
    for (double& value : values) {
        const std::uint64_t pattern = bits();
        std::memcpy(&value, &pattern, sizeof value);
    }
    std::string expected;
    for (const double value : values) {
        char text[400];
        std::snprintf(text, sizeof text, "%.3e %.3f\n", value, value);
        expected += text;
    }
    const std::string text = written([&](ReportText& out) {
        for (const double value : values) {
            out << Scientific3{value} << " " << Fixed3{value} << "\n";
        }
    });
    EXPECT_TRUE(text == expected) << "the first difference is at byte "
                                  << std::mismatch(text.begin(), text.end(), expected.begin(), expected.end())
                                             .first - text.begin();
}
#endif

// Text longer than the buffer, and text that does not fit behind what is
// gathered, arrive whole and in order.
TEST(ReportText, TextBeyondTheBufferArrivesWholeAndInOrder)
{
    const std::string block(3000, 'a');
    const std::string huge(10000, 'b');
    const std::string text = written([&](ReportText& out) {
        out << huge.c_str() << block.c_str() << "|" << block.c_str() << "|" << huge.c_str() << Fixed3{1.5};
    });
    EXPECT_EQ(text, huge + block + "|" + block + "|" + huge + "1.500");
}

}  // namespace
}  // namespace tarnwick
