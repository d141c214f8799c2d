// SPDX-License-Identifier: MIT
// Makes COUNT Veldorant calls that replace one report in DIRECTORY, its
// standard output to wherever it is sent: bench/run counts the
// instructions of the calls (callgrind, which the machine's load does not
// move), a figure of the library's own work beside the system calls.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tarnwick/veldorant.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: tarnwick_veldorant_calls COUNT DIRECTORY\n", stderr);
        return 2;
    }
    const int count = std::atoi(argv[1]);
    const std::string path = std::string(argv[2]) + "/Visible Light.txt";
    // The path is ASCII: each byte is its UTF-16 unit.
    const std::u16string wide(path.begin(), path.end());
    for (int i = 0; i < count; ++i) {
        Veldorant(u"Visible Light", wide.c_str());
    }
    return 0;
}
