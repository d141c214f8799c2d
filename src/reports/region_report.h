// SPDX-License-Identifier: MIT
// The detailed report file on one region.
#ifndef TARNWICK_REPORTS_REGION_REPORT_H
#define TARNWICK_REPORTS_REGION_REPORT_H

#include "tarnwick/reports.h"
#include "text/text_buffer.h"

namespace tarnwick {

// Replaces every blank and parenthesis of path with an underscore, in place.
void rewrite_report_path(char* path);

// Writes the report on em_regions[index] to path (rewritten in place first)
// and prints exactly one result line on standard output. An index outside
// 0..9 leaves path untouched; a null path is taken as an empty one.
ReportOutcome write_region_report(char* path, int index);

// Puts the text of the report on em_regions[index] (a valid index) in out.
void write_region_report_text(TextBuffer& out, int index);

// Writes the report on em_regions[index] (a valid index) to the narrow path
// as it stands, printing nothing.
ReportOutcome write_region_report_file(int index, const char* path);

}  // namespace tarnwick

#endif
