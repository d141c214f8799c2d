// SPDX-License-Identifier: MIT
/*
 * The least a process can do to give the host's result: write the report on
 * Visible Light to Visible_Light.txt with one write and print the host's
 * twelve lines with another. Linked statically, so that nothing starts faster.
 */
#define _POSIX_C_SOURCE 200809L

#include <fcntl.h>
#include <stddef.h>
#include <unistd.h>

extern const unsigned char floor_report[];
extern const size_t floor_report_size;
extern const unsigned char floor_console[];
extern const size_t floor_console_size;

int main(void)
{
    const int fd = open("Visible_Light.txt", O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        return 1;
    }
    const ssize_t written = write(fd, floor_report, floor_report_size);
    if (close(fd) != 0 || written != (ssize_t)floor_report_size) {
        return 1;
    }
    return write(STDOUT_FILENO, floor_console, floor_console_size) == (ssize_t)floor_console_size ? 0 : 1;
}
