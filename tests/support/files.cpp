#include "files.h"

#include <algorithm>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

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

TempDir::TempDir()
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("tarnwick-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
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
