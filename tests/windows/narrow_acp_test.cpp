// SPDX-License-Identifier: MIT
// The narrow copies on Windows: WideCharToMultiByte with the ANSI code page.
// The program is built once for each code page that it checks, each time
// with its own test suite name, and runs with that code page as the
// process's ANSI code page.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "console.h"
#include "files.h"
#include "golden.h"
#include "platform/narrow.h"
#include "tarnwick/veldorant.h"
#include "texts.h"

namespace tarnwick {
namespace {

using testing::matches_golden;
using testing::read_text_file;
using testing::run_with_console;
using testing::TempDir;

constexpr UINT expected_code_page = TARNWICK_EXPECTED_ACP;

std::string narrow(const std::wstring& wide)
{
    NarrowCopy copy;
    make_narrow_copy(wide.c_str(), copy);
    return copy.text == nullptr ? std::string("<null>") : std::string(copy.text);
}

struct CodePageCase {
    UINT code_page;
    const char* what;
    std::wstring wide;
    std::string expected;
};

// Bytes from the code pages' tables; characters that a code page lacks take
// its best-fit character where it has one, else its default "?".
const CodePageCase code_page_cases[] = {
    {1252, "ascii", L"Radio Waves (RW).txt", "Radio Waves (RW).txt"},
    {1252, "latin-1 and the euro sign", L"\u00e9t\u00e9 \u20ac", "\xE9t\xE9 \x80"},
    {1252, "best fit", L"\u0100\u0107", "Ac"},
    {1252, "no such character", L"\u4e2d", "?"},
    {65001, "ascii", L"X-Rays", "X-Rays"},
    {65001, "two and three bytes", L"\u00e9\u20ac", "\xC3\xA9\xE2\x82\xAC"},
    {65001, "surrogate pair", L"\U0001F600", "\xF0\x9F\x98\x80"},
};

// For each code page, a character that takes the most bytes it has.
struct WidestCharacter {
    UINT code_page;
    wchar_t character;
    std::string bytes;
};

const WidestCharacter widest_characters[] = {
    {1252, L'\u00e9', "\xE9"},
    {65001, L'\u20ac', "\xE2\x82\xAC"},
};

const WidestCharacter& widest_character()
{
    for (const WidestCharacter& widest : widest_characters) {
        if (widest.code_page == expected_code_page) {
            return widest;
        }
    }
    throw std::logic_error("no widest character for this code page");
}

std::string repeated(const std::string& bytes, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += bytes;
    }
    return text;
}

TEST(TARNWICK_CODE_PAGE_SUITE, RunsUnderTheCodePageItChecks)
{
    ASSERT_EQ(GetACP(), expected_code_page);
}

TEST(TARNWICK_CODE_PAGE_SUITE, ConvertsThroughTheAnsiCodePage)
{
    int checked = 0;
    for (const CodePageCase& c : code_page_cases) {
        if (c.code_page == expected_code_page) {
            EXPECT_EQ(narrow(c.wide), c.expected) << c.what;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The copy is sized by the conversion itself: in UTF-8 one unit takes three
// bytes, more than the two that a fixed (n + 1) * 2 buffer allows.
TEST(TARNWICK_CODE_PAGE_SUITE, LongAndWideArgumentsAreNeverCut)
{
    const WidestCharacter& widest = widest_character();
    for (const std::size_t units : {1u, 170u, 171u, 255u, 256u, 257u, 511u, 512u, 513u, 100000u}) {
        EXPECT_EQ(narrow(std::wstring(units, widest.character)), repeated(widest.bytes, units)) << units;
    }
}

TEST(TARNWICK_CODE_PAGE_SUITE, TheWholePathReachesTheFileSystem)
{
    const WidestCharacter& widest = widest_character();
    TempDir dir;
    const std::filesystem::path saved_directory = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // Wine keeps the name as UTF-8 on Linux, where a name has at most 255
    // bytes: 80 characters of up to three bytes each.
    const std::wstring name(80, widest.character);
    const std::wstring path = name + L" (1).txt";
    const auto console = run_with_console([&] { Veldorant(L"x-rays", path.c_str()); });
    std::filesystem::current_path(saved_directory);

    const std::string printed = repeated(widest.bytes, 80) + "__1_.txt";
    EXPECT_EQ(testing::lines_of(console.out, 11, 1), testing::report_created(printed) + "\n");
    EXPECT_TRUE(matches_golden(read_text_file(dir.path() / std::filesystem::path(name + L"__1_.txt")),
                               "region_report_6.txt"));
}

}  // namespace
}  // namespace tarnwick
