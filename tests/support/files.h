// SPDX-License-Identifier: MIT
// Files, temporary directories and the expected texts of the test suite.
#ifndef TARNWICK_TESTS_FILES_H
#define TARNWICK_TESTS_FILES_H

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick::testing {

// Whole file contents, bytes as stored; empty when the file cannot be read.
std::string read_file(const std::filesystem::path& path);
// A text file as the system's text mode reads it: line ends become "\n".
std::string read_text_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& contents);

// An expected text from tests/golden.
std::string golden(const std::string& name);
// The name in tests/golden of the report file on region `index` (0..9).
std::string region_report_name(int index);

// Where the expected text `name` is, and where a test that got something
// else leaves what it got (`name`.actual in the build tree), both as the
// program opens them and as the build machine names them (they differ under
// Wine, which sees the build machine's files as drive Z:).
struct GoldenPaths {
    std::filesystem::path expected;
    std::filesystem::path actual;
    std::string expected_shown;
    std::string actual_shown;
};
GoldenPaths golden_paths(const std::string& name);

// The expected text of n lines of `text` starting at line `first` (1-based).
std::string lines_of(const std::string& text, int first, int count);

// The names of the entries of dir, sorted.
std::vector<std::string> names_in(const std::filesystem::path& dir);

// A new, empty file open for update in binary mode, removed when closed, as
// std::tmpfile promises. Windows' tmpfile picks its name by the clock and
// drops the file before it opens it, so test processes running side by side
// can race for one name and get no stream; here the name holds the process
// and is created exclusively. Never null: a failure ends the test program.
std::FILE* scratch_stream();

// A fresh directory, removed with everything in it at the end of its scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace tarnwick::testing

#endif
