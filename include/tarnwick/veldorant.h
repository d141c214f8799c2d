// SPDX-License-Identifier: MIT
/*
 * The library's one exported function, usable from C and C++.
 *
 * Veldorant prints the guide banner, resolves region_name against the
 * spectrum catalogue, writes the detailed report on that region to
 * output_path (blanks and parentheses in the path become underscores) and
 * prints one result line. It returns 999 on every path.
 */
#ifndef TARNWICK_VELDORANT_H
#define TARNWICK_VELDORANT_H

#if defined(_WIN32)
#include <wchar.h>
/* The platform's wide strings: UTF-16 wchar_t. */
typedef wchar_t veldorant_char;
#else
#if !defined(__cplusplus)
#include <uchar.h>
#endif
typedef char16_t veldorant_char;
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result of every call. */
#define VELDORANT_RESULT 999

int Veldorant(const veldorant_char* region_name, const veldorant_char* output_path);

#ifdef __cplusplus
}
#endif

#endif
