#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#endif

#include "platform/report_output_common.h"

namespace tarnwick {

namespace {

using output_steps::base_name_of;

// Cleaning up after a failure leaves the failure's errno for the caller.
void close_keeping_errno(int fd)
{
    const int error = errno;
    ::close(fd);
    errno = error;
}

void close_directory(int directory)
{
    if (directory >= 0) {
        close_keeping_errno(directory);
    }
}

// A caller that closed its standard output must find neither its own
// printed lines in a report nor a report in what it prints: the report's
// descriptor is moved above 0-2. While it was one of them, another thread's
// writes may have reached it; a regular file is emptied again.
int above_standard_descriptors(int fd)
{
    if (fd < 0 || fd > 2) {
        return fd;
    }
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    close_keeping_errno(fd);
    struct stat status {};
    if (moved >= 0 && ::fstat(moved, &status) == 0 && S_ISREG(status.st_mode) &&
        (::ftruncate(moved, 0) != 0 || ::lseek(moved, 0, SEEK_SET) != 0)) {
        close_keeping_errno(moved);
        return -1;
    }
    return moved;
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A link such as /dev/stdout reaches a file that this process writes
// through a standard descriptor; replacing that file would cut it off.
bool is_standard_stream(const struct stat& target)
{
    for (int fd = 0; fd <= 2; ++fd) {
        struct stat status {};
        if (::fstat(fd, &status) == 0 && same_file(status, target)) {
            return true;
        }
    }
    return false;
}

// The status of the file found at the target, and whether it is the root
// of a mount (a file bind-mounted there), which no rename can replace.
bool look_at(int fd, struct stat& status, bool& mount_root)
{
    mount_root = false;
#if defined(STATX_ATTR_MOUNT_ROOT)
    struct statx extended {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS, &extended) == 0) {
        status.st_dev = makedev(extended.stx_dev_major, extended.stx_dev_minor);
        // A 32-bit ino_t (a 32-bit system without large-file offsets) holds
        // the low half; the file is also known by its device and by the
        // descriptor it was opened through.
        status.st_ino = static_cast<ino_t>(extended.stx_ino);
        status.st_mode = extended.stx_mode;
        status.st_nlink = extended.stx_nlink;
        status.st_uid = extended.stx_uid;
        status.st_gid = extended.stx_gid;
        status.st_size = static_cast<off_t>(extended.stx_size);
        mount_root = (extended.stx_attributes_mask & extended.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
        return true;
    }
    if (errno != ENOSYS) {
        return false;
    }
#endif
    return ::fstat(fd, &status) == 0;
}

bool attach_stream(ReportOutput& output, int fd)
{
    output.file = ::fdopen(fd, "w");
    if (output.file == nullptr) {
        close_keeping_errno(fd);
        return false;
    }
    std::setvbuf(output.file, output.buffer, _IOFBF, ReportOutput::buffer_size);
    return true;
}

// The file found at the target, opened as "w" opens it, without truncating
// it, and without following a link in the last step or waiting for a FIFO's
// reader.
constexpr int look_flags = O_WRONLY | O_NONBLOCK | O_CLOEXEC;

// A file opened with look_flags becomes the report's, as "w" would have
// left it: emptied, and blocking again.
bool write_in_place(ReportOutput& output, int fd, const struct stat& status)
{
    fd = above_standard_descriptors(fd);
    if (fd < 0) {
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 ||
        (S_ISREG(status.st_mode) && status.st_size != 0 && ::ftruncate(fd, 0) != 0)) {
        close_keeping_errno(fd);
        return false;
    }
    output.temporary = Temporary::none;
    return attach_stream(output, fd);
}

// As "w" opens the name in directory, creating it (through a dangling link
// too), except that a FIFO without a reader is refused instead of waited on.
bool create_in_place(ReportOutput& output, int directory, const char* name)
{
    const int fd = ::openat(directory, name, look_flags | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    return write_in_place(output, fd, status);
}

std::uint64_t name_seed(std::uint64_t file_bits)
{
    // No state of its own: a thread-local counter would make the library
    // allocate a TLS block in every thread that loads it with dlopen. Files
    // differ in their inode or process, calls in their clock reading,
    // threads in the address of their stack; a name taken all the same is
    // retried with another attempt number.
    const int on_this_stack = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return file_bits * 0x9E3779B97F4A7C15u ^
           static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&on_this_stack)) * 0xD6E8FEB86659FD93u ^
           static_cast<std::uint64_t>(now.tv_nsec);
}

// A temporary file in directory with the permission bits mode (less the
// umask, or as a default ACL gives them): without a name where the file
// system allows, else under a new temporary name. Returns the descriptor,
// above 0-2, or -1 with errno.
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

// A directory that takes no new file: the target is written in place.
bool directory_refuses_temporary(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// An attribute that the new file cannot take as the old one has it: a
// file system or a privilege short of it. Rather than replace the file
// without it (an ACL entry lost can widen who may read it), the target is
// written in place.
bool attribute_cannot_be_kept(int error)
{
    return error == EPERM || error == EACCES || error == ENOTSUP || error == EOPNOTSUPP || error == EINVAL ||
           error == E2BIG || error == ERANGE;
}

enum class Replacement { opened, in_place, failed };

// A temporary file given up before it was written: an unnamed one went
// with its descriptor.
void discard_temporary(ReportOutput& output)
{
    if (output.temporary == Temporary::named) {
        const int error = errno;
        ::unlinkat(output.directory, output.temporary_name, 0);
        errno = error;
    }
    output.temporary = Temporary::none;
}

#if defined(__linux__)
constexpr char access_acl[] = "system.posix_acl_access";

// The names of the extended attributes of fd (an ACL among them), or an
// empty list; in buffer, or in memory of its own when they do not fit.
// -1 with errno when they cannot be read.
ssize_t attribute_names(int fd, char* buffer, std::size_t size, std::unique_ptr<char[]>& more)
{
    ssize_t length = ::flistxattr(fd, buffer, size);
    while (length < 0 && errno == ERANGE) {
        length = ::flistxattr(fd, nullptr, 0);
        if (length < 0) {
            break;
        }
        more.reset(new (std::nothrow) char[static_cast<std::size_t>(length) + 1]);
        if (!more) {
            errno = ENOMEM;
            return -1;
        }
        length = ::flistxattr(fd, more.get(), static_cast<std::size_t>(length) + 1);
    }
    if (length < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP)) {
        return 0;
    }
    return length;
}

bool lists_name(const char* names, ssize_t length, const char* name)
{
    for (ssize_t at = 0; at < length; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
        if (std::strcmp(names + at, name) == 0) {
            return true;
        }
    }
    return false;
}

// Gives the new file every extended attribute of the old one, and no
// access ACL that the old file did not have (a default ACL of the directory
// gives the new file one).
Replacement copy_attributes(int from, int to, mode_t mode)
{
    char names_buffer[1024];
    std::unique_ptr<char[]> more_names;
    const ssize_t length = attribute_names(from, names_buffer, sizeof names_buffer, more_names);
    if (length < 0) {
        return Replacement::failed;
    }
    const char* names = more_names ? more_names.get() : names_buffer;
    if (!lists_name(names, length, access_acl)) {
        char inherited[256];
        std::unique_ptr<char[]> more_inherited;
        const ssize_t got = attribute_names(to, inherited, sizeof inherited, more_inherited);
        if (got < 0) {
            return Replacement::failed;
        }
        if (lists_name(more_inherited ? more_inherited.get() : inherited, got, access_acl) &&
            (::fremovexattr(to, access_acl) != 0 || ::fchmod(to, mode) != 0)) {
            return attribute_cannot_be_kept(errno) ? Replacement::in_place : Replacement::failed;
        }
    }
    char value_buffer[1024];
    std::unique_ptr<char[]> more_value;
    for (ssize_t at = 0; at < length; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
        const char* const name = names + at;
        char* value = value_buffer;
        ssize_t size = ::fgetxattr(from, name, value, sizeof value_buffer);
        while (size < 0 && errno == ERANGE) {
            size = ::fgetxattr(from, name, nullptr, 0);
            if (size < 0) {
                break;
            }
            more_value.reset(new (std::nothrow) char[static_cast<std::size_t>(size) + 1]);
            if (!more_value) {
                errno = ENOMEM;
                return Replacement::failed;
            }
            value = more_value.get();
            size = ::fgetxattr(from, name, value, static_cast<std::size_t>(size) + 1);
        }
        if (size < 0 && errno == ENODATA) {
            continue;  // removed since it was listed
        }
        if (size < 0 || ::fsetxattr(to, name, value, static_cast<std::size_t>(size), 0) != 0) {
            return attribute_cannot_be_kept(errno) ? Replacement::in_place : Replacement::failed;
        }
    }
    return Replacement::opened;
}
#endif

// The new file takes the previous file's owner, bits, ACL and attributes,
// all as seen through the descriptor `existing` of that file.
Replacement take_over(int existing, const struct stat& previous, int fd)
{
    const mode_t previous_mode = previous.st_mode & 07777;
    // What the new file got, not what was asked: the umask, a default ACL or
    // a set-group-ID directory may have changed its bits or group.
    struct stat created {};
    if (::fstat(fd, &created) != 0) {
        return Replacement::failed;
    }
    // The owner first: a change of owner clears the set-ID bits.
    const bool owner_differs = created.st_uid != previous.st_uid || created.st_gid != previous.st_gid;
    if (owner_differs && ::fchown(fd, previous.st_uid, previous.st_gid) != 0) {
        return Replacement::in_place;
    }
    if ((owner_differs || (created.st_mode & 07777) != previous_mode) && ::fchmod(fd, previous_mode) != 0) {
        return Replacement::failed;
    }
#if defined(__linux__)
    return copy_attributes(existing, fd, previous_mode);
#else
    static_cast<void>(existing);
    return Replacement::opened;
#endif
}

// Opens a temporary file for the target in output.directory; `existing`
// (-1 for a new target) is the previous file, whose properties it takes.
Replacement open_replacement(ReportOutput& output, int existing, const struct stat* previous)
{
    // A new file gets the bits that "w" gives it (0666 less the umask); a
    // replacement asks for the previous file's, which it mostly gets at once.
    const int fd = create_temporary(output, previous != nullptr ? previous->st_mode & 07777 : 0666);
    if (fd < 0) {
        output.temporary = Temporary::none;
        return directory_refuses_temporary(errno) ? Replacement::in_place : Replacement::failed;
    }
    const Replacement taken = previous != nullptr ? take_over(existing, *previous, fd) : Replacement::opened;
    if (taken != Replacement::opened || !attach_stream(output, fd)) {
        if (taken != Replacement::opened) {
            close_keeping_errno(fd);
        }
        discard_temporary(output);
        return taken == Replacement::in_place ? Replacement::in_place : Replacement::failed;
    }
    output.replaces_existing = previous != nullptr;
    return Replacement::opened;
}

// Puts the directory part of path[0, length) in place of output.directory
// (relative to it, for a relative path), and the rest in target_name.
bool step_to(ReportOutput& output, const char* path, std::size_t length)
{
    std::size_t base = length;
    while (base > 0 && path[base - 1] != '/') {
        --base;
    }
    if (length - base >= sizeof output.target_name) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(output.target_name, path + base, length - base);
    output.target_name[length - base] = '\0';
    if (base == 0) {
        return true;
    }
    char directory_path[PATH_MAX];
    if (base >= sizeof directory_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(directory_path, path, base);
    directory_path[base] = '\0';
    const int directory = ::openat(output.directory, directory_path, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) {
        return false;
    }
    close_directory(output.directory);
    output.directory = directory;
    return true;
}

// Closes a descriptor of the previous file once the replacement is open;
// a close that fails is a failure as any other.
Replacement close_looked_at(ReportOutput& output, int fd, Replacement replacement)
{
    if (::close(fd) == 0 || replacement != Replacement::opened) {
        return replacement;
    }
    const int error = errno;
    std::fclose(output.file);
    output.file = nullptr;
    errno = error;
    return Replacement::failed;
}

}  // namespace

bool open_report_output(ReportOutput& output, const char* path, OutputMode /*mode*/)
{
    output.directory = AT_FDCWD;
    if (*base_name_of(path, "/") == '\0') {
        // No name to replace ("", "dir/"): opened as "w" opens it, to fail as it fails.
        return create_in_place(output, AT_FDCWD, path);
    }
    if (!step_to(output, path, std::strlen(path))) {
        output_steps::release_output(output, false);
        return false;
    }
    // The file that the whole path reaches when it ends in a link, as "w"
    // reaches it: a link is followed through its own directory only while
    // the file found there is this one.
    int reached = -1;
    struct stat reached_status {};
    Replacement replacement = Replacement::failed;
    for (int links = 0;; ++links) {
        const int fd = ::openat(output.directory, output.target_name, look_flags | O_NOFOLLOW);
        const int error = errno;
        if (fd < 0 && error == ENOENT) {
            // No file: a new one, unless a link led here, whose text then
            // leads elsewhere than "w" went (swapped meanwhile, or /proc).
            replacement = reached < 0 ? open_replacement(output, -1, nullptr) : Replacement::in_place;
            break;
        }
        if (fd < 0 && error == ELOOP && links == 0) {
            reached = ::openat(output.directory, output.target_name, look_flags);
            if (reached < 0 && errno == ENOENT) {
                // A dangling link is written through, creating its target, as "w" does.
                replacement = Replacement::in_place;
                break;
            }
            if (reached < 0 || ::fstat(reached, &reached_status) != 0) {
                break;
            }
            if (!S_ISREG(reached_status.st_mode) || reached_status.st_nlink > 1 ||
                is_standard_stream(reached_status)) {
                replacement = Replacement::in_place;
                break;
            }
        }
        if (fd < 0 && error == ELOOP) {
            char link[PATH_MAX];
            const ssize_t length = links < output_steps::links_followed_at_most
                                       ? ::readlinkat(output.directory, output.target_name, link, sizeof link)
                                       : -1;
            if (length > 0 && static_cast<std::size_t>(length) < sizeof link && link[length - 1] != '/') {
                link[length] = '\0';
                if (link[0] == '/') {
                    close_directory(output.directory);
                    output.directory = AT_FDCWD;
                }
                if (step_to(output, link, static_cast<std::size_t>(length))) {
                    continue;
                }
                if (errno != ENOENT && errno != ENOTDIR) {
                    break;
                }
            } else if (length < 0) {
                break;
            }
            // A link whose text leads nowhere (swapped meanwhile, or as in
            // /proc): written in place, where "w" found the file.
            replacement = reached >= 0 ? Replacement::in_place : Replacement::failed;
            errno = ELOOP;
            break;
        }
        if (fd < 0) {
            errno = error;
            break;
        }
        struct stat status {};
        bool mount_root = false;
        if (!look_at(fd, status, mount_root)) {
            close_keeping_errno(fd);
            break;
        }
        if (reached >= 0 && !same_file(status, reached_status)) {
            ::close(fd);
            replacement = Replacement::in_place;
            break;
        }
        // A device, a FIFO with a reader, a file with other names or
        // mounted there: written through, as it is.
        replacement = S_ISREG(status.st_mode) && status.st_nlink <= 1 && !mount_root
                          ? open_replacement(output, fd, &status)
                          : Replacement::in_place;
        if (replacement == Replacement::in_place && reached < 0) {
            const bool opened = write_in_place(output, fd, status);
            output_steps::release_output(output, opened);
            return opened;
        }
        replacement = close_looked_at(output, fd, replacement);
        break;
    }
    if (replacement == Replacement::in_place && reached >= 0) {
        const bool opened = write_in_place(output, reached, reached_status);
        output_steps::release_output(output, opened);
        return opened;
    }
    if (reached >= 0) {
        replacement = close_looked_at(output, reached, replacement);
    }
    if (replacement == Replacement::in_place) {
        const bool opened = create_in_place(output, output.directory, output.target_name);
        output_steps::release_output(output, opened);
        return opened;
    }
    if (replacement == Replacement::failed) {
        output_steps::release_output(output, false);
        return false;
    }
    return true;
}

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

bool put_temporary_in_place(ReportOutput& output)
{
    if (::renameat(output.directory, output.temporary_name, output.directory, output.target_name) != 0) {
        return false;
    }
    output.temporary = Temporary::none;
    return true;
}

void release_output(ReportOutput& output, bool written)
{
    const int error = errno;
    if (!written && output.temporary == Temporary::named) {
        ::unlinkat(output.directory, output.temporary_name, 0);
    } else if (!written && output.temporary == Temporary::linked) {
        ::unlinkat(output.directory, output.target_name, 0);
    }
    output.temporary = Temporary::none;
    if (output.directory != AT_FDCWD) {
        close_directory(output.directory);
    }
    output.directory = -1;
    errno = error;
}

}  // namespace output_steps

}  // namespace tarnwick
