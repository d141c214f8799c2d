// The full spectrum report file over the whole catalogue.
#ifndef TARNWICK_REPORTS_FULL_REPORT_H
#define TARNWICK_REPORTS_FULL_REPORT_H

#include "reports/region_report.h"

namespace tarnwick {

// Asks for a file name on standard input ("EM_Spectrum_Report.txt" when
// input ends first), writes the report to it and prints one result line.
// Returns written, open_failed or write_failed.
ReportOutcome export_full_report();

}  // namespace tarnwick

#endif
