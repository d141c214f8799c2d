// SPDX-License-Identifier: MIT
#include "console.h"

#include <cstdio>
#include <fcntl.h>

#if defined(_WIN32)
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define open _open
#else
#include <unistd.h>
#endif

#include "files.h"

namespace tarnwick::testing {

namespace {

// Points file descriptor `fd` at `path` until the object goes away.
class Redirect {
public:
    Redirect(std::FILE* stream, int fd, const std::filesystem::path& path) : stream_(stream), fd_(fd)
    {
        std::fflush(stream_);
        saved_ = dup(fd_);
        const int target = open(path.string().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(target, fd_);
        close(target);
    }
    ~Redirect()
    {
        std::fflush(stream_);
        dup2(saved_, fd_);
        close(saved_);
    }
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    std::FILE* stream_;
    int fd_;
    int saved_;
};

}  // namespace

ConsoleRun run_with_console(const std::function<void()>& body, std::string_view input)
{
    TempDir dir;
    const auto input_path = dir / "stdin.txt";
    const auto out_path = dir / "stdout.txt";
    const auto err_path = dir / "stderr.txt";
    write_file(input_path, std::string(input));
    // Each run reads its own input from the start, with no state left over.
    std::freopen(input_path.string().c_str(), "r", stdin);
    {
        Redirect out(stdout, 1, out_path);
        Redirect err(stderr, 2, err_path);
        body();
    }
    // Release the input file so that its directory can be removed.
#if defined(_WIN32)
    std::freopen("NUL", "r", stdin);
#else
    std::freopen("/dev/null", "r", stdin);
#endif
    return {read_text_file(out_path), read_text_file(err_path), read_file(out_path)};
}

}  // namespace tarnwick::testing
