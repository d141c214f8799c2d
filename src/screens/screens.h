// The console guide's screens on the process's standard streams: each reads
// standard input and writes standard output, as the guide's own forms do.
// The same screens on any streams are declared in tarnwick/console.h.
#ifndef TARNWICK_SCREENS_SCREENS_H
#define TARNWICK_SCREENS_SCREENS_H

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

}  // namespace tarnwick

#endif
