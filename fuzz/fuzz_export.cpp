// SPDX-License-Identifier: MIT
// The full report export with any standard input. The file name it reads
// lands in the target's own working directory: an input whose name token
// holds a "/" is not run.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "standard_streams.h"

namespace {

// The token that the export's "%255s" read takes: white space skipped, then
// at most 255 other bytes.
bool name_token_has_slash(const std::uint8_t* data, std::size_t size)
{
    std::size_t i = 0;
    while (i < size && std::isspace(data[i])) {
        ++i;
    }
    for (std::size_t taken = 0; i < size && taken < 255 && !std::isspace(data[i]); ++i, ++taken) {
        if (data[i] == '/') {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (name_token_has_slash(data, size)) {
        return -1;
    }
    tarnwick::fuzz::feed_stdin(data, size);
    const tarnwick::ReportOutcome outcome = tarnwick::export_full_report();
    const std::size_t files = tarnwick::fuzz::count_files();
    if (files > 1 || (outcome.kind == tarnwick::ReportOutcome::written) != (files == 1)) {
        std::abort();
    }
    tarnwick::fuzz::clear_work_dir();
    return 0;
}
