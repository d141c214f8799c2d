// Numbers as the reports and screens print them: the bytes of the C
// library's "%.3e", "%.2e", "%.2f", "%.3f" and "%d" in the "C" locale, with
// the spelling of glibc for infinities and NaNs of either sign, on every
// target and in every locale.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "text/number_text.h"
#include "files.h"

namespace tarnwick {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
const double nan_value = std::numeric_limits<double>::quiet_NaN();
const double negative_nan = std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0);
constexpr double smallest_subnormal = std::numeric_limits<double>::denorm_min();

// The exact decimal values of the two largest doubles used below, from
// their binary values: (2^53 - 1) * 2^971, and the double nearest 1.7e308.
const std::string largest_double_digits =
    "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154"
    "04589535143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551"
    "33942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";
const std::string digits_of_1_7e308 =
    "16999999999999999388307957886599817433334607430407587450277311919353772917816056586433009178758470798857"
    "22624679831889191699161055933571742683699620624736352964746365156604649356630406849578443035243678150285"
    "53272712298986386310828644513212353921123253311675499856875650512437415429217994623324794855339589632";

enum class Notation { scientific, fixed };

struct FloatingCase {
    Notation notation;
    int precision;
    double value;
    std::string expected;
};

std::string text_of(const FloatingCase& c)
{
    const NumberText text =
        c.notation == Notation::scientific ? scientific_text(c.value, c.precision) : fixed_text(c.value, c.precision);
    return std::string(text);
}

const char* format_of(const FloatingCase& c)
{
    if (c.notation == Notation::scientific) {
        return c.precision == 2 ? "%.2e" : "%.3e";
    }
    return c.precision == 2 ? "%.2f" : "%.3f";
}

// Expected texts follow from the C conversions: the exponent carries its
// sign and at least two digits; the value is rounded once, exactly, to the
// nearest with ties to even; a negative value keeps its minus sign even
// when it rounds to zero; infinities and NaNs print as words whatever the
// precision.
const FloatingCase floating_cases[] = {
    {Notation::scientific, 3, 1.0e3, "1.000e+03"},
    {Notation::scientific, 3, 4.3e14, "4.300e+14"},
    {Notation::scientific, 2, 4.14e-15, "4.14e-15"},
    {Notation::scientific, 3, 1.0e40, "1.000e+40"},
    {Notation::scientific, 3, 1.0e-100, "1.000e-100"},
    {Notation::scientific, 3, 0.0, "0.000e+00"},
    {Notation::scientific, 3, -0.0, "-0.000e+00"},
    {Notation::scientific, 3, -3.0e8, "-3.000e+08"},
    // 9.9996 rounds up into the next power of ten.
    {Notation::scientific, 3, 9.9996, "1.000e+01"},
    // 2.0625 is exact in binary and halfway: ties go to the even digit.
    {Notation::scientific, 3, 2.0625, "2.062e+00"},
    {Notation::scientific, 3, DBL_MAX, "1.798e+308"},
    {Notation::scientific, 3, -DBL_MAX, "-1.798e+308"},
    {Notation::scientific, 3, DBL_MIN, "2.225e-308"},
    {Notation::scientific, 3, smallest_subnormal, "4.941e-324"},
    {Notation::scientific, 2, -smallest_subnormal, "-4.94e-324"},
    {Notation::scientific, 3, 1.0e-310, "1.000e-310"},
    {Notation::scientific, 3, infinity, "inf"},
    {Notation::scientific, 2, -infinity, "-inf"},
    {Notation::scientific, 3, nan_value, "nan"},
    {Notation::scientific, 2, negative_nan, "-nan"},
    {Notation::fixed, 3, 3.0e11, "300000000000.000"},
    {Notation::fixed, 3, 400.0, "400.000"},
    {Notation::fixed, 2, 0.125, "0.12"},
    {Notation::fixed, 2, 0.375, "0.38"},
    {Notation::fixed, 3, 1.0e-23, "0.000"},
    {Notation::fixed, 3, -1.0e-23, "-0.000"},
    {Notation::fixed, 2, -0.0, "-0.00"},
    {Notation::fixed, 3, smallest_subnormal, "0.000"},
    {Notation::fixed, 2, 1.0e40, "10000000000000000303786028427003666890752.00"},
    {Notation::fixed, 3, DBL_MAX, largest_double_digits + ".000"},
    {Notation::fixed, 2, -DBL_MAX, "-" + largest_double_digits + ".00"},
    {Notation::fixed, 3, 1.7e308, digits_of_1_7e308 + ".000"},
    {Notation::fixed, 3, infinity, "inf"},
    {Notation::fixed, 3, -infinity, "-inf"},
    {Notation::fixed, 2, nan_value, "nan"},
    {Notation::fixed, 3, negative_nan, "-nan"},
};

TEST(NumberText, FloatingPointTextsAreThoseOfTheCConversions)
{
    for (const FloatingCase& c : floating_cases) {
        EXPECT_EQ(text_of(c), c.expected) << format_of(c) << " of " << c.value;
    }
}

// Where glibc is the C library, its own printf in the "C" locale is the
// reference the texts above stand for.
TEST(NumberText, FloatingPointTextsEqualGlibcSnprintfInTheCLocale)
{
#if defined(__GLIBC__)
    for (const FloatingCase& c : floating_cases) {
        char reference[400];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        std::snprintf(reference, sizeof reference, format_of(c), c.value);
#pragma GCC diagnostic pop
        EXPECT_EQ(text_of(c), reference) << format_of(c) << " of " << c.value;
    }
#else
    GTEST_SKIP() << "the reference is glibc's printf";
#endif
}

TEST(NumberText, IntegersAreDecimalWithTheirSign)
{
    const struct {
        int value;
        const char* expected;
    } cases[] = {{0, "0"}, {1, "1"}, {10, "10"}, {-1, "-1"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(integer_text(c.value)), c.expected);
        EXPECT_STREQ(integer_text(c.value).chars, c.expected) << "the text is NUL-terminated";
    }
}

TEST(NumberText, CellsAreCutToTheirSizeAsABoundedPrintCutsThem)
{
    char cell[10];
    format_cell(cell, fixed_text(400.0, 2), " nm");
    EXPECT_STREQ(cell, "400.00 nm");
    format_cell(cell, fixed_text(4000.0, 2), " nm");
    EXPECT_STREQ(cell, "4000.00 n");
    format_cell(cell, fixed_text(DBL_MAX, 2), " nm");
    EXPECT_STREQ(cell, "179769313");
    format_cell(cell, scientific_text(-infinity, 2), "");
    EXPECT_STREQ(cell, "-inf");
}

// A line is written whole, however long its pieces; what the file holds is
// their concatenation.
TEST(NumberText, WrittenPiecesArriveWholeAndInOrder)
{
    testing::TempDir dir;
    const auto path = dir / "pieces.txt";
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string long_piece(700, 'x');
    write_text(file, {"Wavelength: ", scientific_text(1.7e-299, 3), " meters (", fixed_text(1.7e308, 3), " nm)\n"});
    write_text(file, {"a", long_piece, "b", "", fixed_text(-DBL_MAX, 3), "\n"});
    write_text(file, {});
    ASSERT_EQ(std::fclose(file), 0);
    EXPECT_EQ(testing::read_file(path), "Wavelength: 1.700e-299 meters (" + digits_of_1_7e308 + ".000 nm)\n" + "a" +
                                            long_piece + "b-" + largest_double_digits + ".000\n");
}

// Text gathered for a stream reaches it whole and in order, across the
// buffer's own size and for a piece longer than that.
TEST(TextBuffer, GatheredTextArrivesWholeAndInOrder)
{
    testing::TempDir dir;
    const auto path = dir / "gathered.txt";
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::string expected;
    {
        TextBuffer out(file);
        for (int line = 0; line < 300; ++line) {
            out.put({"line ", integer_text(line), ": ", scientific_text(line * 1.5e-7, 3), "\n"});
            expected += "line " + std::to_string(line) + ": ";
            char number[32];
            std::snprintf(number, sizeof number, "%.3e", line * 1.5e-7);
            expected += number + std::string("\n");
        }
        const std::string long_piece(10000, 'y');
        out.put(long_piece);
        out.put("");
        out.put("end\n");
        expected += long_piece + "end\n";
    }
    ASSERT_EQ(std::fclose(file), 0);
    EXPECT_EQ(testing::read_file(path), expected);
}

// Padded strings as the C library prints them: the text after its blanks
// for a width, before them with "-", never cut.
TEST(TextBuffer, PaddedStringsAreThoseOfPrintf)
{
    struct Case {
        const char* format;
        const char* first;
        const char* second;
        std::string expected;
    };
    const std::string blanks(64, ' ');
    const Case cases[] = {
        {"%-20s | %15s\n", "Visible Light", "4.30e+14", "Visible Light" + blanks.substr(0, 7) + " | " +
                                                         blanks.substr(0, 7) + "4.30e+14\n"},
        {"%-20s | %15s\n", "Terahertz (THz) Radiation", "a string longer than fifteen",
         "Terahertz (THz) Radiation | a string longer than fifteen\n"},
        {"%12s|%-12s|\n", "", "", blanks.substr(0, 12) + "|" + blanks.substr(0, 12) + "|\n"},
        {"%-40s|%45s|\n", "wider than the blanks", "at hand",
         "wider than the blanks" + blanks.substr(0, 19) + "|" + blanks.substr(0, 38) + "at hand|\n"},
        {"%s eV  | %s\n", "1.240e-09", "No", "1.240e-09 eV  | No\n"},
        {"100%% %s%%|%-3s|\n", "done", "x", "100% done%|x  |\n"},
        {"no conversion\n", "", "", "no conversion\n"},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        const auto path = dir / "padded.txt";
        std::FILE* file = std::fopen(path.string().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        {
            TextBuffer out(file);
            out.print(c.format, {c.first, c.second});
        }
        ASSERT_EQ(std::fclose(file), 0);
        EXPECT_EQ(testing::read_file(path), c.expected) << c.format;
    }
}

}  // namespace
}  // namespace tarnwick
