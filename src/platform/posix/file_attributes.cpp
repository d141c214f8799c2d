// SPDX-License-Identifier: MIT
#include "platform/posix/file_attributes.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <unistd.h>
#if defined(__linux__)
#include <sys/xattr.h>
#endif

namespace tarnwick::posix {

namespace {

#if defined(__linux__)
// An attribute that the new file cannot take as the old one has it: a
// file system or a privilege short of it. Rather than replace the file
// without it (an ACL entry lost can widen who may read it), the target is
// written in place.
bool attribute_cannot_be_kept(int error)
{
    return error == EPERM || error == EACCES || error == ENOTSUP || error == EOPNOTSUPP || error == EINVAL ||
           error == E2BIG || error == ERANGE;
}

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

}  // namespace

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

}  // namespace tarnwick::posix
