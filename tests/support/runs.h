// SPDX-License-Identifier: MIT
// In-process runs of the tarnwick host and of Veldorant, with standard input
// fed from a string and the console captured, as a user at a terminal would
// see them.
#ifndef TARNWICK_TESTS_RUNS_H
#define TARNWICK_TESTS_RUNS_H

#include <string>
#include <string_view>
#include <vector>

#include "tarnwick/veldorant.h"

namespace tarnwick::testing {

struct HostRun {
    int status;
    std::string out;
    std::string err;
    std::string unread;     // standard input that the host did not consume
    std::string out_bytes;  // standard output as stored: "\r\n" line ends on Windows
};

// `arguments` as UTF-8, program name first.
HostRun run_host(const std::vector<std::string>& arguments, std::string_view input = {});

struct VeldorantRun {
    int result = 0;
    std::string out;
};

// One call; either argument may be null.
VeldorantRun run_veldorant(const veldorant_char* region_name, const veldorant_char* output_path);
// One call with ASCII arguments.
VeldorantRun run_veldorant(std::string_view region_name, std::string_view output_path);

}  // namespace tarnwick::testing

#endif
