#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/report_output.h"

namespace tarnwick {

namespace {

// Cleaning up after a failure leaves the failure's errno for the caller.
void close_keeping_errno(int fd)
{
    const int error = errno;
    ::close(fd);
    errno = error;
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

int open_for_report(const char* path, int flags, mode_t mode = 0666)
{
    return above_standard_descriptors(::open(path, flags | O_WRONLY | O_CLOEXEC, mode));
}

const char* base_name_of(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? path : slash + 1;
}

// Six characters for a temporary name, different for every process, call
// and retry.
void fill_unique_suffix(char* suffix, unsigned attempt)
{
    // No state of its own: a thread-local counter would make the library
    // allocate a TLS block in every thread that loads it with dlopen. Calls
    // of one thread differ in their clock reading, threads in the address of
    // their stack, and a name taken all the same is retried with another
    // attempt number.
    const int on_this_stack = 0;
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t bits = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15u;
    bits ^= static_cast<std::uint64_t>(attempt) * 0xBF58476D1CE4E5B9u;
    bits ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&on_this_stack)) * 0xD6E8FEB86659FD93u;
    bits ^= static_cast<std::uint64_t>(now.tv_nsec) * 0x94D049BB133111EBu;
    bits ^= bits >> 31;
    for (int i = 0; i < 6; ++i) {
        suffix[i] = alphabet[bits % (sizeof alphabet - 1)];
        bits /= sizeof alphabet - 1;
    }
}

// Creates ".<name>.XXXXXX" beside target, asking for the permission bits
// mode (less the umask). Returns the descriptor, or -1 with errno.
int create_temporary(const char* target, std::unique_ptr<char[]>& name, mode_t mode)
{
    const std::size_t length = std::strlen(target);
    const std::size_t directory_length = static_cast<std::size_t>(base_name_of(target) - target);
    // "." before the name, "." and six characters after it, and the NUL.
    name.reset(new (std::nothrow) char[length + 9]);
    if (!name) {
        errno = ENOMEM;
        return -1;
    }
    char* out = name.get();
    std::memcpy(out, target, directory_length);
    out[directory_length] = '.';
    std::memcpy(out + directory_length + 1, target + directory_length, length - directory_length);
    out[length + 1] = '.';
    out[length + 8] = '\0';
    // A temporary file that got one of the descriptors 0-2 is given up: a
    // write of another thread to that standard descriptor may still be on
    // its way into it, even after the descriptor is moved and the file
    // emptied. Its descriptor is held until a file above them is made.
    int held[3];
    int held_count = 0;
    int fd = -1;
    errno = EEXIST;
    for (unsigned attempt = 0; attempt < 100 && fd < 0 && errno == EEXIST; ++attempt) {
        fill_unique_suffix(out + length + 2, attempt);
        fd = ::open(out, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 && fd <= 2 && held_count < 3) {
            ::unlink(out);
            held[held_count++] = fd;
            fd = -1;
            errno = EEXIST;
        }
    }
    for (int i = 0; i < held_count; ++i) {
        close_keeping_errno(held[i]);
    }
    if (fd < 0) {
        name.reset();
    }
    return fd;
}

// A directory that takes no new file, or a name too long for the
// temporary's prefix and suffix: the target is written in place instead.
bool directory_refuses_temporary(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENAMETOOLONG ||
           error == EINVAL || error == EEXIST;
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

void remove_temporary(ReportOutput& output)
{
    if (output.temporary_path) {
        const int error = errno;
        ::unlink(output.temporary_path.get());
        errno = error;
        output.temporary_path.reset();
    }
    output.final_path = nullptr;
    output.resolved_target.reset();
}

// As "w" opens it, except that a FIFO without a reader is refused instead of
// waited on.
bool open_in_place(ReportOutput& output, const char* path)
{
    const int fd = open_for_report(path, O_CREAT | O_TRUNC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        close_keeping_errno(fd);
        return false;
    }
    return attach_stream(output, fd);
}

// Where the temporary file goes and what it takes over from an existing
// target; `existing` is null for a new file.
enum class Replacement { opened, in_place, failed };

Replacement open_replacement(ReportOutput& output, const char* target, const struct stat* existing)
{
    // A new file gets the bits that "w" gives it (0666 less the umask); a
    // replacement asks for the previous file's, which it mostly gets at once.
    const mode_t previous_mode = existing != nullptr ? existing->st_mode & 07777 : 0;
    const int fd = create_temporary(target, output.temporary_path, existing != nullptr ? previous_mode : 0666);
    if (fd < 0) {
        return directory_refuses_temporary(errno) ? Replacement::in_place : Replacement::failed;
    }
    if (existing != nullptr) {
        // What the new file got, not what was asked: the umask, a default
        // ACL or a set-group-ID directory may have changed its bits or group.
        struct stat created {};
        if (::fstat(fd, &created) != 0) {
            close_keeping_errno(fd);
            remove_temporary(output);
            return Replacement::failed;
        }
        // The owner first: a change of owner clears the set-ID bits.
        const bool owner_differs = created.st_uid != existing->st_uid || created.st_gid != existing->st_gid;
        if (owner_differs && ::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            close_keeping_errno(fd);
            remove_temporary(output);
            return Replacement::in_place;
        }
        if ((owner_differs || (created.st_mode & 07777) != previous_mode) && ::fchmod(fd, previous_mode) != 0) {
            close_keeping_errno(fd);
            remove_temporary(output);
            return Replacement::failed;
        }
    }
    if (!attach_stream(output, fd)) {
        remove_temporary(output);
        return Replacement::failed;
    }
    return Replacement::opened;
}

}  // namespace

bool open_report_output(ReportOutput& output, const char* path, OutputMode /*mode*/)
{
    struct stat status {};
    Replacement replacement = Replacement::in_place;
    const char* target = path;
    if (::lstat(path, &status) == 0) {
        const bool link = S_ISLNK(status.st_mode);
        // A dangling link is written through, creating its target, as "w" does.
        // No link left means that another writer has just replaced the file.
        const bool replaceable = (!link || ::stat(path, &status) == 0) && S_ISREG(status.st_mode) &&
                                 status.st_nlink <= 1 && !(link && is_standard_stream(status));
        if (replaceable) {
            // What may not be opened for writing is not replaced either.
            if (::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) {
                return false;
            }
            if (link) {
                output.resolved_target.reset(::realpath(path, nullptr));
                if (!output.resolved_target && errno == ENOMEM) {
                    return false;
                }
                target = output.resolved_target.get();
            }
            if (target != nullptr) {
                replacement = open_replacement(output, target, &status);
            }
        }
    } else if (errno == ENOENT && *base_name_of(path) != '\0') {
        replacement = open_replacement(output, path, nullptr);
    }
    switch (replacement) {
    case Replacement::opened:
        output.final_path = target;
        return true;
    case Replacement::failed:
        return false;
    case Replacement::in_place:
        break;
    }
    return open_in_place(output, path);
}

bool finish_report_output(ReportOutput& output)
{
    std::FILE* file = output.file;
    output.file = nullptr;
    const bool write_failed = std::ferror(file) != 0;
    // The failed write's reason, which the close must not replace.
    const int write_error = write_failed && errno != 0 ? errno : EIO;
    const bool close_failed = std::fclose(file) != 0;
    if (write_failed) {
        errno = write_error;
    }
    bool written = !write_failed && !close_failed;
    if (output.temporary_path) {
        written = written && ::rename(output.temporary_path.get(), output.final_path) == 0;
        if (written) {
            output.temporary_path.reset();
        }
        remove_temporary(output);
    }
    return written;
}

void ReportOutput::FreeMemory::operator()(char* memory) const { std::free(memory); }

ReportOutput::~ReportOutput()
{
    if (file != nullptr) {
        std::fclose(file);
    }
    remove_temporary(*this);
}

}  // namespace tarnwick
