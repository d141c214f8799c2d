// SPDX-License-Identifier: MIT
// A report's replacement against what others do meanwhile and what the old
// file carries: another user swapping directories and links under a root
// writer, ACLs and extended attributes, a bind-mounted target, writers
// killed at random points, a name of 255 bytes on a full file system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "child.h"
#include "files.h"
#include "runs.h"
#include "texts.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::golden;
using testing::read_file;
using testing::names_in;
using testing::TempDir;

constexpr uid_t other_user = 65534;
constexpr int child_cannot_set_up = 77;

int wait_for(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs body in a child process; its result comes back whatever checker runs.
int in_child(const std::function<int()>& body) { return testing::run_in_child(body); }

std::string shell_output(const std::string& command)
{
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            out.append(buffer, n);
        }
        ::pclose(pipe);
    }
    return out;
}

bool have_acl_tools() { return std::system("command -v setfacl >/dev/null && command -v getfacl >/dev/null") == 0; }

// A root writer, and another user who owns the directory it writes into and
// swaps it, or the file's link, with a way into a root-only directory as
// fast as she can. Root's file there may be rewritten (a plain open at the
// right instant would write it too), but stays root's, with its bits, and
// no temporary file stays beside it.
TEST(ReplaceHardening, AnotherUsersSwapsDuringRootsWritesNeverGiveHerRootsFile)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to own one directory and give the other away";
    }
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const fs::path root_only = dir / "root_only";
    const fs::path att = dir / "att";
    fs::create_directory(root_only);
    fs::create_directories(att / "d");
    testing::write_file(root_only / "out.txt", "root's\n");
    ::chmod((root_only / "out.txt").c_str(), 0644);
    testing::write_file(att / "d" / "out.txt", "hers\n");
    testing::write_file(att / "d" / "hers.txt", "hers\n");
    ::chmod((att / "d" / "out.txt").c_str(), 0666);
    fs::create_symlink(root_only, att / "lnk");
    for (const fs::path& path : {att, att / "d", att / "d" / "out.txt", att / "d" / "hers.txt"}) {
        ASSERT_EQ(::chown(path.c_str(), other_user, other_user), 0);
    }
    ::lchown((att / "lnk").c_str(), other_user, other_user);
    const std::string target = (att / "d" / "out.txt").string();

    std::fflush(nullptr);
    const pid_t swapper = ::fork();
    if (swapper == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(other_user) != 0 || ::setuid(other_user) != 0) {
            std::_Exit(child_cannot_set_up);
        }
        const std::string d = (att / "d").string();
        const std::string lnk = (att / "lnk").string();
        const std::string root_file = (root_only / "out.txt").string();
        for (unsigned i = 0;; ++i) {
            if (i % 2 == 0) {
                ::renameat2(AT_FDCWD, d.c_str(), AT_FDCWD, lnk.c_str(), RENAME_EXCHANGE);
            } else {
                // In whichever of the two is her directory now: out.txt
                // flips between a link to her file and one to root's.
                for (const std::string& hers : {d, lnk}) {
                    const std::string made = hers + "/made";
                    ::symlink(i % 4 == 1 ? root_file.c_str() : "hers.txt", made.c_str());
                    ::rename(made.c_str(), (hers + "/out.txt").c_str());
                }
            }
        }
    }
    int runs = 0;
    int wrong = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline && wrong == 0) {
        testing::run_veldorant("Visible Light", target);
        ++runs;
        struct stat status {};
        const bool kept = ::lstat((root_only / "out.txt").c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                          status.st_uid == 0 && status.st_gid == 0 && (status.st_mode & 07777) == 0644 &&
                          names_in(root_only) == std::vector<std::string>{"out.txt"};
        if (!kept) {
            ++wrong;
            std::string seen = "owner " + std::to_string(status.st_uid) + ", mode " +
                               std::to_string(status.st_mode & 07777) + ", files:";
            for (const std::string& name : names_in(root_only)) {
                seen += " " + name;
            }
            ADD_FAILURE() << seen;
        }
    }
    ::kill(swapper, SIGKILL);
    const int swapper_status = wait_for(swapper);
    ASSERT_NE(swapper_status, child_cannot_set_up) << "the swapping child could not become another user";
    EXPECT_EQ(wrong, 0) << "after run " << runs << ": root's file changed owner or bits, or a file was left";
    struct stat status {};
    ASSERT_EQ(::lstat((root_only / "out.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

// The new file gets the old one's ACL and user attributes; a directory's
// default ACL gives it no entry the old file did not have.
TEST(ReplaceHardening, ACLAndUserAttributesAreKeptAndADefaultACLAddsNothing)
{
    if (!have_acl_tools()) {
        GTEST_SKIP() << "setfacl and getfacl are missing (Debian: apt-get install acl attr)";
    }
    TempDir dir;
    const fs::path path = dir / "b.txt";
    testing::write_file(path, "old\n");
    ::chmod(path.c_str(), 0600);
    ::chown(path.c_str(), 0, other_user);
    const std::string quoted = "'" + path.string() + "'";
    ASSERT_EQ(std::system(("setfacl -m u:" + std::to_string(other_user) + ":r " + quoted).c_str()), 0);
    ASSERT_EQ(::setxattr(path.c_str(), "user.origin", "survey", 6, 0), 0);
    const std::string acl_before = shell_output("getfacl -cpn " + quoted);
    ASSERT_NE(acl_before.find("user:" + std::to_string(other_user) + ":r--"), std::string::npos) << acl_before;
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    EXPECT_EQ(testing::run_veldorant("X-Rays", path.string()).out,
              testing::veldorant_output(testing::report_created(path.string())));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(shell_output("getfacl -cpn " + quoted), acl_before);
    char value[16] = {};
    EXPECT_EQ(::getxattr(path.c_str(), "user.origin", value, sizeof value), 6);
    EXPECT_STREQ(value, "survey");
    EXPECT_EQ(read_file(path), golden("region_report_6.txt"));

    const fs::path plain = dir / "plain.txt";
    testing::write_file(plain, "old\n");
    ::chmod(plain.c_str(), 0600);
    ASSERT_EQ(std::system(("setfacl -d -m u:" + std::to_string(other_user) + ":rw '" + dir.path().string() + "'").c_str()), 0);
    EXPECT_EQ(testing::run_veldorant("X-Rays", plain.string()).out,
              testing::veldorant_output(testing::report_created(plain.string())));
    EXPECT_EQ(::getxattr(plain.c_str(), "system.posix_acl_access", nullptr, 0), -1) << "an ACL the old file had not";
    struct stat plain_status {};
    ASSERT_EQ(::stat(plain.c_str(), &plain_status), 0);
    EXPECT_EQ(plain_status.st_mode & 07777, 0600u);
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"b.txt", "plain.txt"}));
}

// A file bind-mounted over the target (as a container's volume file) cannot
// be renamed over: it is written in place, as a plain open writes it.
TEST(ReplaceHardening, ABindMountedTargetIsWrittenInPlace)
{
    TempDir dir;
    const fs::path source = dir / "volume.txt";
    const fs::path target = dir / "mounted.txt";
    testing::write_file(source, "old\n");
    testing::write_file(target, "under the mount\n");
    const int status = in_child([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return child_cannot_set_up;
        }
        const std::string out = testing::run_veldorant("Visible Light", target.string()).out;
        int failures = out == testing::veldorant_output(testing::report_created(target.string())) ? 0 : 1;
        failures += read_file(target) == golden("region_report_3.txt") ? 0 : 2;
        ::umount(target.c_str());
        return failures;
    });
    if (status == child_cannot_set_up) {
        GTEST_SKIP() << "no private mount namespace here";
    }
    EXPECT_EQ(status, 0) << "1: wrong output, 2: the mounted file not written";
    EXPECT_EQ(read_file(source), golden("region_report_3.txt"));
    EXPECT_EQ(read_file(target), "under the mount\n");
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"mounted.txt", "volume.txt"}));
}

#if defined(TARNWICK_HOST)
// The host killed at random points of a report, an export and an SVG over
// an old file: the target is the old file or the whole new one, and no
// partial file is left in the directory. The new file has no name until it
// is whole; to replace an existing file it needs a second name for the one
// system call between its link and its rename, so a kill in that instant
// leaves a whole copy, which is all that may stay.
TEST(ReplaceHardening, AWriterKilledAtARandomPointLeavesNoTemporaryFile)
{
    TempDir dir;
    const fs::path target = dir / "out.txt";
    const fs::path input = dir.path().parent_path() / (dir.path().filename().string() + ".in");
    testing::write_file(input, target.string() + "\n");
    struct Operation {
        const char* what;
        std::vector<std::string> arguments;
    };
    const Operation operations[] = {
        {"report", {"tarnwick", "Visible Light", target.string()}},
        {"export", {"tarnwick", "--export"}},
        {"svg", {"tarnwick", "--chart", "--svg", target.string()}},
    };
    std::mt19937 random(20261221);
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.what);
        // What a run that is not killed leaves.
        const auto run = [&](int delay_us, int signal) {
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child == 0) {
                const int in = ::open(input.c_str(), O_RDONLY);
                const int null_device = ::open("/dev/null", O_WRONLY);
                ::dup2(in, 0);
                ::dup2(null_device, 1);
                ::dup2(null_device, 2);
                if (::chdir(dir.path().c_str()) != 0) {
                    std::_Exit(126);
                }
                std::vector<char*> argv;
                for (const std::string& argument : operation.arguments) {
                    argv.push_back(const_cast<char*>(argument.c_str()));
                }
                argv.push_back(nullptr);
                ::execv(TARNWICK_HOST, argv.data());
                std::_Exit(127);
            }
            if (delay_us >= 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
                ::kill(child, signal);
            }
            wait_for(child);
        };
        const fs::path written = operation.arguments[1] == "--export" ? dir / "out.txt" : target;
        testing::write_file(written, "old\n");
        run(-1, 0);
        const std::string whole = read_file(written);
        ASSERT_NE(whole, "old\n");
        int left = 0;
        int left_whole = 0;
        int broken = 0;
        for (int i = 0; i < 60; ++i) {
            testing::write_file(written, "old\n");
            run(static_cast<int>(random() % 3000), i % 3 == 0 ? SIGTERM : SIGKILL);
            const std::string seen = read_file(written);
            broken += seen == "old\n" || seen == whole ? 0 : 1;
            for (const std::string& name : names_in(dir.path())) {
                if (name != "out.txt") {
                    const bool whole_copy = name.starts_with(".tarnwick-") && read_file(dir / name) == whole;
                    (whole_copy ? left_whole : left) += 1;
                    if (!whole_copy) {
                        ADD_FAILURE() << "left: " << name;
                    }
                    fs::remove(dir / name);
                }
            }
        }
        EXPECT_EQ(left, 0) << "runs of 60 that left a partial file beside the target";
        RecordProperty(std::string(operation.what) + "_whole_copies_left", left_whole);
        EXPECT_EQ(broken, 0) << "runs of 60 that left the target neither old nor whole";
    }
    fs::remove(input);
}
#endif

// The longest name a directory takes, over a file system with no room left:
// the rewrite fails and the old report stays, byte for byte.
TEST(ReplaceHardening, ANameOf255BytesOnAFullFileSystemKeepsTheOldReport)
{
    TempDir dir;
    const fs::path small = dir / "small";
    fs::create_directory(small);
    const std::string old_report = golden("region_report_0.txt");
    const std::string name(255, 'n');
    const int status = in_child([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tarnwick-full", small.c_str(), "tmpfs", 0, "size=12k") != 0) {
            return child_cannot_set_up;
        }
        const fs::path path = small / name;
        testing::write_file(path, old_report);
        const int fd = ::open((small / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const char block[512] = {};
        while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
        }
        ::close(fd);
        if (read_file(path) != old_report) {
            return child_cannot_set_up;
        }
        const std::string out = testing::run_veldorant("Visible Light", path.string()).out;
        int failures = out == testing::veldorant_output(testing::could_not_write(path.string())) ? 0 : 1;
        failures += read_file(path) == old_report ? 0 : 2;
        failures += names_in(small) == std::vector<std::string>{"filler", name} ? 0 : 4;
        return failures;
    });
    if (status == child_cannot_set_up) {
        GTEST_SKIP() << "no small file system can be mounted here to fill";
    }
    EXPECT_EQ(status, 0) << "1: wrong output, 2: old report changed, 4: other files left";
}

}  // namespace
}  // namespace tarnwick
