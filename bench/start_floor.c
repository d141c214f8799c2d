// SPDX-License-Identifier: MIT
/*
 * The least a process can do to give the host's result for the start-up
 * figures: the bytes of `tarnwick --version` (the start with next to no
 * work), `--value 500nm`, `--catalogue --json` and `--chart` written to
 * standard output with one write, and those of
 * `--chart --svg PATH` written to PATH as the host writes a new file (an
 * unnamed file in the directory, one write, linked under its name). Linked
 * statically, so that nothing starts faster.
 *   start_floor version|value|catalogue-json|chart|svg PATH
 */
#define _GNU_SOURCE

#include <fcntl.h>
#include <stddef.h>
#include <string.h>
#include <unistd.h>

extern const unsigned char start_version[];
extern const size_t start_version_size;
extern const unsigned char start_value[];
extern const size_t start_value_size;
extern const unsigned char start_catalogue_json[];
extern const size_t start_catalogue_json_size;
extern const unsigned char start_chart[];
extern const size_t start_chart_size;
extern const unsigned char start_svg[];
extern const size_t start_svg_size;

static int write_all(int fd, const unsigned char* bytes, size_t size)
{
    return write(fd, bytes, size) == (ssize_t)size ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "svg") == 0) {
        const int fd = open(".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
        if (fd < 0 || write_all(fd, start_svg, start_svg_size) != 0 ||
            linkat(fd, "", AT_FDCWD, argv[2], AT_EMPTY_PATH) != 0) {
            return 1;
        }
        return close(fd) == 0 ? 0 : 1;
    }
    if (argc != 2) {
        return 2;
    }
    if (strcmp(argv[1], "version") == 0) {
        return write_all(STDOUT_FILENO, start_version, start_version_size);
    }
    if (strcmp(argv[1], "value") == 0) {
        return write_all(STDOUT_FILENO, start_value, start_value_size);
    }
    if (strcmp(argv[1], "catalogue-json") == 0) {
        return write_all(STDOUT_FILENO, start_catalogue_json, start_catalogue_json_size);
    }
    if (strcmp(argv[1], "chart") == 0) {
        return write_all(STDOUT_FILENO, start_chart, start_chart_size);
    }
    return 2;
}
