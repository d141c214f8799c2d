// SPDX-License-Identifier: MIT
// The Windows build replaces report files as the POSIX one does: through a
// temporary file beside the target, put in its place with ReplaceFileW
// (MoveFileEx for a new file), in text mode (CR LF line ends); devices are
// opened in place as before.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console.h"
#include "files.h"
#include "standard_streams.h"
#include "tarnwick/text.h"
#include "tarnwick/veldorant.h"
#include "texts.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::golden;
using testing::read_file;
using testing::names_in;
using testing::TempDir;
using testing::widen;

std::string with_crlf(const std::string& text)
{
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

std::string result_line(const std::string& name, const std::string& path)
{
    const WideString wide_name = widen(name);
    const WideString wide_path = widen(path);
    const std::string out = testing::run_with_console([&] { Veldorant(wide_name.c_str(), wide_path.c_str()); }).out;
    return testing::lines_of(out, 11, 1);
}

TEST(WindowsReplaceFile, AnExistingFileIsReplacedInTextModeAndNoTemporaryFileStays)
{
    TempDir dir;
    const std::string path = (dir / "report.txt").string();
    testing::write_file(path, std::string(40000, 'z'));
    EXPECT_EQ(result_line("Visible Light", path), "Report successfully created: " + path + "\n");
    EXPECT_EQ(read_file(path), with_crlf(golden("region_report_3.txt")));
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"report.txt"});

    const std::string export_path = (dir / "export.txt").string();
    testing::write_file(export_path, "old\n");
    testing::run_with_console([] { export_full_report(); }, export_path + "\n");
    EXPECT_EQ(read_file(export_path), with_crlf(golden("full_report.txt")));
    EXPECT_EQ(names_in(dir.path()).size(), 2u);
}

// The temporary name is as long whatever the target's name: a long name is
// replaced whole (ReplaceFileW, the target being there).
TEST(WindowsReplaceFile, ALongNameIsReplacedWhole)
{
    TempDir dir;
    const std::string long_name = (dir / std::string(200, 'n')).string();
    testing::write_file(long_name, "old\n");
    EXPECT_EQ(result_line("Visible Light", long_name), "Report successfully created: " + long_name + "\n");
    EXPECT_EQ(read_file(long_name), with_crlf(golden("region_report_3.txt")));
    EXPECT_EQ(names_in(dir.path()).size(), 1u);
}

TEST(WindowsReplaceFile, DevicesAndMissingDirectoriesAreOpenedAsBefore)
{
    TempDir dir;
    EXPECT_EQ(result_line("gamma", "NUL"), "Report successfully created: NUL\n");
    const std::string missing = (dir / "missing" / "report.txt").string();
    EXPECT_EQ(result_line("gamma", missing), "Error: Could not create file '" + missing + "'\n");
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace tarnwick
