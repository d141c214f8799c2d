// SPDX-License-Identifier: MIT
// Comparison with an expected text from tests/golden that is easy to read
// when it fails: what the test got is left in the build tree as
// `name`.actual and the message names both files, ready for diff.
#ifndef TARNWICK_TESTS_GOLDEN_H
#define TARNWICK_TESTS_GOLDEN_H

#include <gtest/gtest.h>

#include <string>

#include "files.h"

namespace tarnwick::testing {

// EXPECT_TRUE(matches_golden(run.out, "overview.txt"));
::testing::AssertionResult matches_golden(const std::string& actual, const std::string& name);

// The same comparison with the expected file and the place for what the test
// got given explicitly.
::testing::AssertionResult matches_expected_file(const std::string& actual, const GoldenPaths& paths);

}  // namespace tarnwick::testing

#endif
