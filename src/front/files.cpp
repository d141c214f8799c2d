// The library's files written for a program, named by UTF-8 paths.
#include <cerrno>
#include <cstdio>
#include <string>

#include "catalogue/catalogue.h"
#include "platform/narrow.h"
#include "platform/report_output.h"
#include "reports/region_report.h"
#include "tarnwick/chart.h"
#include "tarnwick/text.h"
#include "tarnwick/reports.h"

namespace tarnwick {

namespace {

// The platform's narrow name of a UTF-8 path: the bytes themselves on
// POSIX; on Windows the ANSI code page's, as a report's path reaches the
// file functions. Null, with errno, when no memory could be had, or EINVAL
// for a path with a NUL inside, which would name another file.
const char* narrow_path_of(const std::string& path, [[maybe_unused]] NarrowCopy& copy)
{
    if (path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return nullptr;
    }
#if defined(_WIN32)
    make_narrow_copy(utf8_to_wide(path).c_str(), copy);
    if (copy.text == nullptr) {
        errno = ENOMEM;
    }
    return copy.text;
#else
    return path.c_str();
#endif
}

}  // namespace

ReportOutcome write_region_report_file(std::string_view region_name, const std::string& path)
{
    const std::optional<Region> region = find_region(region_name);
    if (!region) {
        return {ReportOutcome::no_such_region, 0};
    }
    NarrowCopy copy;
    const char* const narrow_path = narrow_path_of(path, copy);
    if (narrow_path == nullptr) {
        return {ReportOutcome::open_failed, errno};
    }
    return write_region_report_file(region->number - 1, narrow_path);
}

int write_chart_svg(const Chart& chart, const std::string& path)
{
    const std::string contents = render_chart_svg(chart);
    NarrowCopy copy;
    const char* const narrow_path = narrow_path_of(path, copy);
    if (narrow_path == nullptr) {
        return errno;
    }
    ReportOutput output;
    if (!open_report_output(output, narrow_path, OutputMode::binary)) {
        return errno != 0 ? errno : EIO;
    }
    std::fwrite(contents.data(), 1, contents.size(), output.file);
    if (!finish_report_output(output)) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace tarnwick
