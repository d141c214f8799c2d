// SPDX-License-Identifier: MIT
#include "standard_streams.h"

#include <cstdio>

namespace tarnwick {

void print_usage(const char* program_name) { print_usage(stdout, program_name); }
void display_overview() { display_overview(stdout); }
void display_region_details(int index) { display_region_details(stdout, index); }
void display_all_regions() { display_all_regions(stdout); }
void unit_converter_menu() { unit_converter_menu(stdin, stdout); }
void search_by_wavelength() { search_by_wavelength(stdin, stdout); }
void search_by_frequency() { search_by_frequency(stdin, stdout); }
void compare_regions() { compare_regions(stdin, stdout); }
ReportOutcome export_full_report() { return export_full_report(stdin, stdout); }

}  // namespace tarnwick
