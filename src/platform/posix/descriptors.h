// SPDX-License-Identifier: MIT
// The descriptors of a report's output on POSIX systems: closing them
// without losing a failure's errno, keeping them off the standard
// descriptors, looking at what they reach, and writing the report to them.
#ifndef TARNWICK_PLATFORM_POSIX_DESCRIPTORS_H
#define TARNWICK_PLATFORM_POSIX_DESCRIPTORS_H

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/report_output.h"

namespace tarnwick::posix {

// The file found at the target, opened as "w" opens it, without truncating
// it, and without following a link in the last step or waiting for a FIFO's
// reader.
constexpr int look_flags = O_WRONLY | O_NONBLOCK | O_CLOEXEC;

// Cleaning up after a failure leaves the failure's errno for the caller.
void close_keeping_errno(int fd);
void close_directory(int directory);

// fd itself when it is above 0-2; else a duplicate above them (a regular
// file emptied again), or -1 with errno.
int above_standard_descriptors(int fd);

bool same_file(const struct stat& a, const struct stat& b);

// Whether target is the file that one of the descriptors 0-2 writes to.
bool is_standard_stream(const struct stat& target);

// The status of the file found at the target, and whether it is the root
// of a mount (a file bind-mounted there), which no rename can replace.
bool look_at(int fd, struct stat& status, bool& mount_root);

// fd becomes the output's descriptor, which the report is written to.
void take_descriptor(ReportOutput& output, int fd);

// A file opened with look_flags becomes the report's, as "w" would have
// left it: emptied, and blocking again.
bool write_in_place(ReportOutput& output, int fd, const struct stat& status);

// As "w" opens the name in directory, creating it (through a dangling link
// too), except that a FIFO without a reader is refused instead of waited on.
bool create_in_place(ReportOutput& output, int directory, const char* name);

}  // namespace tarnwick::posix

#endif
