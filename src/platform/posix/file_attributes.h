// SPDX-License-Identifier: MIT
// What a replacement takes over from the file it replaces on POSIX
// systems: the owner, the permission bits, and on Linux the ACL and the
// other extended attributes.
#ifndef TARNWICK_PLATFORM_POSIX_FILE_ATTRIBUTES_H
#define TARNWICK_PLATFORM_POSIX_FILE_ATTRIBUTES_H

#include <sys/stat.h>

namespace tarnwick::posix {

// How far a replacement got: its temporary file is open (with everything
// the previous file had), the target is to be written in place instead,
// or the output failed.
enum class Replacement { opened, in_place, failed };

// The new file fd takes the previous file's owner, bits, ACL and
// attributes, all as seen through the descriptor `existing` of that file.
// in_place where the new file cannot get them all.
Replacement take_over(int existing, const struct stat& previous, int fd);

}  // namespace tarnwick::posix

#endif
