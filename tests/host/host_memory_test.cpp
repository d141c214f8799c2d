// The host out of memory: a message on standard error and status 1, never
// an abort. The host runs as a process of its own with a small data limit
// and arguments larger than the limit lets it copy.
#include <gtest/gtest.h>

#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "files.h"

namespace {

using tarnwick::testing::read_file;
using tarnwick::testing::TempDir;

TEST(HostMemory, RunningOutOfMemoryEndsWithAMessageAndStatusOne)
{
    TempDir dir;
    const std::string out_path = (dir / "out.txt").string();
    const std::string err_path = (dir / "err.txt").string();
    // Ten arguments of 100000 bytes: a megabyte to copy, under a data limit
    // of a quarter of that; the kernel passes them outside that limit.
    const std::string big(100000, 'a');
    std::vector<std::string> arguments(10, big);
    constexpr rlim_t data_limit = 256 * 1024;
    // The limit is set by util-linux's prlimit where there is one, then the
    // host runs: a test run under valgrind would only fake a limit that the
    // test set itself.
    std::string limiter = "/usr/bin/prlimit";
    std::string limit_option = "--data=" + std::to_string(data_limit);
    std::string end_of_options = "--";
    const bool use_limiter = ::access(limiter.c_str(), X_OK) == 0;
    std::vector<char*> argv;
    if (use_limiter) {
        argv.push_back(limiter.data());
        argv.push_back(limit_option.data());
        argv.push_back(end_of_options.data());
    }
    std::string program = TARNWICK_HOST;
    argv.push_back(program.data());
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (!use_limiter) {
            const rlimit limit{data_limit, data_limit};
            ::setrlimit(RLIMIT_DATA, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(read_file(err_path), "tarnwick: out of memory\n");
    EXPECT_EQ(read_file(out_path), "");
}

}  // namespace
