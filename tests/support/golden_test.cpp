// SPDX-License-Identifier: MIT
// The comparison with an expected file: a mismatch leaves what the test got
// where the message says, and a match leaves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files.h"
#include "golden.h"

namespace tarnwick::testing {
namespace {

GoldenPaths paths_in(const TempDir& dir)
{
    GoldenPaths paths;
    paths.expected = dir / "expected.txt";
    paths.actual = dir / "build" / "expected.txt.actual";
    paths.expected_shown = "shown/expected.txt";
    paths.actual_shown = "shown/build/expected.txt.actual";
    return paths;
}

TEST(GoldenComparison, AMismatchWritesWhatTheTestGotAndNamesBothFiles)
{
    TempDir dir;
    const GoldenPaths paths = paths_in(dir);
    write_file(paths.expected, "first\nsecond\nthird\n");
    const std::string got = "first\nsecond, changed\nthird\n";

    const ::testing::AssertionResult result = matches_expected_file(got, paths);
    EXPECT_FALSE(result);
    EXPECT_EQ(read_file(paths.actual), got);
    const std::string message = result.message();
    EXPECT_NE(message.find("diff shown/expected.txt shown/build/expected.txt.actual"), std::string::npos)
        << message;
    EXPECT_NE(message.find("line 2"), std::string::npos) << message;
    EXPECT_NE(message.find("\"second, changed\""), std::string::npos) << message;
}

TEST(GoldenComparison, AMatchWritesNothing)
{
    TempDir dir;
    const GoldenPaths paths = paths_in(dir);
    write_file(paths.expected, "same\n");
    EXPECT_TRUE(matches_expected_file("same\n", paths));
    EXPECT_FALSE(std::filesystem::exists(paths.actual));
}

// Missing or extra text at the end is a difference too.
TEST(GoldenComparison, APrefixOfTheExpectedTextIsAMismatch)
{
    TempDir dir;
    const GoldenPaths paths = paths_in(dir);
    write_file(paths.expected, "one\ntwo\n");
    for (const std::string got : {"one\n", "one\ntwo\nthree\n", ""}) {
        EXPECT_FALSE(matches_expected_file(got, paths)) << got;
        EXPECT_EQ(read_file(paths.actual), got);
    }
}

// What a test got goes to the build tree, never beside the sources.
TEST(GoldenComparison, TheActualFileIsInTheBuildTree)
{
    const GoldenPaths paths = golden_paths("overview.txt");
    EXPECT_TRUE(std::filesystem::exists(paths.expected)) << paths.expected_shown;
    EXPECT_EQ(paths.actual.filename(), "overview.txt.actual");
    EXPECT_NE(paths.actual.parent_path(), paths.expected.parent_path());
    EXPECT_EQ(paths.actual.parent_path().filename(), "golden");
}

}  // namespace
}  // namespace tarnwick::testing
