// SPDX-License-Identifier: MIT
// Veldorant under file-system faults: each gives exactly one failure line in
// the usual twelve lines of output, never the success line, and leaves every
// file that should not change as it was.
#if !defined(_WIN32)

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console.h"
#include "runs.h"
#include "files.h"
#include "platform/narrow.h"
#include "standard_streams.h"
#include "tarnwick/veldorant.h"
#include "texts.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::could_not_create;
using testing::could_not_write;
using testing::read_file;
using testing::run_veldorant;
using testing::run_with_console;
using testing::TempDir;
using testing::veldorant_output;

// Every directory and file below root with its contents, to show that a
// failed call changed nothing.
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const fs::path& root)
{
    Snapshot entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        entries[relative] = entry.is_directory() ? std::string("<directory>") : read_file(entry.path());
    }
    return entries;
}

using Call = testing::VeldorantRun;

// A tree with files that no failing call may touch.
class FaultyTarget : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(root_ / "reports");
        testing::write_file(root_ / "keep.txt", "kept contents\n");
        testing::write_file(root_ / "reports" / "Visible_Light.txt", "an older report\n");
        before_ = snapshot(root_.path());
    }

    void expect_failure_only(const Call& call, const std::string& result_line)
    {
        EXPECT_EQ(call.result, 999);
        EXPECT_EQ(call.out, veldorant_output(result_line));
        EXPECT_EQ(call.out.find(testing::report_created("")), std::string::npos);
        EXPECT_EQ(snapshot(root_.path()), before_);
    }

    TempDir root_;
    Snapshot before_;
};

TEST_F(FaultyTarget, OpenFailuresPrintTheCreateErrorAndChangeNothing)
{
    const std::string root = root_.path().string();
    struct Case {
        const char* what;
        std::string typed_path;
        std::string shown_path;
    };
    const Case cases[] = {
        {"missing directory", root + "/no such dir/Visible Light.txt", root + "/no_such_dir/Visible_Light.txt"},
        {"missing directory made by the rewrite", root + "/reports (old)/x.txt", root + "/reports__old_/x.txt"},
        {"path naming a directory", root + "/reports", root + "/reports"},
        {"path naming the root directory", "/", "/"},
        {"file used as a directory", root + "/keep.txt/x.txt", root + "/keep.txt/x.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_failure_only(run_veldorant("Visible Light", c.typed_path), could_not_create(c.shown_path));
    }
}

TEST_F(FaultyTarget, APathOfAHundredThousandCharactersIsTooLongToOpen)
{
    std::string path = root_.path().string() + "/reports/";
    path += std::string(100000 - path.size(), 'n');
    ASSERT_EQ(path.size(), 100000u);
    // The fault is the kernel's, not a limit of the library.
    errno = 0;
    ASSERT_EQ(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), -1);
    ASSERT_EQ(errno, ENAMETOOLONG);

    expect_failure_only(run_veldorant("Visible Light", path), could_not_create(path));
}

// The stream's buffer takes every write; the full device refuses them when
// the close flushes it.
TEST_F(FaultyTarget, AFullDeviceGivesTheWriteError)
{
    expect_failure_only(run_veldorant("X-Rays", "/dev/full"), could_not_write("/dev/full"));
}

// Root ignores permission bits, and only a change of the mount table makes a
// directory refuse root's writes. The child process gets a mount table of its
// own, so that nothing it mounts outlives it.
constexpr int exit_no_fault_setup = 77;

std::optional<Call> call_in_child(const std::function<bool()>& make_fault, const std::function<Call()>& body,
                                  const fs::path& result_file)
{
    // The child ends with exit(), so that what it counted (coverage) is
    // saved; nothing may wait in a stream buffer to be written twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (!make_fault()) {
            std::exit(exit_no_fault_setup);
        }
        const Call call = body();
        testing::write_file(result_file, std::to_string(call.result) + "\n" + call.out);
        std::exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) {
        ADD_FAILURE() << "the child process died";
        return std::nullopt;
    }
    if (WEXITSTATUS(status) == exit_no_fault_setup) {
        return std::nullopt;
    }
    const std::string saved = read_file(result_file);
    const std::size_t line_end = saved.find('\n');
    return Call{std::stoi(saved.substr(0, line_end)), saved.substr(line_end + 1)};
}

bool own_mount_table()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool can_create_file_in(const fs::path& dir)
{
    const fs::path probe = dir / ".probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool make_read_only(const fs::path& dir)
{
    if (::geteuid() != 0) {
        ::chmod(dir.c_str(), 0555);
    } else if (!own_mount_table() || ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
               ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        return false;
    }
    return !can_create_file_in(dir);
}

TEST_F(FaultyTarget, AReadOnlyDirectoryKeepsItsFiles)
{
    TempDir results;
    const fs::path dir = root_ / "reports";
    struct Case {
        const char* what;
        std::string typed_name;
        std::string shown_name;
    };
    const Case cases[] = {
        {"new file", "Gamma Rays.txt", "Gamma_Rays.txt"},
        {"existing file", "Visible Light.txt", "Visible_Light.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto call = call_in_child([&] { return make_read_only(dir); },
                                        [&] { return run_veldorant("Visible Light", (dir / c.typed_name).string()); },
                                        results / "result.txt");
        ::chmod(dir.c_str(), 0755);
        if (!call) {
            GTEST_SKIP() << "nothing here makes a directory refuse writes: running as root without "
                            "the right to give a process its own mount table";
        }
        expect_failure_only(*call, could_not_create((dir / c.shown_name).string()));
    }
}

// A real file system out of space, unlike the device: the open succeeds and
// the flush at the close fails.
bool fill_small_file_system(const fs::path& dir, bool fill)
{
    if (!own_mount_table() || ::mount("tarnwick-full", dir.c_str(), "tmpfs", 0, "size=12k") != 0) {
        return false;
    }
    if (!fill) {
        return true;
    }
    const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const char block[4096] = {};
    while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
    }
    const bool full = fd >= 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

TEST_F(FaultyTarget, AFullFileSystemGivesTheWriteError)
{
    TempDir results;
    const fs::path dir = root_ / "small";
    fs::create_directory(dir);
    before_ = snapshot(root_.path());
    const std::string path = (dir / "Radio Waves.txt").string();
    const auto call = call_in_child([&] { return fill_small_file_system(dir, true); },
                                    [&] { return run_veldorant("radio", path); }, results / "result.txt");
    if (!call) {
        GTEST_SKIP() << "no small file system can be mounted here to fill";
    }
    // The full file system went away with the child; the tree under it is as it was.
    expect_failure_only(*call, could_not_write((dir / "Radio_Waves.txt").string()));
}

// The export's stream is buffered: with room for three of its four buffers
// the writes pass and only the flush at the close fails.
TEST_F(FaultyTarget, AFileSystemFullAtTheExportsCloseGivesTheWriteError)
{
    TempDir results;
    const fs::path dir = root_ / "small";
    fs::create_directory(dir);
    before_ = snapshot(root_.path());
    const std::string path = (dir / testing::default_export_name).string();
    const auto call = call_in_child([&] { return fill_small_file_system(dir, false); },
                                    [&] {
                                        Call export_call;
                                        export_call.out =
                                            run_with_console([&] { export_full_report(); }, path + "\n").out;
                                        export_call.result = 999;
                                        return export_call;
                                    },
                                    results / "result.txt");
    if (!call) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    EXPECT_EQ(call->out, testing::export_output(could_not_write(path)));
    EXPECT_EQ(snapshot(root_.path()), before_);
}

// No memory for the narrow copy of a long argument: the call goes on with a
// null string in its place, as for a null argument.
std::atomic<bool> refuse_long_arrays{false};

bool long_arrays_are_refused()
{
    const std::u16string long_text(300, u'x');
    NarrowCopy copy;
    refuse_long_arrays = true;
    make_narrow_copy(long_text.c_str(), copy);
    refuse_long_arrays = false;
    return copy.text == nullptr;
}

TEST_F(FaultyTarget, NoMemoryForALongArgumentGivesOneFailureLine)
{
    if (!long_arrays_are_refused()) {
        GTEST_SKIP() << "the program's allocation functions are replaced here (as valgrind does)";
    }
    const std::string long_name = "Visible Light" + std::string(300, ' ');
    const std::string long_path = (root_ / "reports" / ("Visible Light" + std::string(300, 'x'))).string();
    struct Case {
        const char* what;
        std::string name;
        std::string path;
        std::string result_line;
    };
    const Case cases[] = {
        {"long name", long_name, (root_ / "keep.txt").string(), testing::invalid_region_index},
        {"long path", "Visible Light", long_path, could_not_create("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        refuse_long_arrays = true;
        const Call call = run_veldorant(c.name, c.path);
        refuse_long_arrays = false;
        expect_failure_only(call, c.result_line);
    }
}

}  // namespace
}  // namespace tarnwick

// The program's own array allocation, so that the test above can refuse
// requests beyond the narrow copy's stack buffer.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    if (tarnwick::refuse_long_arrays && size > 512) {
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size)
{
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

#endif
