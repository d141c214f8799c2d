// SPDX-License-Identifier: MIT
#include "platform/posix/temporary_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/descriptors.h"
#include "platform/report_output_common.h"

namespace tarnwick {

namespace {

// The names tried for a target follow from its name alone (FNV-1a), so
// that every writer of the target tries the same ones, in the same order.
std::uint64_t name_seed_of(const char* target_name)
{
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char* c = target_name; *c != '\0'; ++c) {
        hash = (hash ^ static_cast<unsigned char>(*c)) * 0x100000001B3u;
    }
    return hash;
}

// A writer holds a lock on its temporary file for as long as it works on
// it; the lock goes with the writer's descriptor, even when the writer is
// killed. A file system without such locks leaves the file unlocked.
bool lock_own_temporary(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR);
}

// A temporary name of the target that is taken: by a writer at work, which
// holds its lock, or by the copy that a killed writer left. The copy is
// removed when it is still this writer's own: a regular file with that one
// name, of this user or of the replaced file's owner, and no lock on it.
// True when the name is free again.
bool removed_leftover(const ReportOutput& output, const char* name)
{
    struct stat seen {};
    if (::fstatat(output.directory, name, &seen, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT;
    }
    const bool own_owner = seen.st_uid == ::geteuid() ||
                           (output.replaced_owner >= 0 && seen.st_uid == static_cast<uid_t>(output.replaced_owner));
    if (!S_ISREG(seen.st_mode) || seen.st_nlink != 1 || !own_owner) {
        return false;
    }
    const int fd = ::openat(output.directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat opened {};
    const bool leftover = ::fstat(fd, &opened) == 0 && posix::same_file(opened, seen) && opened.st_nlink == 1 &&
                          ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool removed = leftover && ::unlinkat(output.directory, name, 0) == 0;
    ::close(fd);
    return removed;
}

// TERM, INT, HUP and QUIT are held back in this thread from before a
// temporary file gets a name until it has taken the target's place or is
// removed again; a signal that came meanwhile is delivered then.
void block_ending_signals(ReportOutput& output)
{
    if (output.ending_signals_blocked) {
        return;
    }
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        sigaddset(&ending, signal);
    }
    output.ending_signals_blocked = ::pthread_sigmask(SIG_BLOCK, &ending, &output.signals_before) == 0;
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
        // No one else can reach the file before it has a name.
        lock_own_temporary(fd);
    }
    // File systems without unnamed files say so in several ways.
    const bool unnamed_unsupported = fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL);
#else
    const bool unnamed_unsupported = true;
#endif
    if (unnamed_unsupported) {
        block_ending_signals(output);
        errno = EEXIST;
        const std::uint64_t seed = name_seed_of(output.target_name);
        unsigned removals = 0;
        for (unsigned attempt = 0; attempt < output_steps::temporary_attempts && fd < 0 && errno == EEXIST;
             ++attempt) {
            output_steps::make_temporary_name(output.temporary_name, seed, attempt);
            fd = ::openat(output.directory, output.temporary_name, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
            if (fd < 0 && errno == EEXIST) {
                if (removals < output_steps::temporary_attempts && removed_leftover(output, output.temporary_name)) {
                    ++removals;
                    --attempt;  // the same name again
                }
                errno = EEXIST;
                continue;
            }
            if (fd < 0) {
                continue;
            }
            // Between the file's creation and its lock another writer may
            // have taken it for a leftover: then the name is another's.
            struct stat created {};
            if (!lock_own_temporary(fd) || ::fstat(fd, &created) != 0 || created.st_nlink == 0) {
                close_keeping_errno(fd);
                fd = -1;
                errno = EEXIST;
                continue;
            }
            if (fd <= 2 && held_count < 3) {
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

void restore_signals(ReportOutput& output)
{
    if (output.ending_signals_blocked) {
        output.ending_signals_blocked = false;
        const int error = errno;
        ::pthread_sigmask(SIG_SETMASK, &output.signals_before, nullptr);
        errno = error;
    }
}

}  // namespace posix

namespace output_steps {

bool name_unnamed_temporary(ReportOutput& output)
{
    const int fd = output.fd;
    // The descriptor itself, where the kernel allows that to anyone who
    // opened the file (Linux 6.10), else its name in /proc.
    const auto link_as = [&](const char* name) {
        if (::linkat(fd, "", output.directory, name, AT_EMPTY_PATH) == 0) {
            return true;
        }
        if (errno != ENOENT && errno != EPERM) {
            return false;
        }
        char proc_path[32];
        std::snprintf(proc_path, sizeof proc_path, "/proc/self/fd/%d", fd);
        return ::linkat(AT_FDCWD, proc_path, output.directory, name, AT_SYMLINK_FOLLOW) == 0;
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
    block_ending_signals(output);
    const std::uint64_t seed = name_seed_of(output.target_name);
    unsigned removals = 0;
    for (unsigned attempt = 0; attempt < temporary_attempts; ++attempt) {
        make_temporary_name(output.temporary_name, seed, attempt);
        if (link_as(output.temporary_name)) {
            output.temporary = Temporary::named;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
        if (removals < temporary_attempts && removed_leftover(output, output.temporary_name)) {
            ++removals;
            --attempt;  // the same name again
        }
    }
    errno = EEXIST;
    return false;
}

}  // namespace output_steps

}  // namespace tarnwick
