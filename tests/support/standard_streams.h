// SPDX-License-Identifier: MIT
// The console guide's screens and the full report's export on the process's
// standard streams, as the guide's own forms run them: each reads standard
// input and writes standard output. For the tests, fuzz targets and
// benchmarks; the library's own are those of tarnwick/console.h, on any
// streams.
#ifndef TARNWICK_TESTS_STANDARD_STREAMS_H
#define TARNWICK_TESTS_STANDARD_STREAMS_H

#include "tarnwick/console.h"

namespace tarnwick {

void print_usage(const char* program_name);
void display_overview();
void display_region_details(int index);
void display_all_regions();
void unit_converter_menu();
void search_by_wavelength();
void search_by_frequency();
void compare_regions();
ReportOutcome export_full_report();

}  // namespace tarnwick

#endif
