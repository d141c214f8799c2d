// Closing a report file, with the outcome of everything written to it.
#ifndef TARNWICK_REPORTS_REPORT_FILE_H
#define TARNWICK_REPORTS_REPORT_FILE_H

#include <cstdio>

namespace tarnwick {

// Closes file; true when every write and the close succeeded. A full disk
// often shows only when the close flushes the buffer.
inline bool close_report_file(std::FILE* file)
{
    const bool write_failed = std::ferror(file) != 0;
    const bool close_failed = std::fclose(file) != 0;
    return !write_failed && !close_failed;
}

}  // namespace tarnwick

#endif
