// SPDX-License-Identifier: MIT
#include "golden.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tarnwick::testing {

namespace {

struct Difference {
    int line = 1;
    std::string expected;
    std::string actual;
};

std::string line_at(const std::string& text, std::size_t begin)
{
    if (begin >= text.size()) {
        return "<end of text>";
    }
    const std::size_t end = text.find('\n', begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

Difference first_difference(const std::string& expected, const std::string& actual)
{
    const auto mismatch = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto offset = static_cast<std::size_t>(mismatch.first - expected.begin());
    Difference difference;
    std::size_t line_begin = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (expected[i] == '\n') {
            ++difference.line;
            line_begin = i + 1;
        }
    }
    difference.expected = line_at(expected, line_begin);
    difference.actual = line_at(actual, line_begin);
    return difference;
}

}  // namespace

::testing::AssertionResult matches_golden(const std::string& actual, const std::string& name)
{
    return matches_expected_file(actual, golden_paths(name));
}

::testing::AssertionResult matches_expected_file(const std::string& actual, const GoldenPaths& paths)
{
    const std::string name = paths.expected.filename().string();
    if (!std::filesystem::exists(paths.expected)) {
        return ::testing::AssertionFailure() << "no expected text " << paths.expected_shown;
    }
    const std::string expected = read_file(paths.expected);
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    std::error_code ignored;
    std::filesystem::create_directories(paths.actual.parent_path(), ignored);
    write_file(paths.actual, actual);
    const Difference difference = first_difference(expected, actual);
    return ::testing::AssertionFailure()
           << "the text differs from " << name << " (" << actual.size() << " bytes, expected "
           << expected.size() << "), first at line " << difference.line << ":\n"
           << "  expected: \"" << difference.expected << "\"\n"
           << "  actual:   \"" << difference.actual << "\"\n"
           << "diff " << paths.expected_shown << " " << paths.actual_shown;
}

}  // namespace tarnwick::testing
