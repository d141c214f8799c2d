// The console guide's screens. Each runs once over the catalogue, reading
// standard input and writing standard output, and returns to its caller.
#ifndef TARNWICK_SCREENS_SCREENS_H
#define TARNWICK_SCREENS_SCREENS_H

namespace tarnwick {

void print_usage(const char* program_name);

// The ten-row summary table.
void display_overview();

// The page of em_regions[index], or "Invalid region index." outside 0..9.
void display_region_details(int index);
// The ten pages in table order, each followed by an empty line.
void display_all_regions();

// One conversion between frequency, wavelength and photon energy.
void unit_converter_menu();

// Every region whose stored range holds the value typed in.
void search_by_wavelength();
void search_by_frequency();

// Two regions chosen by number, side by side.
void compare_regions();

}  // namespace tarnwick

#endif
