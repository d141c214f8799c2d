// SPDX-License-Identifier: MIT
// A file written whole through the report output (platform/report_output.h):
// created or replaced, handed to a writer, then finished, so that the
// previous file stays as it was unless every byte reached the new one.
#ifndef TARNWICK_PLATFORM_WHOLE_FILE_H
#define TARNWICK_PLATFORM_WHOLE_FILE_H

#include <string_view>

#include "platform/report_output.h"
#include "text/text_buffer.h"

namespace tarnwick {

enum class WholeFile {
    written,
    not_created,  // nothing written, nothing changed; errno says why
    not_written,  // a write, the close or the replacement failed; errno says why
};

// write(text) puts the whole contents in the TextBuffer, which gathers
// them in the output's own buffer: a file of up to
// ReportOutput::buffer_size bytes reaches the file in one write, a longer
// one in as few as the buffer allows.
template <typename Writer>
WholeFile write_whole_file(const char* path, Writer&& write, OutputMode mode = OutputMode::text)
{
    ReportOutput output;
    if (!open_report_output(output, path, mode)) {
        return WholeFile::not_created;
    }
    {
        const auto to_output = [](void* context, const char* bytes, std::size_t count) {
            write_report_output(*static_cast<ReportOutput*>(context), bytes, count);
        };
        TextBuffer text(output.buffer, ReportOutput::buffer_size, to_output, &output);
        write(text);
    }
    return finish_report_output(output) ? WholeFile::written : WholeFile::not_written;
}

}  // namespace tarnwick

#endif
