// The detailed report file on one region.
#ifndef TARNWICK_REPORTS_REGION_REPORT_H
#define TARNWICK_REPORTS_REGION_REPORT_H

namespace tarnwick {

enum class ReportOutcome {
    written,
    invalid_index,
    open_failed,
    write_failed,
};

// Replaces every blank and parenthesis of path with an underscore, in place.
void rewrite_report_path(char* path);

// Writes the report on em_regions[index] to path (rewritten in place first)
// and prints exactly one result line. An index outside 0..9 leaves path
// untouched; a null path is taken as an empty one.
ReportOutcome write_region_report(char* path, int index);

}  // namespace tarnwick

#endif
