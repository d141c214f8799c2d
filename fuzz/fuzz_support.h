// SPDX-License-Identifier: MIT
// What the fuzz targets share: a private working directory, standard input
// fed from the data, and the expected report texts.
#ifndef TARNWICK_FUZZ_SUPPORT_H
#define TARNWICK_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarnwick::fuzz {

// An empty directory of this process's own under the system's temporary
// directory, made the working directory on first use. Standard output goes
// to /dev/null from then on.
const std::string& work_dir();

// Feeds size bytes of data to standard input, from its start.
void feed_stdin(const std::uint8_t* data, std::size_t size);

// Names of the files in the working directory.
std::size_t count_files();
// Removes every file in the working directory.
void clear_work_dir();

// The expected text of the detailed report on region index (0..9).
const std::string& expected_region_report(int index);

}  // namespace tarnwick::fuzz

#endif
