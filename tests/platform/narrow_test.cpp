// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "platform/narrow.h"

namespace tarnwick {
namespace {

using WideString = std::basic_string<veldorant_char>;

std::string narrow(const WideString& wide)
{
    NarrowCopy copy;
    make_narrow_copy(wide.c_str(), copy);
    return copy.text == nullptr ? std::string("<null>") : std::string(copy.text);
}

TEST(NarrowCopy, NullGivesNullAndEmptyGivesEmpty)
{
    NarrowCopy copy;
    make_narrow_copy(nullptr, copy);
    EXPECT_EQ(copy.text, nullptr);
    const veldorant_char empty[] = {0};
    make_narrow_copy(empty, copy);
    ASSERT_NE(copy.text, nullptr);
    EXPECT_STREQ(copy.text, "");
}

TEST(NarrowCopy, StopsAtTheFirstNul)
{
    const char typed[] = "Visible\0Light";
    const WideString wide(typed, typed + sizeof typed - 1);
    EXPECT_EQ(narrow(wide), "Visible");
}

#if !defined(_WIN32)
struct Utf8Case {
    const char* what;
    std::u16string wide;
    std::string expected;
};

const Utf8Case utf8_cases[] = {
    {"ascii", u"Radio Waves (RW).txt", "Radio Waves (RW).txt"},
    {"two bytes", u"\u00e9t\u00e9", "\xC3\xA9t\xC3\xA9"},
    {"three bytes", u"\u20ac\uffff", "\xE2\x82\xAC\xEF\xBF\xBF"},
    {"surrogate pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
    {"highest code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
    {"lone high surrogate", std::u16string(1, char16_t(0xD800)) + u"x", "?x"},
    {"lone low surrogate", u"a" + std::u16string(1, char16_t(0xDFFF)), "a?"},
    {"high at the end", u"end" + std::u16string(1, char16_t(0xDBFF)), "end?"},
    {"two highs then a low", std::u16string{char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)},
     "?\xF0\x9F\x98\x80"},
    {"reversed pair", std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, "??"},
};

TEST(NarrowCopy, ConvertsUtf16ToUtf8)
{
    for (const Utf8Case& c : utf8_cases) {
        EXPECT_EQ(narrow(c.wide), c.expected) << c.what;
    }
}

// The worst case, three bytes for every unit, must fit whether the copy is
// on the stack or on the heap, around the point where it changes.
TEST(NarrowCopy, LongAndWideArgumentsAreNeverCut)
{
    for (const std::size_t units : {1u, 170u, 171u, 172u, 511u, 512u, 513u, 100000u}) {
        const std::u16string wide(units, u'\u20ac');
        std::string expected;
        for (std::size_t i = 0; i < units; ++i) {
            expected += "\xE2\x82\xAC";
        }
        EXPECT_EQ(narrow(wide), expected) << units;
        const std::u16string pairs = [&] {
            std::u16string text;
            for (std::size_t i = 0; i < units / 2; ++i) {
                text += u"\U0001F600";
            }
            return text;
        }();
        EXPECT_EQ(narrow(pairs).size(), (units / 2) * 4) << units;
    }
}

// ASCII around the inline buffer's end, alone and with a wider character
// after it or at the buffer's edge: never cut, never mixed up.
TEST(NarrowCopy, AsciiArgumentsAroundTheInlineBufferAreNeverCut)
{
    for (const std::size_t units : {1u, 510u, 511u, 512u, 513u, 4000u}) {
        const std::u16string ascii(units, u'a');
        const std::string expected(units, 'a');
        EXPECT_EQ(narrow(ascii), expected) << units;
        EXPECT_EQ(narrow(ascii + u"\u00e9z"), expected + "\xC3\xA9z") << units;
        EXPECT_EQ(narrow(u"\u00e9" + ascii), "\xC3\xA9" + expected) << units;
    }
}
#endif

}  // namespace
}  // namespace tarnwick
