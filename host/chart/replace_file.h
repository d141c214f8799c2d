// Writing a file as a whole: readers of the path see the old contents or the
// new ones, never a part, and a failed write leaves the old file as it was.
#ifndef TARNWICK_HOST_CHART_REPLACE_FILE_H
#define TARNWICK_HOST_CHART_REPLACE_FILE_H

#include <string>

namespace tarnwick::host {

// Writes contents to a new file in the target's directory and renames it over
// the target only when every byte is written and the file closed. A target
// that exists and is not a regular file (a device, a pipe) is written in
// place; a symbolic link is followed. Returns the reason of a failure, or an
// empty string.
std::string replace_file(const std::string& path, const std::string& contents);

}  // namespace tarnwick::host

#endif
