// The full spectrum report file over the whole catalogue.
#ifndef TARNWICK_REPORTS_FULL_REPORT_H
#define TARNWICK_REPORTS_FULL_REPORT_H

#include "tarnwick/console.h"

namespace tarnwick {

// The export on the process's standard streams.
ReportOutcome export_full_report();

}  // namespace tarnwick

#endif
