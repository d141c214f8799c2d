// SPDX-License-Identifier: MIT
/* The count of fallible calls kept by the fault-injection library. */
#ifndef TARNWICK_TESTS_FAULT_INJECTION_H
#define TARNWICK_TESTS_FAULT_INJECTION_H

#ifdef __cplusplus
extern "C" {
#endif

struct fault_injection_counts {
    long calls;                        /* fallible calls while armed */
    int failed;                        /* whether the call to fail was reached */
    char failed_kind[16];              /* which function it was */
    long live_allocations;             /* made while armed and not freed */
    long bytes_written;                /* through writes to files */
    long writes;                       /* write() calls to files that wrote bytes */
    long opens_without_close_on_exec;  /* opens for writing a child would inherit */
};

/* Counts from zero; fails call number fail_at_call (0: none). */
void fault_injection_start(long fail_at_call);

/* From the next start on: runs hook (with the count paused) just before
 * call number at_call, which then goes ahead; 0 or a null hook: none. */
void fault_injection_hook(long at_call, void (*hook)(void));

/* From the next start on: every call of that kind ("fsetxattr", ...)
 * fails with error, counted or not; a null kind: none. */
void fault_injection_fail_kind(const char* kind, int error);
struct fault_injection_counts fault_injection_stop(void);

/* At once: every open with O_TMPFILE fails with EOPNOTSUPP (nonzero) as on
 * a file system without unnamed files, or goes ahead (0). */
void fault_injection_refuse_unnamed_files(int refuse);

/* At once: every write() to a file (not 0-2) is first interrupted (EINTR,
 * not counted) and then writes at most limit bytes (nonzero), or goes
 * ahead (0). */
void fault_injection_interrupt_writes(long limit);

#ifdef __cplusplus
}
#endif

#endif
