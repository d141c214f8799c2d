// SPDX-License-Identifier: MIT
// Another user's swaps of directories and links while a report is written,
// made between every two of the writer's file-system calls in turn: the
// file of the root-only directory keeps its owner and bits, and no
// temporary file stays anywhere. And an attribute that the new file cannot
// take makes the writer keep the old file, written in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "fault_injection.h"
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

// root_only/out.txt: root's file in root's directory. att/d/out.txt: the
// other user's file in her directory, which the writer is asked to write;
// att/lnk a link of hers to root_only.
struct Scene {
    fs::path root_only;
    fs::path att;
    std::string target;
};

Scene set_up(const fs::path& top)
{
    Scene scene{top / "root_only", top / "att", (top / "att" / "d" / "out.txt").string()};
    fs::create_directory(scene.root_only);
    fs::create_directories(scene.att / "d");
    testing::write_file(scene.root_only / "out.txt", "root's\n");
    ::chmod((scene.root_only / "out.txt").c_str(), 0644);
    testing::write_file(scene.att / "d" / "out.txt", "hers\n");
    testing::write_file(scene.att / "d" / "hers.txt", "hers\n");
    ::chmod((scene.att / "d" / "out.txt").c_str(), 0666);
    fs::create_symlink(scene.root_only, scene.att / "lnk");
    for (const fs::path& path : {scene.att, scene.att / "d", scene.att / "d" / "out.txt", scene.att / "d" / "hers.txt"}) {
        ::chown(path.c_str(), other_user, other_user);
    }
    ::lchown((scene.att / "lnk").c_str(), other_user, other_user);
    return scene;
}

const Scene* current = nullptr;

// Her directory and her link to root's directory change places.
void swap_directories()
{
    ::renameat2(AT_FDCWD, (current->att / "d").c_str(), AT_FDCWD, (current->att / "lnk").c_str(), RENAME_EXCHANGE);
}

// Her out.txt becomes a link to root's file.
void swap_link()
{
    const fs::path d = fs::is_symlink(current->att / "d") ? current->att / "lnk" : current->att / "d";
    const fs::path made = d / "new_link";
    ::symlink((current->root_only / "out.txt").c_str(), made.c_str());
    ::rename(made.c_str(), (d / "out.txt").c_str());
}

// What the root-only directory may hold after any interleaving: root's file,
// 0644 as it was, whether rewritten or not, and nothing else.
void expect_root_file_kept(const Scene& scene)
{
    struct stat status {};
    ASSERT_EQ(::lstat((scene.root_only / "out.txt").c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(status.st_gid, 0u);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_EQ(names_in(scene.root_only), std::vector<std::string>{"out.txt"});
    const fs::path hers = fs::is_symlink(scene.att / "d") ? scene.att / "lnk" : scene.att / "d";
    for (const std::string& name : names_in(hers)) {
        EXPECT_TRUE(name == "out.txt" || name == "hers.txt") << name;
    }
}

long count_calls(const fs::path& top)
{
    const Scene scene = set_up(top);
    fault_injection_hook(0, nullptr);
    fault_injection_start(0);
    testing::run_veldorant("Visible Light", scene.target);
    return fault_injection_stop().calls;
}

TEST(ReplaceSwap, ASwapBetweenAnyTwoCallsLeavesRootsFileAsAPlainOpenWould)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to own one directory and give the other away";
    }
    struct Swap {
        const char* what;
        void (*swap)();
    };
    for (const Swap& swap : {Swap{"directories exchanged", swap_directories}, Swap{"link swapped in", swap_link}}) {
        SCOPED_TRACE(swap.what);
        long calls = 0;
        {
            TempDir dir;
            calls = count_calls(dir.path());
        }
        ASSERT_GE(calls, 5);
        for (long n = 1; n <= calls; ++n) {
            SCOPED_TRACE("before call " + std::to_string(n) + " of " + std::to_string(calls));
            TempDir dir;
            const Scene scene = set_up(dir.path());
            current = &scene;
            fault_injection_hook(n, swap.swap);
            fault_injection_start(0);
            testing::run_veldorant("Visible Light", scene.target);
            fault_injection_stop();
            fault_injection_hook(0, nullptr);
            expect_root_file_kept(scene);
            if (HasFailure()) {
                return;
            }
        }
    }
}

// An ACL entry that the new file cannot be given: rather than lose it, the
// old file is written in place, and keeps it.
TEST(ReplaceSwap, AnAttributeTheNewFileCannotTakeKeepsTheOldFileWrittenInPlace)
{
    TempDir dir;
    const fs::path path = dir / "report.txt";
    testing::write_file(path, "old\n");
    ASSERT_EQ(::setxattr(path.c_str(), "user.origin", "survey", 6, 0), 0) << "no user attributes here";
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    fault_injection_fail_kind("fsetxattr", EPERM);
    fault_injection_start(0);
    const std::string out = testing::run_veldorant("Visible Light", path.string()).out;
    fault_injection_stop();
    fault_injection_fail_kind(nullptr, 0);
    EXPECT_EQ(out, testing::veldorant_output(testing::report_created(path.string())));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
    char value[16] = {};
    EXPECT_EQ(::getxattr(path.c_str(), "user.origin", value, sizeof value), 6);
    EXPECT_STREQ(value, "survey");
    EXPECT_EQ(read_file(path), golden("region_report_3.txt"));
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"report.txt"});
}

}  // namespace
}  // namespace tarnwick
