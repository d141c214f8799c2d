// SPDX-License-Identifier: MIT
// The whole output of the library under a German locale of the Windows C
// runtime (decimal comma) equals the expected texts, and the reads take a
// point as the decimal point.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "locale_checks.h"

namespace tarnwick {
namespace {

class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_locale_ = std::setlocale(LC_ALL, nullptr);
        // The C runtime's names for the locale; the first one known wins.
        for (const char* name : {"German_Germany.1252", "German_Germany", "deu"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                return;
            }
        }
        FAIL() << "the C runtime knows no German locale";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_locale_.c_str()); }

private:
    std::string saved_locale_;
};

TEST_F(GermanLocale, OutputAndReadsEqualTheExpectedTexts)
{
    ASSERT_TRUE(testing::c_library_prints_decimal_comma()) << "the locale must be one that changes numbers";
    testing::expect_output_independent_of_locale();
    testing::expect_lookup_folds_only_ascii_letters();
}

}  // namespace
}  // namespace tarnwick
