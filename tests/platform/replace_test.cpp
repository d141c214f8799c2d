// SPDX-License-Identifier: MIT
// How a report reaches its file: written whole or not at all, over what was
// there before, through links, beside other writers, with standard output
// closed, into FIFOs; and how the result line shows the path.
#if !defined(_WIN32)

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "console.h"
#include "files.h"
#include "standard_streams.h"
#include "runs.h"
#include "screen_run.h"
#include "tarnwick/veldorant.h"
#include "texts.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::golden;
using testing::read_file;
using testing::run_with_console;
using testing::names_in;
using testing::TempDir;

using testing::could_not_create;
using testing::could_not_write;
using testing::export_output;
using testing::report_created;
using testing::report_exported;
using testing::widen;

std::string call_veldorant(const std::string& name, const std::string& path)
{
    return testing::run_veldorant(name, path).out;
}

std::string twelve_lines(const std::string& result_line) { return testing::veldorant_output(result_line); }

// Runs body in a child process and returns what body returned (0 for
// success); fails the test when the child does not end within `limit`. The
// result comes through a pipe, not the exit status, which a checker such as
// valgrind may set for the child's own reasons.
constexpr int child_cannot_set_up = 77;

int run_in_child(const std::function<int()>& body, std::chrono::seconds limit = std::chrono::seconds(60))
{
    int result_pipe[2];
    if (::pipe(result_pipe) != 0) {
        ADD_FAILURE() << "no pipe";
        return -1;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result_pipe[0]);
        const auto result = static_cast<unsigned char>(body());
        if (::write(result_pipe[1], &result, 1) != 1) {
            std::_Exit(1);
        }
        std::exit(0);
    }
    ::close(result_pipe[1]);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ::close(result_pipe[0]);
            ADD_FAILURE() << "the child did not end within " << limit.count() << " s";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    unsigned char result = 0;
    const ssize_t got = ::read(result_pipe[0], &result, 1);
    ::close(result_pipe[0]);
    if (got != 1) {
        ADD_FAILURE() << "the child process died";
        return -1;
    }
    return result;
}

TEST(ReplaceFile, AnExistingReportIsReplacedWholeAndNoTemporaryFileStays)
{
    TempDir dir;
    const std::string path = (dir / "report.txt").string();
    testing::write_file(path, std::string(40000, 'z'));
    EXPECT_EQ(call_veldorant("Visible Light", path), twelve_lines(report_created(path)));
    EXPECT_EQ(read_file(path), golden("region_report_3.txt"));
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"report.txt"});
}

TEST(ReplaceFile, PermissionBitsOfAnExistingFileAreKeptAndANewFileFollowsTheUmask)
{
    TempDir dir;
    const fs::path existing = dir / "existing.txt";
    testing::write_file(existing, "old\n");
    ::chmod(existing.c_str(), 0640);
    const mode_t saved_umask = ::umask(027);
    call_veldorant("gamma", existing.string());
    call_veldorant("gamma", (dir / "new.txt").string());
    ::umask(saved_umask);
    struct stat status {};
    ASSERT_EQ(::stat(existing.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat((dir / "new.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u) << "0666 less the umask 027";
    EXPECT_EQ(read_file(existing), golden("region_report_7.txt"));
}

// The replacement is created with the previous file's bits less the umask;
// the bits the umask took away are put back.
TEST(ReplaceFile, PermissionBitsThatTheUmaskWouldClearAreKept)
{
    TempDir dir;
    const fs::path existing = dir / "existing.txt";
    const mode_t saved_umask = ::umask(077);
    for (const mode_t mode : {0666u, 0604u, 0750u, 0600u}) {
        testing::write_file(existing, "old\n");
        ::chmod(existing.c_str(), mode);
        EXPECT_EQ(call_veldorant("gamma", existing.string()),
                  twelve_lines("Report successfully created: " + existing.string()));
        struct stat status {};
        ASSERT_EQ(::stat(existing.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(read_file(existing), golden("region_report_7.txt"));
    }
    ::umask(saved_umask);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"existing.txt"});
}

// What the path names stays what it was: a link stays a link, both names of
// a hard-linked file see the report, devices are written as before.
TEST(ReplaceFile, LinksAndDevicesAreWrittenThrough)
{
    TempDir dir;
    fs::create_directory(dir / "real");
    testing::write_file(dir / "real" / "target.txt", "old\n");
    fs::create_symlink(dir / "real" / "target.txt", dir / "link.txt");
    fs::create_symlink("real/dangling_target.txt", dir / "dangling.txt");
    testing::write_file(dir / "first_name.txt", "old\n");
    fs::create_hard_link(dir / "first_name.txt", dir / "second_name.txt");

    for (const char* name : {"link.txt", "dangling.txt", "first_name.txt"}) {
        const std::string path = (dir / name).string();
        EXPECT_EQ(call_veldorant("Visible Light", path), twelve_lines(report_created(path)));
    }
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.txt"));
    EXPECT_EQ(read_file(dir / "real" / "target.txt"), golden("region_report_3.txt"));
    EXPECT_EQ(read_file(dir / "real" / "dangling_target.txt"), golden("region_report_3.txt"));
    EXPECT_EQ(read_file(dir / "second_name.txt"), golden("region_report_3.txt"));
    EXPECT_EQ(fs::hard_link_count(dir / "first_name.txt"), 2u);
    EXPECT_EQ(names_in(dir / "real"), (std::vector<std::string>{"dangling_target.txt", "target.txt"}));

    EXPECT_EQ(call_veldorant("Visible Light", "/dev/null"), twelve_lines(report_created("/dev/null")));
}

// The temporary file's name does not grow with the target's: a name of
// the longest length a directory takes is replaced whole like any other.
TEST(ReplaceFile, ANameOfAnyLengthIsReplacedWhole)
{
    TempDir dir;
    for (const std::size_t length : {247u, 248u, 250u, 255u}) {
        const std::string path = (dir / std::string(length, 'n')).string();
        testing::write_file(path, "old\n");
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        EXPECT_EQ(call_veldorant("x-ray", path), twelve_lines(report_created(path)));
        EXPECT_EQ(read_file(path), golden("region_report_6.txt"));
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino) << length << " bytes: written in place";
        fs::remove(path);
        EXPECT_TRUE(names_in(dir.path()).empty());
    }
}

// /dev/stdout reaches the file this process writes its standard output
// to; replacing that file would cut standard output off from it.
TEST(ReplaceFile, DevStdoutIsWrittenInPlace)
{
    TempDir dir;
    const fs::path out = dir / "out.txt";
    const int status = run_in_child([&] {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(fd, 1);
        ::close(fd);
        const std::u16string name = u"Visible Light";
        const std::u16string path = u"/dev/stdout";
        Veldorant(name.c_str(), path.c_str());
        std::fflush(stdout);
        return 0;
    });
    ASSERT_EQ(status, 0);
    const std::string written = read_file(out);
    // The report went to the file through its own descriptor, the twelve
    // lines through standard output: both are in the one file.
    EXPECT_NE(written.find(golden("region_report_3.txt")), std::string::npos);
    EXPECT_NE(written.find(report_created("/dev/stdout") + "\n"), std::string::npos);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"out.txt"});
}

#if defined(__linux__)
// A link to a descriptor reaches a file that a process writes through that
// descriptor: as "w" would, the file is emptied and written through, never
// replaced, so that `(exec 3>>log.txt; tarnwick "Visible Light" /dev/fd/3;
// echo after >&3)` keeps "after" in log.txt. Also through a link of the
// caller's own that leads there.
TEST(ReplaceFile, ADescriptorLinkIsWrittenThroughItsOpenFile)
{
    struct Case {
        const char* what;
        std::string (*path_of)(int fd);
    };
    const Case cases[] = {
        {"/dev/fd/N", [](int fd) { return "/dev/fd/" + std::to_string(fd); }},
        {"/proc/self/fd/N", [](int fd) { return "/proc/self/fd/" + std::to_string(fd); }},
        {"/proc/thread-self/fd/N", [](int fd) { return "/proc/thread-self/fd/" + std::to_string(fd); }},
        {"/proc/<pid>/fd/N", [](int fd) { return "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(fd); }},
    };
    for (const bool through_own_link : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (through_own_link ? " through a link" : ""));
            TempDir dir;
            const fs::path log = dir / "log.txt";
            testing::write_file(log, "before\n");
            const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            ASSERT_GE(fd, 3);
            std::string path = c.path_of(fd);
            if (through_own_link) {
                fs::create_symlink(path, dir / "via.txt");
                path = (dir / "via.txt").string();
            }
            EXPECT_EQ(call_veldorant("Visible Light", path), twelve_lines(report_created(path)));
            ASSERT_EQ(::write(fd, "after\n", 6), 6);
            struct stat through_descriptor {};
            struct stat at_name {};
            ASSERT_EQ(::fstat(fd, &through_descriptor), 0);
            ::close(fd);
            ASSERT_EQ(::stat(log.c_str(), &at_name), 0);
            EXPECT_EQ(through_descriptor.st_ino, at_name.st_ino) << "log.txt was replaced";
            EXPECT_EQ(read_file(log), golden("region_report_3.txt") + "after\n");
            EXPECT_EQ(names_in(dir.path()).size(), through_own_link ? 2u : 1u);
        }
    }
}
#endif

// Two processes writing different regions to one path, over and over: a
// reader never finds anything but one whole report, nor does the last one.
TEST(ReplaceFile, TwoWritersToOnePathLeaveOnlyWholeReports)
{
    TempDir dir;
    const std::string path = (dir / "shared.txt").string();
    const std::string visible = golden("region_report_3.txt");
    const std::string xrays = golden("region_report_6.txt");
    constexpr int calls_per_writer = 2000;
    std::vector<pid_t> writers;
    std::fflush(nullptr);
    for (const char* name : {"Visible Light", "X-Rays"}) {
        const pid_t child = ::fork();
        if (child == 0) {
            const int null_device = ::open("/dev/null", O_WRONLY);
            ::dup2(null_device, 1);
            const std::u16string wide_name = widen(name);
            const std::u16string wide_path = widen(path);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            for (int i = 0; i < calls_per_writer && std::chrono::steady_clock::now() < deadline; ++i) {
                Veldorant(wide_name.c_str(), wide_path.c_str());
            }
            std::fflush(stdout);
            std::_Exit(0);
        }
        writers.push_back(child);
    }
    int reads = 0;
    int mixed = 0;
    int running = static_cast<int>(writers.size());
    while (running > 0) {
        // Once there, the file never goes away: a rename replaces it at once.
        if (fs::exists(path)) {
            const std::string seen = read_file(path);
            ++reads;
            mixed += seen == visible || seen == xrays ? 0 : 1;
        }
        running = 0;
        for (const pid_t writer : writers) {
            running += ::waitpid(writer, nullptr, WNOHANG) == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    const std::string last = read_file(path);
    EXPECT_TRUE(last == visible || last == xrays);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"shared.txt"});
}

// A real file system out of space: the rewrite fails and the previous
// report is still there, byte for byte, with no temporary file beside it.
bool mount_full_file_system(const fs::path& dir, const std::string& old_report)
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tarnwick-full", dir.c_str(), "tmpfs", 0, "size=12k") != 0) {
        return false;
    }
    testing::write_file(dir / "report.txt", old_report);
    const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const char block[512] = {};
    while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
    }
    const bool full = fd >= 0 && errno == ENOSPC;
    ::close(fd);
    return full && read_file(dir / "report.txt") == old_report;
}

TEST(ReplaceFile, ARewriteOnAFullFileSystemKeepsThePreviousReport)
{
    TempDir dir;
    const fs::path small = dir / "small";
    fs::create_directory(small);
    const std::string old_report = golden("region_report_0.txt");
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> rewrite;
        std::function<std::string(const std::string&)> expected_out;
    };
    const Case cases[] = {
        {"region report", [](const std::string& path) { return call_veldorant("Visible Light", path); },
         [](const std::string& path) { return twelve_lines(could_not_write(path)); }},
        {"export",
         [](const std::string& path) { return testing::run_screen([] { export_full_report(); }, path + "\n").out; },
         [](const std::string& path) {
             return export_output(could_not_write(path));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int status = run_in_child([&] {
            if (!mount_full_file_system(small, old_report)) {
                return child_cannot_set_up;
            }
            const std::string path = (small / "report.txt").string();
            const std::string out = c.rewrite(path);
            int failures = out == c.expected_out(path) ? 0 : 1;
            failures += read_file(path) == old_report ? 0 : 2;
            failures += names_in(small) == std::vector<std::string>{"filler", "report.txt"} ? 0 : 4;
            return failures;
        });
        if (status == child_cannot_set_up) {
            GTEST_SKIP() << "no small file system can be mounted here to fill";
        }
        EXPECT_EQ(status, 0) << "1: wrong output, 2: previous report changed, 4: other files left";
    }
}

// Standard output closed in a threaded caller: a report file opened then
// must not take descriptor 1, where the other threads' lines would land in it.
TEST(ReplaceFile, WithStandardOutputClosedThreadsWriteOnlyTheirReports)
{
    TempDir dir;
    constexpr int threads_count = 8;
    constexpr int calls_per_thread = 150;
    const int status = run_in_child([&] {
        ::close(1);
        std::vector<std::thread> threads;
        std::atomic<int> wrong{0};
        for (int t = 0; t < threads_count; ++t) {
            threads.emplace_back([&, t] {
                const std::u16string name = t % 2 == 0 ? u"Visible Light" : u"X-Rays";
                const std::string& expected = golden(t % 2 == 0 ? "region_report_3.txt" : "region_report_6.txt");
                for (int i = 0; i < calls_per_thread; ++i) {
                    const std::string path = (dir / testing::concat("t", std::to_string(t), "_", std::to_string(i))).string();
                    const std::u16string wide_path = widen(path);
                    Veldorant(name.c_str(), wide_path.c_str());
                    wrong += read_file(path) == expected ? 0 : 1;
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        // Descriptor 1 is still free: no report took it and kept it.
        const int next = ::open("/dev/null", O_RDONLY);
        return wrong == 0 && next == 1 ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

// A FIFO with no reader would block the open forever; with a reader it is
// written as any file.
TEST(ReplaceFile, AFifoWithoutAReaderIsRefusedAtTheOpen)
{
    TempDir dir;
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path out = dir / "out.txt";
    const int status = run_in_child(
        [&] {
            const std::string printed = call_veldorant("Visible Light", fifo.string());
            return printed == twelve_lines(could_not_create(fifo.string())) ? 0 : 1;
        },
        std::chrono::seconds(10));
    EXPECT_EQ(status, 0);

    // The reader is there first: a writer that comes before it is refused.
    // The report fits in the FIFO's buffer, so it is read after the call.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(call_veldorant("Visible Light", fifo.string()),
              twelve_lines(report_created(fifo.string())));
    std::string received;
    char buffer[4096];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
        received.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(reader);
    EXPECT_EQ(received, golden("region_report_3.txt"));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// The report's descriptor is closed in any program the caller starts. The
// export to a FIFO whose reader waits keeps its file open long enough to be
// looked at: its descriptor has the close-on-exec flag.
bool has_close_on_exec(const fs::path& fdinfo)
{
    const std::string info = read_file(fdinfo);
    const std::size_t at = info.find("flags:");
    return at != std::string::npos && (std::stoul(info.substr(at + 6), nullptr, 8) & O_CLOEXEC) != 0;
}

TEST(ReplaceFile, TheReportFileIsNotInheritedByChildPrograms)
{
    TempDir dir;
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Smaller than the export, so that its write waits for the reader.
    ::fcntl(reader, F_SETPIPE_SZ, 4096);
    std::string out;
    std::thread exporter([&] { out = testing::run_screen([] { export_full_report(); }, fifo.string() + "\n").out; });

    int report_fd = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (report_fd < 0 && std::chrono::steady_clock::now() < deadline) {
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const int fd = std::stoi(entry.path().filename().string());
            if (fd != reader && fs::read_symlink(entry.path(), error) == fifo) {
                report_fd = fd;
            }
        }
    }
    ASSERT_GE(report_fd, 3) << "the export's descriptor to the FIFO";
    EXPECT_TRUE(has_close_on_exec("/proc/self/fdinfo/" + std::to_string(report_fd)));

    ::fcntl(reader, F_SETFL, 0);
    std::string received;
    char buffer[4096];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
        received.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(reader);
    exporter.join();
    EXPECT_EQ(received, golden("full_report.txt"));
    EXPECT_NE(out.find(report_exported(fifo.string())), std::string::npos);
}

// Control characters in a path: shown escaped in the result line, one line
// as always; the file itself has the name as given.
TEST(ReplaceFile, ControlCharactersOfAPathAreEscapedInTheResultLineOnly)
{
    TempDir dir;
    const std::string base = dir.path().string() + "/";
    struct Case {
        std::string file;
        std::string shown;
    };
    const Case cases[] = {
        {"two\nlines.txt", "two\\nlines.txt"},
        {"back\rspace.txt", "back\\rspace.txt"},
        {"tab\t.txt", "tab\\t.txt"},
        {"\x1b[2K\x1b[1Gfake.txt", "\\x1b[2K\\x1b[1Gfake.txt"},
        {"bell\a\x7f.txt", "bell\\x07\\x7f.txt"},
        {"plain \\n.txt", "plain_\\n.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(call_veldorant("Visible Light", base + c.file),
                  twelve_lines(report_created(base + c.shown)));
        std::string written = c.file;
        for (char& ch : written) {
            ch = ch == ' ' ? '_' : ch;
        }
        EXPECT_EQ(read_file(base + written), golden("region_report_3.txt"));
    }
    EXPECT_EQ(call_veldorant("Visible Light", base + "missing/\n.txt"),
              twelve_lines(could_not_create(base + "missing/\\n.txt")));

    // The export's name cannot hold white space, but other control characters.
    const std::string name = base + "\x1b]0;title\a.txt";
    EXPECT_EQ(testing::run_screen([] { export_full_report(); }, name + "\n").out,
              export_output(report_exported(base + "\\x1b]0;title\\x07.txt")));
    EXPECT_EQ(testing::read_text_file(name), golden("full_report.txt"));
}

}  // namespace
}  // namespace tarnwick

#endif
