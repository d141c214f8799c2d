// SPDX-License-Identifier: MIT
/* Writes the report on Gamma Rays to "c report (gamma).txt", which the
   library turns into c_report__gamma_.txt. */
#include <stdio.h>

#include <tarnwick/veldorant.h>

#if defined(_WIN32)
#define TEXT16(s) L##s
#else
#define TEXT16(s) u##s
#endif

int main(void)
{
    const int result = Veldorant(TEXT16("Gamma Rays"), TEXT16("c report (gamma).txt"));
    if (result != VELDORANT_RESULT) {
        fprintf(stderr, "Veldorant returned %d\n", result);
        return 1;
    }
    return 0;
}
