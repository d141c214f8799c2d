// SPDX-License-Identifier: MIT
// Runs a body in a child process (POSIX) and hands back what it returned.
// The result comes through a pipe, not as the child's exit status: under a
// checker such as valgrind the exit status is the checker's (it reports the
// child's unfreed memory at _Exit), not the body's.
#ifndef TARNWICK_TESTS_CHILD_H
#define TARNWICK_TESTS_CHILD_H

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace tarnwick::testing {

// The body's result, 0 to 255; 128 + the signal for a child killed by one,
// or the child's exit status when it ended without handing a result back.
inline int run_in_child(const std::function<int()>& body)
{
    int result_pipe[2];
    if (::pipe(result_pipe) != 0) {
        return -1;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result_pipe[0]);
        const unsigned char result = static_cast<unsigned char>(body());
        std::fflush(nullptr);
        const bool sent = ::write(result_pipe[1], &result, 1) == 1;
        std::_Exit(sent ? result : 125);
    }
    ::close(result_pipe[1]);
    unsigned char result = 0;
    const bool received = child > 0 && ::read(result_pipe[0], &result, 1) == 1;
    ::close(result_pipe[0]);
    int status = 0;
    if (child > 0) {
        ::waitpid(child, &status, 0);
    }
    if (received) {
        return result;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace tarnwick::testing

#endif
#endif
