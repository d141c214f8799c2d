// SPDX-License-Identifier: MIT
// The chart's SVG in storage of its own, which nothing fills before the
// document is written into it: a string sized for the document would first
// set each of its bytes to zero. The file writer hands these bytes on as
// they are; render_chart_svg copies them into the string it returns.
#ifndef TARNWICK_CHART_SVG_DOCUMENT_H
#define TARNWICK_CHART_SVG_DOCUMENT_H

#include <cstddef>
#include <memory>
#include <string_view>

#include "tarnwick/chart.h"

namespace tarnwick {

struct SvgDocument {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;

    std::string_view text() const { return {bytes.get(), size}; }
};

SvgDocument render_chart_svg_document(const Chart& chart);

}  // namespace tarnwick

#endif
