// The console guide's operations on streams that the caller chooses: the
// screens, the full report's export, the usage listing, and the entry
// point's whole run with what became of its report. Each runs once and
// returns; a screen reads numbers and names from `in` as scanf's "%d", "%lf"
// and "%255s" read them, in the "C" locale, and writes to `out`.
#ifndef TARNWICK_CONSOLE_H
#define TARNWICK_CONSOLE_H

#include <cstdio>
#include <string>
#include <string_view>

#include "tarnwick/veldorant.h"

namespace tarnwick {

// The usage listing, with the program's name in its lines.
void print_usage(std::FILE* out, const char* program_name);

// The ten-row summary table.
void display_overview(std::FILE* out);
// The page of the region of index 0..9, or "Invalid region index.".
void display_region_details(std::FILE* out, int index);
// The ten pages in table order, each followed by an empty line.
void display_all_regions(std::FILE* out);
// One conversion between frequency, wavelength and photon energy.
void unit_converter_menu(std::FILE* in, std::FILE* out);
// Every region whose stored range holds the value typed in.
void search_by_wavelength(std::FILE* in, std::FILE* out);
void search_by_frequency(std::FILE* in, std::FILE* out);
// Two regions chosen by number, side by side.
void compare_regions(std::FILE* in, std::FILE* out);

enum class ReportOutcome {
    written,
    invalid_index,
    open_failed,
    write_failed,
};

// Asks for a file name ("EM_Spectrum_Report.txt" when input ends first),
// writes the full report to it and prints one result line. On a failure to
// open or write, errno says why.
ReportOutcome export_full_report(std::FILE* in, std::FILE* out);

// One whole call of Veldorant on standard output: banner, lookup, report,
// result line; what became of the report, and on a failure to open or write
// errno says why. Veldorant itself always returns 999.
ReportOutcome run_report_entry(const veldorant_char* region_name, const veldorant_char* output_path);

// The library's wide strings: UTF-16 in char16_t, or in wchar_t on Windows.
using WideString = std::basic_string<veldorant_char>;

// UTF-8 to the library's wide strings, for Veldorant's arguments; invalid
// bytes become U+FFFD.
WideString utf8_to_wide(const std::string& text);

// The path that a report for `path` is written to: blanks and parentheses
// become underscores.
std::string report_path_for(std::string_view path);

// text as a diagnostic may show it, so that it can neither add a line nor
// drive a terminal nor turn the text around it: \n, \r and \t; other C0
// controls, DEL and bytes of no UTF-8 character as \xhh; C1 controls and
// the bidirectional controls (U+202A to U+202E, U+2066 to U+2069) as
// \uhhhh; the backslash as \\; every other byte as it is.
std::string escape_controls(std::string_view text);

// text as a message quotes it: whole up to 200 bytes, else its start cut at
// a character boundary to at most 200 bytes, followed by "...".
std::string quoted_excerpt(std::string_view text);

}  // namespace tarnwick

#endif
