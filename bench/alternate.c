// SPDX-License-Identifier: MIT
/*
 * Two programs timed as whole processes in alternation, so that a change in
 * the machine's load falls on both alike: run i of the first, run i of the
 * second, and so on, each from its spawn to its exit, with a file removed
 * before each run (the file the runs write, so that each writes a new one).
 * Standard output of the runs goes to /dev/null. Prints the median and the quartiles of each, the ratio of the medians and
 * the median of the ratios of the pairs (second to first).
 *   alternate RUNS FILE FIRST... -- SECOND...
 */
#define _GNU_SOURCE

#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static double now_seconds(void)
{
    struct timespec at;
    clock_gettime(CLOCK_MONOTONIC, &at);
    return (double)at.tv_sec + (double)at.tv_nsec * 1e-9;
}

// Seconds from the spawn to the exit, standard output going to
// /dev/null; negative when the run failed.
static double timed_run(char** command, const char* file, const posix_spawn_file_actions_t* actions)
{
    unlink(file);
    const double start = now_seconds();
    pid_t child;
    if (posix_spawn(&child, command[0], actions, NULL, command, environ) != 0) {
        return -1.0;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return -1.0;
    }
    const double end = now_seconds();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? end - start : -1.0;
}

static int ascending(const void* a, const void* b)
{
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    return (x > y) - (x < y);
}

// The value a fraction of the way through sorted values.
static double quantile(const double* sorted, int count, double fraction)
{
    return sorted[(int)(fraction * (count - 1) + 0.5)];
}

// Sorts the times and prints their median and quartiles; returns the median.
static double summary(const char* name, double* times, int count)
{
    qsort(times, (size_t)count, sizeof *times, ascending);
    const double median = quantile(times, count, 0.5);
    printf("%s: median %.4f ms, quartiles %.4f to %.4f ms\n", name, median * 1e3, quantile(times, count, 0.25) * 1e3,
           quantile(times, count, 0.75) * 1e3);
    return median;
}

int main(int argc, char** argv)
{
    int split = 3;
    while (split < argc && strcmp(argv[split], "--") != 0) {
        ++split;
    }
    if (argc < 6 || split == 3 || split + 1 >= argc) {
        fprintf(stderr, "usage: alternate RUNS FILE FIRST... -- SECOND...\n");
        return 2;
    }
    const int runs = atoi(argv[1]);
    const char* file = argv[2];
    argv[split] = NULL;
    char** first = argv + 3;
    char** second = argv + split + 1;
    if (runs < 1) {
        fprintf(stderr, "alternate: RUNS must be a positive number\n");
        return 2;
    }
    double* times = malloc(sizeof(double) * 3 * (size_t)runs);
    if (times == NULL) {
        return 1;
    }
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0 ||
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) != 0) {
        return 1;
    }
    double* first_times = times;
    double* second_times = times + runs;
    double* ratios = times + 2 * runs;
    for (int run = 0; run < runs; ++run) {
        first_times[run] = timed_run(first, file, &actions);
        second_times[run] = timed_run(second, file, &actions);
        if (first_times[run] < 0 || second_times[run] < 0) {
            fprintf(stderr, "alternate: run %d failed\n", run + 1);
            return 1;
        }
        ratios[run] = second_times[run] / first_times[run];
    }
    unlink(file);
    posix_spawn_file_actions_destroy(&actions);
    const double first_median = summary(first[0], first_times, runs);
    const double second_median = summary(second[0], second_times, runs);
    qsort(ratios, (size_t)runs, sizeof *ratios, ascending);
    printf("ratio of the medians %.3f; of the pairs, second to first: median %.3f, quartiles %.3f to %.3f\n",
           second_median / first_median, quantile(ratios, runs, 0.5), quantile(ratios, runs, 0.25),
           quantile(ratios, runs, 0.75));
    free(times);
    return 0;
}
