// The file a report is written to. Where it can, the report goes to a new
// temporary file beside the target, which replaces the target only once
// every byte is written and the file is closed: a report that fails leaves
// the previous file as it was, and two writers at once leave one whole
// report, never a mix. Where a replacement would change what the path is
// (a device, a FIFO, a file with other hard links, a directory that takes
// no new file), the target itself is written, as a plain open would.
#ifndef TARNWICK_PLATFORM_REPORT_OUTPUT_H
#define TARNWICK_PLATFORM_REPORT_OUTPUT_H

#include <cstddef>
#include <cstdio>
#include <memory>

namespace tarnwick {

// How the stream writes a line end: text as "w" does (CR LF on Windows),
// binary as "wb" does (the bytes as they are). POSIX makes no difference.
enum class OutputMode { text, binary };

struct ReportOutput {
    // The stream the report is written through; null until
    // open_report_output succeeded.
    std::FILE* file = nullptr;
    // Set when the report goes to a temporary file: its name, and the path
    // it is renamed to at the end (the caller's path, or the target of the
    // symbolic link it names, held in resolved_target).
    std::unique_ptr<char[]> temporary_path;
    const char* final_path = nullptr;
    struct FreeMemory {
        void operator()(char* memory) const;
    };
    std::unique_ptr<char, FreeMemory> resolved_target;
    // Large enough for the longest report, so that it reaches the file in
    // one write, and needs no allocation of the stream's own.
    static constexpr std::size_t buffer_size = 16384;
    char buffer[buffer_size];

    ReportOutput() = default;
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;
    // An output neither finished nor given up is given up.
    ~ReportOutput();
};

// Opens the output for path, which must stay valid until the output is
// finished. False when it cannot be created: nothing was
// written, no file was created or changed, and errno says why.
bool open_report_output(ReportOutput& output, const char* path, OutputMode mode = OutputMode::text);

// Closes the output and, for a temporary file, puts it in the target's
// place. False when a write, the close or the replacement failed; the
// temporary file is then removed, the target left as it was, and errno
// says why: for a write that failed before this call, the errno it left,
// so nothing may come between the last write and this call.
bool finish_report_output(ReportOutput& output);

}  // namespace tarnwick

#endif
