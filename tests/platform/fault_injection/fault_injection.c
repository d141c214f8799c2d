/*
 * Makes one fallible call of the C library fail: the Nth open, stream write,
 * flush, close, rename, permission change, descriptor status or control or
 * memory allocation after the count starts. Loaded before the C library (linked
 * into a test, or through LD_PRELOAD), it counts every such call while
 * armed, so that a first run with nothing failing tells how many there are.
 *
 * Stream calls on standard input, output and error and descriptors 0-2 are
 * neither counted nor failed: their faults are the console's, not a file's.
 *
 * In a test the count is armed and read with fault_injection_start() and
 * fault_injection_stop(). In another program (LD_PRELOAD) the environment
 * sets it up: TARNWICK_FAULT_AT=N fails the Nth call (0 fails none), the
 * count runs from the program's first lstat (the report writer's look at
 * its target) to its exit, and then the figures go to the file
 * TARNWICK_FAULT_REPORT.
 */
#define _GNU_SOURCE
#include "fault_injection.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* memory, size_t size);
extern void __libc_free(void* memory);

static int (*real_open)(const char*, int, ...);
static int (*real_open64)(const char*, int, ...);
static int (*real_openat)(int, const char*, int, ...);
static int (*real_openat64)(int, const char*, int, ...);
static int (*real_close)(int);
static int (*real_rename)(const char*, const char*);
static int (*real_fchmod)(int, mode_t);
static int (*real_fstat)(int, struct stat*);
static int (*real_fstat64)(int, struct stat64*);
static int (*real_fcntl)(int, int, ...);
static int (*real_lstat)(const char*, struct stat*);
static FILE* (*real_fdopen)(int, const char*);
static FILE* (*real_fopen)(const char*, const char*);
static int (*real_fputs)(const char*, FILE*);
static int (*real_fputc)(int, FILE*);
static int (*real_putc)(int, FILE*);
static size_t (*real_fwrite)(const void*, size_t, size_t, FILE*);
static int (*real_vfprintf)(FILE*, const char*, va_list);
static int (*real_fflush)(FILE*);
static int (*real_fclose)(FILE*);

static atomic_int armed;
static atomic_int arm_at_lstat;
static long fail_at;
static struct fault_injection_counts counts;
static atomic_flag lock = ATOMIC_FLAG_INIT;

/* The allocations made while armed and not yet freed. */
#define TRACKED 4096
static void* live[TRACKED];
static int tracked_count;

static void take_lock(void)
{
    while (atomic_flag_test_and_set_explicit(&lock, memory_order_acquire)) {
    }
}

static void release_lock(void) { atomic_flag_clear_explicit(&lock, memory_order_release); }

__attribute__((constructor)) static void resolve_real_functions(void)
{
/* POSIX gives a function's address as an object pointer. */
#define RESOLVE(name)                                        \
    do {                                                     \
        void* address = dlsym(RTLD_NEXT, #name);             \
        memcpy(&real_##name, &address, sizeof address);      \
    } while (0)
    RESOLVE(open);
    RESOLVE(open64);
    RESOLVE(openat);
    RESOLVE(openat64);
    RESOLVE(close);
    RESOLVE(rename);
    RESOLVE(fchmod);
    RESOLVE(fstat);
    RESOLVE(fstat64);
    RESOLVE(fcntl);
    RESOLVE(lstat);
    RESOLVE(fdopen);
    RESOLVE(fopen);
    RESOLVE(fputs);
    RESOLVE(fputc);
    RESOLVE(putc);
    RESOLVE(fwrite);
    RESOLVE(vfprintf);
    RESOLVE(fflush);
    RESOLVE(fclose);
#undef RESOLVE
    const char* at = getenv("TARNWICK_FAULT_AT");
    if (at != NULL) {
        fail_at = strtol(at, NULL, 10);
        atomic_store(&arm_at_lstat, 1);
    }
}

/* True when this call is the one to fail; counts it while armed. */
static int fails(const char* kind)
{
    if (!atomic_load(&armed)) {
        return 0;
    }
    take_lock();
    const long number = ++counts.calls;
    const int fail = number == fail_at;
    if (fail) {
        counts.failed = 1;
        snprintf(counts.failed_kind, sizeof counts.failed_kind, "%s", kind);
    }
    release_lock();
    return fail;
}

static int is_console(FILE* stream) { return stream == stdin || stream == stdout || stream == stderr; }

static void add_bytes(long bytes)
{
    if (atomic_load(&armed) && bytes > 0) {
        take_lock();
        counts.bytes_written += bytes;
        release_lock();
    }
}

static void track(void* memory)
{
    if (memory == NULL || !atomic_load(&armed)) {
        return;
    }
    take_lock();
    for (int i = 0; i < TRACKED; ++i) {
        if (live[i] == NULL) {
            live[i] = memory;
            ++tracked_count;
            break;
        }
    }
    release_lock();
}

static void untrack(void* memory)
{
    if (memory == NULL) {
        return;
    }
    take_lock();
    for (int i = 0; tracked_count > 0 && i < TRACKED; ++i) {
        if (live[i] == memory) {
            live[i] = NULL;
            --tracked_count;
            break;
        }
    }
    release_lock();
}

void fault_injection_start(long fail_at_call)
{
    take_lock();
    memset(&counts, 0, sizeof counts);
    memset(live, 0, sizeof live);
    tracked_count = 0;
    fail_at = fail_at_call;
    release_lock();
    atomic_store(&armed, 1);
}

struct fault_injection_counts fault_injection_stop(void)
{
    atomic_store(&armed, 0);
    take_lock();
    counts.live_allocations = 0;
    for (int i = 0; i < TRACKED; ++i) {
        counts.live_allocations += live[i] != NULL;
    }
    const struct fault_injection_counts result = counts;
    release_lock();
    return result;
}

/* The count ends when the program does: what runs at exit (coverage
 * counters saved, for one) is not the program's work. Handlers registered
 * later run first, so this one runs before those registered at start-up. */
static struct fault_injection_counts counts_at_exit;

static void stop_at_exit(void) { counts_at_exit = fault_injection_stop(); }

__attribute__((destructor)) static void report_at_exit(void)
{
    const char* path = getenv("TARNWICK_FAULT_REPORT");
    if (atomic_load(&arm_at_lstat) != 2 || path == NULL) {
        return;
    }
    const struct fault_injection_counts result = counts_at_exit;
    FILE* out = real_fopen(path, "w");
    if (out != NULL) {
        fprintf(out, "%ld %d %ld %ld %ld %s\n", result.calls, result.failed, result.live_allocations,
                result.bytes_written, result.opens_without_close_on_exec,
                result.failed_kind[0] != '\0' ? result.failed_kind : "-");
        real_fclose(out);
    }
}

void* malloc(size_t size)
{
    if (fails("malloc")) {
        errno = ENOMEM;
        return NULL;
    }
    void* memory = __libc_malloc(size);
    track(memory);
    return memory;
}

void* calloc(size_t count, size_t size)
{
    if (fails("calloc")) {
        errno = ENOMEM;
        return NULL;
    }
    void* memory = __libc_calloc(count, size);
    track(memory);
    return memory;
}

void* realloc(void* memory, size_t size)
{
    if (fails("realloc")) {
        errno = ENOMEM;
        return NULL;
    }
    void* moved = __libc_realloc(memory, size);
    if (moved != NULL) {
        untrack(memory);
        track(moved);
    }
    return moved;
}

void free(void* memory)
{
    untrack(memory);
    __libc_free(memory);
}

static void note_open(int flags)
{
    if (atomic_load(&armed) && (flags & O_ACCMODE) != O_RDONLY && (flags & O_CLOEXEC) == 0) {
        take_lock();
        ++counts.opens_without_close_on_exec;
        release_lock();
    }
}

#define OPEN_WRAPPER(name, ...)                                                                       \
    {                                                                                                 \
        mode_t mode = 0;                                                                              \
        if (flags & (O_CREAT | O_TMPFILE)) {                                                          \
            va_list arguments;                                                                        \
            va_start(arguments, flags);                                                               \
            mode = va_arg(arguments, mode_t);                                                         \
            va_end(arguments);                                                                        \
        }                                                                                             \
        if (fails(#name)) {                                                                           \
            errno = EIO;                                                                              \
            return -1;                                                                                \
        }                                                                                             \
        note_open(flags);                                                                             \
        return real_##name(__VA_ARGS__, flags, mode);                                                 \
    }

int open(const char* path, int flags, ...) OPEN_WRAPPER(open, path)
int open64(const char* path, int flags, ...) OPEN_WRAPPER(open64, path)
int openat(int dir, const char* path, int flags, ...) OPEN_WRAPPER(openat, dir, path)
int openat64(int dir, const char* path, int flags, ...) OPEN_WRAPPER(openat64, dir, path)

int lstat(const char* path, struct stat* status)
{
    if (atomic_exchange(&arm_at_lstat, 2) == 1) {
        atexit(stop_at_exit);
        fault_injection_start(fail_at);
    }
    return real_lstat(path, status);
}

int close(int fd)
{
    if (fd > 2 && fails("close")) {
        real_close(fd);
        errno = EIO;
        return -1;
    }
    return real_close(fd);
}

int rename(const char* from, const char* to)
{
    if (fails("rename")) {
        errno = EIO;
        return -1;
    }
    return real_rename(from, to);
}

int fchmod(int fd, mode_t mode)
{
    if (fd > 2 && fails("fchmod")) {
        errno = EIO;
        return -1;
    }
    return real_fchmod(fd, mode);
}

int fstat(int fd, struct stat* status)
{
    if (fd > 2 && fails("fstat")) {
        errno = EIO;
        return -1;
    }
    return real_fstat(fd, status);
}

int fstat64(int fd, struct stat64* status)
{
    if (fd > 2 && fails("fstat64")) {
        errno = EIO;
        return -1;
    }
    return real_fstat64(fd, status);
}

int fcntl(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (fd > 2 && fails("fcntl")) {
        errno = EIO;
        return -1;
    }
    return real_fcntl(fd, command, argument);
}

FILE* fdopen(int fd, const char* mode)
{
    if (fd > 2 && fails("fdopen")) {
        errno = EIO;
        return NULL;
    }
    return real_fdopen(fd, mode);
}

/* A stream write that fails leaves the stream's error indicator set, as a
 * failed write of the C library does. */
static int stream_fails(FILE* stream, const char* kind)
{
    if (is_console(stream) || !fails(kind)) {
        return 0;
    }
    stream->_flags |= _IO_ERR_SEEN;
    errno = EIO;
    return 1;
}

int fputs(const char* text, FILE* stream)
{
    if (stream_fails(stream, "fputs")) {
        return EOF;
    }
    const int result = real_fputs(text, stream);
    if (result >= 0 && !is_console(stream)) {
        add_bytes((long)strlen(text));
    }
    return result;
}

int fputc(int c, FILE* stream)
{
    if (stream_fails(stream, "fputc")) {
        return EOF;
    }
    const int result = real_fputc(c, stream);
    if (result != EOF && !is_console(stream)) {
        add_bytes(1);
    }
    return result;
}

int putc(int c, FILE* stream)
{
    if (stream_fails(stream, "putc")) {
        return EOF;
    }
    const int result = real_putc(c, stream);
    if (result != EOF && !is_console(stream)) {
        add_bytes(1);
    }
    return result;
}

size_t fwrite(const void* data, size_t size, size_t count, FILE* stream)
{
    if (stream_fails(stream, "fwrite")) {
        return 0;
    }
    const size_t written = real_fwrite(data, size, count, stream);
    if (!is_console(stream)) {
        add_bytes((long)(written * size));
    }
    return written;
}

int vfprintf(FILE* stream, const char* format, va_list arguments)
{
    if (stream_fails(stream, "fprintf")) {
        return -1;
    }
    const int result = real_vfprintf(stream, format, arguments);
    if (!is_console(stream)) {
        add_bytes(result);
    }
    return result;
}

int fprintf(FILE* stream, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = vfprintf(stream, format, arguments);
    va_end(arguments);
    return result;
}

int __fprintf_chk(FILE* stream, int flag, const char* format, ...)
{
    (void)flag;
    va_list arguments;
    va_start(arguments, format);
    const int result = vfprintf(stream, format, arguments);
    va_end(arguments);
    return result;
}

int fflush(FILE* stream)
{
    if (stream != NULL && stream_fails(stream, "fflush")) {
        return EOF;
    }
    return real_fflush(stream);
}

/* The close's flush fails: the stream is released all the same. */
int fclose(FILE* stream)
{
    if (!is_console(stream) && fails("fclose")) {
        real_fclose(stream);
        errno = EIO;
        return EOF;
    }
    return real_fclose(stream);
}
