#include "platform/posix/temporary_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "platform/posix/descriptors.h"
#include "platform/report_output_common.h"

namespace tarnwick {

namespace {

// Files differ in their inode or process, calls in their clock reading.
std::uint64_t name_seed(std::uint64_t file_bits)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return output_steps::temporary_name_seed(file_bits, static_cast<std::uint64_t>(now.tv_nsec));
}

}  // namespace

namespace posix {

int create_temporary(ReportOutput& output, mode_t mode)
{
    // A temporary file that got one of the descriptors 0-2 is given up: a
    // write of another thread to that standard descriptor may still be on
    // its way into it. Its descriptor is held until a file above them is made.
    int held[3];
    int held_count = 0;
    int fd = -1;
#if defined(O_TMPFILE)
    do {
        fd = ::openat(output.directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 && fd <= 2 && held_count < 3) {
            held[held_count++] = fd;
            fd = -1;
            errno = EEXIST;
        }
    } while (fd < 0 && errno == EEXIST && held_count < 3);
    if (fd >= 0) {
        output.temporary = Temporary::unnamed;
    }
    // File systems without unnamed files say so in several ways.
    const bool unnamed_unsupported = fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL);
#else
    const bool unnamed_unsupported = true;
#endif
    if (unnamed_unsupported) {
        errno = EEXIST;
        const std::uint64_t seed = name_seed(static_cast<std::uint64_t>(::getpid()));
        for (unsigned attempt = 0; attempt < output_steps::temporary_attempts && fd < 0 && errno == EEXIST;
             ++attempt) {
            output_steps::make_temporary_name(output.temporary_name, seed, attempt);
            fd = ::openat(output.directory, output.temporary_name, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
            if (fd >= 0 && fd <= 2 && held_count < 3) {
                ::unlinkat(output.directory, output.temporary_name, 0);
                held[held_count++] = fd;
                fd = -1;
                errno = EEXIST;
            }
        }
        if (fd >= 0) {
            output.temporary = Temporary::named;
        }
    }
    for (int i = 0; i < held_count; ++i) {
        close_keeping_errno(held[i]);
    }
    return fd;
}

void discard_temporary(ReportOutput& output)
{
    if (output.temporary == Temporary::named) {
        const int error = errno;
        ::unlinkat(output.directory, output.temporary_name, 0);
        errno = error;
    }
    output.temporary = Temporary::none;
}

bool directory_refuses_temporary(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace posix

namespace output_steps {

bool name_unnamed_temporary(ReportOutput& output, std::FILE* file)
{
    const int fd = ::fileno(file);
    // The descriptor itself, where the kernel allows that to anyone who
    // opened the file (Linux 6.10), else its name in /proc.
    char proc_path[32];
    std::snprintf(proc_path, sizeof proc_path, "/proc/self/fd/%d", fd);
    const auto link_as = [&](const char* name) {
        if (::linkat(fd, "", output.directory, name, AT_EMPTY_PATH) == 0) {
            return true;
        }
        return (errno == ENOENT || errno == EPERM) && ::linkat(AT_FDCWD, proc_path, output.directory, name, AT_SYMLINK_FOLLOW) == 0;
    };
    if (!output.replaces_existing) {
        // A new target is linked under its own name at once, which fails
        // where another writer created it meanwhile: that one is replaced.
        if (link_as(output.target_name)) {
            output.temporary = Temporary::linked;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    const std::uint64_t seed = name_seed(static_cast<std::uint64_t>(fd));
    for (unsigned attempt = 0; attempt < temporary_attempts; ++attempt) {
        make_temporary_name(output.temporary_name, seed, attempt);
        if (link_as(output.temporary_name)) {
            output.temporary = Temporary::named;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

}  // namespace output_steps

}  // namespace tarnwick
