// SPDX-License-Identifier: MIT
// Writes the report on Visible Light to Visible_Light.txt, from C++.
#include <cstdio>

#include <tarnwick/veldorant.h>

int main()
{
    const int result = Veldorant(u"Visible Light", u"Visible Light.txt");
    if (result != VELDORANT_RESULT) {
        std::fprintf(stderr, "Veldorant returned %d\n", result);
        return 1;
    }
    return 0;
}
