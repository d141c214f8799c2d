// SPDX-License-Identifier: MIT
// A file written whole through the report output (platform/report_output.h):
// created or replaced, handed to a writer, then finished, so that the
// previous file stays as it was unless every byte reached the new one.
#ifndef TARNWICK_PLATFORM_WHOLE_FILE_H
#define TARNWICK_PLATFORM_WHOLE_FILE_H

#include <cstdio>

#include "platform/report_output.h"

namespace tarnwick {

enum class WholeFile {
    written,
    not_created,  // nothing written, nothing changed; errno says why
    not_written,  // a write, the close or the replacement failed; errno says why
};

// write(stream) writes the whole contents to the stream and returns; what
// it left in the stream's error indicator is a failure of the file.
template <typename Writer>
WholeFile write_whole_file(const char* path, Writer&& write, OutputMode mode = OutputMode::text)
{
    ReportOutput output;
    if (!open_report_output(output, path, mode)) {
        return WholeFile::not_created;
    }
    write(output.file);
    return finish_report_output(output) ? WholeFile::written : WholeFile::not_written;
}

}  // namespace tarnwick

#endif
