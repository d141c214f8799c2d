// SPDX-License-Identifier: MIT
// The whole output of the library in German and Turkish locales, set for
// the whole process with setlocale and for one thread with uselocale, equals
// the expected texts: numbers keep their decimal point, the reads take a
// point as the decimal point, and the lookup folds only ASCII letters.
//
// The locales must be generated on the machine (Debian: the locales package,
// their lines in /etc/locale.gen, then locale-gen). Without them these tests
// are skipped, unless TARNWICK_REQUIRE_LOCALES=1 asks for them: then they fail.
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <thread>

#include "locale_checks.h"

namespace tarnwick {
namespace {

const char* const locale_names[] = {"de_DE.UTF-8", "tr_TR.UTF-8", "tr_TR.ISO-8859-9"};

bool locales_required()
{
    const char* required = std::getenv("TARNWICK_REQUIRE_LOCALES");
    return required != nullptr && std::string(required) == "1";
}

std::string missing_locale_message(const std::string& name)
{
    return "locale " + name +
           " is not available (generate it: add its line to /etc/locale.gen and run locale-gen); "
           "TARNWICK_REQUIRE_LOCALES=1 makes this a failure";
}

class InLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { saved_locale_ = std::setlocale(LC_ALL, nullptr); }
    void TearDown() override { std::setlocale(LC_ALL, saved_locale_.c_str()); }

private:
    std::string saved_locale_;
};

#define TARNWICK_SKIP_OR_FAIL_WITHOUT_LOCALE(name)              \
    do {                                                        \
        if (locales_required()) {                               \
            FAIL() << missing_locale_message(name);             \
        }                                                       \
        GTEST_SKIP() << missing_locale_message(name);           \
    } while (false)

TEST_P(InLocale, OutputAndReadsEqualTheExpectedTextsUnderSetlocale)
{
    if (std::setlocale(LC_ALL, GetParam()) == nullptr) {
        TARNWICK_SKIP_OR_FAIL_WITHOUT_LOCALE(GetParam());
    }
    ASSERT_TRUE(testing::c_library_prints_decimal_comma()) << "the locale must be one that changes numbers";
    testing::expect_output_independent_of_locale();
    testing::expect_lookup_folds_only_ascii_letters();
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), GetParam()) << "the process locale is left as it was";
}

// The locale of the calling thread alone, with the process in "C": what
// another thread is doing meanwhile does not matter, and the library leaves
// the thread's locale as it found it.
TEST_P(InLocale, OutputAndReadsEqualTheExpectedTextsUnderAThreadLocale)
{
    locale_t locale = newlocale(LC_ALL_MASK, GetParam(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) {
        TARNWICK_SKIP_OR_FAIL_WITHOUT_LOCALE(GetParam());
    }
    std::setlocale(LC_ALL, "C");
    std::thread caller([locale] {
        uselocale(locale);
        ASSERT_TRUE(testing::c_library_prints_decimal_comma()) << "the thread's locale must change numbers";
        testing::expect_output_independent_of_locale();
        testing::expect_lookup_folds_only_ascii_letters();
        EXPECT_EQ(uselocale(static_cast<locale_t>(0)), locale) << "the thread's locale is left as it was";
        EXPECT_TRUE(testing::c_library_prints_decimal_comma());
        uselocale(LC_GLOBAL_LOCALE);
    });
    caller.join();
    freelocale(locale);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C") << "the process locale is not touched";
    EXPECT_FALSE(testing::c_library_prints_decimal_comma());
}

INSTANTIATE_TEST_SUITE_P(GermanAndTurkish, InLocale, ::testing::ValuesIn(locale_names),
                         [](const ::testing::TestParamInfo<const char*>& parameter) {
                             std::string name = parameter.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
}  // namespace tarnwick
