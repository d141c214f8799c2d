// Writing the SVG file as a whole: the old file stays as it was until the new
// one is complete, a failure leaves nothing behind and names its reason, and
// the bytes are written as they are (LF line ends on Windows too).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chart/run_chart.h"
#include "files.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using host::write_chart_file;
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
    EXPECT_EQ(write_chart_file(target.string(), "<svg>\n  first\n</svg>\n"), "");
    EXPECT_EQ(read_file(target), "<svg>\n  first\n</svg>\n");
    testing::write_file(target, std::string(10000, 'x'));
    EXPECT_EQ(write_chart_file(target.string(), "second\n"), "");
    EXPECT_EQ(read_file(target), "second\n");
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
        const std::string reason = write_chart_file(c.path.string(), "new\n");
#if defined(_WIN32)
        EXPECT_EQ(reason, c.windows_reason);
#else
        EXPECT_EQ(reason, c.posix_reason);
#endif
    }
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
    EXPECT_EQ(write_chart_file((dir / "link.svg").string(), "new\n"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "link.svg"));
    EXPECT_EQ(read_file(real), "new\n");
    struct stat status {};
    ASSERT_EQ(::stat(real.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(entries_in(dir.path()), 2u);
}

// A device is written, not replaced: /dev/null stays a device, and a full
// device reports its error.
TEST(ChartFile, ADeviceIsWrittenInPlace)
{
    EXPECT_EQ(write_chart_file("/dev/null", "chart\n"), "");
    struct stat status {};
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    if (fs::exists("/dev/full")) {
        EXPECT_EQ(write_chart_file("/dev/full", "chart\n"), "No space left on device");
    }
}
#endif

}  // namespace
}  // namespace tarnwick
