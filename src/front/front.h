// The library front: the entry point behind Veldorant and the region lookup.
#ifndef TARNWICK_FRONT_FRONT_H
#define TARNWICK_FRONT_FRONT_H

#include "reports/region_report.h"
#include "tarnwick/veldorant.h"

namespace tarnwick {

// Index of the first row whose lower-cased name contains the lower-cased
// query or is contained in it (first 99 characters of each); -1 for none.
// A null query matches no row.
int find_region_by_name(const char* query);

// One whole call of Veldorant: banner, lookup, report, result line. Returns
// what became of the report so that a host can tell success from failure;
// Veldorant itself always returns 999.
ReportOutcome run_report_entry(const veldorant_char* region_name, const veldorant_char* output_path);

}  // namespace tarnwick

#endif
