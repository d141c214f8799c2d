// SPDX-License-Identifier: MIT
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files.h"

namespace tarnwick::fuzz {

namespace {

struct WorkDirs {
    std::string base;    // holds the input file and the working directory
    std::string work;    // the working directory: only the targets' files
    std::string input;   // what standard input reads
};

void remove_work_dirs();

// Made once, on first use, and never destroyed: the exit handler that
// removes the directories still needs the names.
const WorkDirs& dirs()
{
    static const WorkDirs* made = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tarnwick-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        auto* d = new WorkDirs{pattern, pattern + "/work", pattern + "/stdin"};
        if (::mkdir(d->work.c_str(), 0700) != 0 || ::chdir(d->work.c_str()) != 0 ||
            std::freopen("/dev/null", "w", stdout) == nullptr) {
            std::perror("fuzz working directory");
            std::abort();
        }
        std::atexit(remove_work_dirs);
        return d;
    }();
    return *made;
}

std::vector<std::string> file_names()
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(dirs().work.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

}  // namespace

const std::string& work_dir() { return dirs().work; }

void feed_stdin(const std::uint8_t* data, std::size_t size)
{
    work_dir();
    std::FILE* file = std::fopen(dirs().input.c_str(), "wb");
    if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0 ||
        std::freopen(dirs().input.c_str(), "rb", stdin) == nullptr) {
        std::perror("feeding standard input");
        std::abort();
    }
}

std::size_t count_files() { return file_names().size(); }

void clear_work_dir()
{
    for (const std::string& name : file_names()) {
        ::unlink((dirs().work + "/" + name).c_str());
    }
}

namespace {

void remove_work_dirs()
{
    clear_work_dir();
    ::rmdir(dirs().work.c_str());
    ::unlink(dirs().input.c_str());
    ::rmdir(dirs().base.c_str());
}

}  // namespace

const std::string& expected_region_report(int index)
{
    static const std::vector<std::string> reports = [] {
        std::vector<std::string> texts;
        for (int i = 0; i < 10; ++i) {
            texts.push_back(testing::golden(testing::region_report_name(i)));
            if (texts.back().empty()) {
                std::fprintf(stderr, "expected report %d missing\n", i);
                std::abort();
            }
        }
        return texts;
    }();
    return reports[static_cast<std::size_t>(index)];
}

}  // namespace tarnwick::fuzz
