// SPDX-License-Identifier: MIT
// The chart's SVG written to a file named by a UTF-8 path.
#include <cerrno>
#include <cstdio>
#include <string>

#include "chart/svg_document.h"
#include "platform/narrow.h"
#include "platform/whole_file.h"
#include "tarnwick/chart.h"

namespace tarnwick {

int write_chart_svg(const Chart& chart, const std::string& path)
{
    const SvgDocument contents = render_chart_svg_document(chart);
    NarrowCopy copy;
    const char* const narrow_path = narrow_path_of(path, copy);
    if (narrow_path == nullptr) {
        return errno;
    }
    const auto write_contents = [&contents](TextBuffer& file) { file.put(contents.text()); };
    if (write_whole_file(narrow_path, write_contents, OutputMode::binary) != WholeFile::written) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace tarnwick
