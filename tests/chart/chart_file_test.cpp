// SPDX-License-Identifier: MIT
// Writing the SVG file as a whole: the old file stays as it was until the new
// one is complete, a failure leaves nothing behind and names its reason, and
// the bytes are written as they are (LF line ends on Windows too).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tarnwick/chart.h"
#include "files.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// The chart's SVG written to path: the reason of a failure, or "".
std::string write_chart_file(const std::string& path)
{
    const int reason = write_chart_svg(build_chart(std::nullopt), path);
    return reason == 0 ? std::string() : std::string(std::strerror(reason));
}

const std::string chart_svg = render_chart_svg(build_chart(std::nullopt));
using testing::read_file;
using testing::TempDir;

std::size_t entries_in(const fs::path& directory)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory)) {
        ++count;
    }
    return count;
}

TEST(ChartFile, CreatesANewFileAndReplacesAnOldOneWhole)
{
    TempDir dir;
    const fs::path target = dir / "chart.svg";
    EXPECT_EQ(write_chart_file(target.string()), "");
    EXPECT_EQ(read_file(target), chart_svg);
    testing::write_file(target, std::string(100000, 'x'));
    EXPECT_EQ(write_chart_file(target.string()), "");
    EXPECT_EQ(read_file(target), chart_svg);
    EXPECT_EQ(entries_in(dir.path()), 1u);  // no temporary file left
}

// The reason is the system's: a missing directory, a directory in the way
// (which Windows refuses as it refuses access).
TEST(ChartFile, AFailureNamesItsReasonAndLeavesNothingBehind)
{
    TempDir dir;
    fs::create_directory(dir / "taken.svg");
    struct FailureCase {
        fs::path path;
        const char* posix_reason;
        const char* windows_reason;
    };
    const FailureCase cases[] = {
        {dir / "missing" / "chart.svg", "No such file or directory", "No such file or directory"},
        {dir / "taken.svg", "Is a directory", "Permission denied"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.path.string());
        const std::string reason = write_chart_file(c.path.string());
#if defined(_WIN32)
        EXPECT_EQ(reason, c.windows_reason);
#else
        EXPECT_EQ(reason, c.posix_reason);
#endif
    }
    // A NUL inside the path is refused, not cut there to name "x".
    EXPECT_EQ(write_chart_file((dir / "x").string() + std::string("\0.svg", 5)), "Invalid argument");
    EXPECT_TRUE(fs::is_directory(dir / "taken.svg"));
    EXPECT_TRUE(fs::is_empty(dir / "taken.svg"));
    EXPECT_EQ(entries_in(dir.path()), 1u);
}

#if !defined(_WIN32)
TEST(ChartFile, KeepsPermissionsAndLinks)
{
    TempDir dir;
    const fs::path real = dir / "real.svg";
    testing::write_file(real, "old\n");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink("real.svg", dir / "link.svg");
    EXPECT_EQ(write_chart_file((dir / "link.svg").string()), "");
    EXPECT_TRUE(fs::is_symlink(dir / "link.svg"));
    EXPECT_EQ(read_file(real), chart_svg);
    struct stat status {};
    ASSERT_EQ(::stat(real.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(entries_in(dir.path()), 2u);
}

// A device is written, not replaced: /dev/null stays a device, and a full
// device reports its error.
TEST(ChartFile, ADeviceIsWrittenInPlace)
{
    EXPECT_EQ(write_chart_file("/dev/null"), "");
    struct stat status {};
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    if (fs::exists("/dev/full")) {
        EXPECT_EQ(write_chart_file("/dev/full"), "No space left on device");
    }
}
#endif

}  // namespace
}  // namespace tarnwick
