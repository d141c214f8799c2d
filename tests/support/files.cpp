// SPDX-License-Identifier: MIT
#include "files.h"

#include <algorithm>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace tarnwick::testing {

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

std::string read_text_file(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void write_file(const std::filesystem::path& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

GoldenPaths golden_paths(const std::string& name)
{
    GoldenPaths paths;
    paths.expected_shown = std::string(TARNWICK_GOLDEN_DIR) + "/" + name;
    paths.actual_shown = std::string(TARNWICK_ACTUAL_DIR) + "/" + name + ".actual";
    paths.expected = TARNWICK_HOST_PATH_PREFIX + paths.expected_shown;
    paths.actual = TARNWICK_HOST_PATH_PREFIX + paths.actual_shown;
    return paths;
}

std::string golden(const std::string& name) { return read_file(golden_paths(name).expected); }

std::string region_report_name(int index)
{
    return "region_report_" + std::to_string(index) + ".txt";
}

std::string lines_of(const std::string& text, int first, int count)
{
    std::size_t begin = 0;
    for (int line = 1; line < first && begin != std::string::npos; ++line) {
        begin = text.find('\n', begin);
        begin = begin == std::string::npos ? begin : begin + 1;
    }
    if (begin == std::string::npos) {
        return {};
    }
    std::size_t end = begin;
    for (int line = 0; line < count && end != std::string::npos; ++line) {
        end = text.find('\n', end);
        end = end == std::string::npos ? end : end + 1;
    }
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

namespace {

int process_id()
{
#if defined(_WIN32)
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

// A name no other test process uses, and no earlier one in this process.
std::string unique_name(const char* prefix)
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return prefix + std::to_string(process_id()) + "-" + std::to_string(stamp) + "-" +
           std::to_string(counter++);
}

[[noreturn]] void give_up(const char* what, const std::filesystem::path& path)
{
    std::fprintf(stderr, "test support: cannot create %s %s\n", what, path.string().c_str());
    std::abort();
}

}  // namespace

std::FILE* scratch_stream()
{
#if defined(_WIN32)
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto path = std::filesystem::temp_directory_path() / unique_name("tarnwick-scratch-");
        const int fd = _open(path.string().c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY,
                             _S_IREAD | _S_IWRITE);
        if (fd == -1) {
            continue;
        }
        if (std::FILE* const stream = _fdopen(fd, "w+b")) {
            return stream;
        }
        _close(fd);
    }
    give_up("a scratch file in", std::filesystem::temp_directory_path());
#else
    if (std::FILE* const stream = std::tmpfile()) {
        return stream;
    }
    give_up("a scratch file in", std::filesystem::temp_directory_path());
#endif
}

TempDir::TempDir()
{
    // create_directory says whether it made the directory, so a name that
    // another process took is never shared.
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = std::filesystem::temp_directory_path() / unique_name("tarnwick-test-");
        std::error_code error;
        if (std::filesystem::create_directory(path_, error)) {
            return;
        }
    }
    give_up("a directory", path_);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> names_in(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tarnwick::testing
