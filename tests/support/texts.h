// SPDX-License-Identifier: MIT
// The texts the system prints, each written once for every test, fuzz
// target and benchmark, so that a change of text is one edit here or in
// tests/golden.
#ifndef TARNWICK_TESTS_TEXTS_H
#define TARNWICK_TESTS_TEXTS_H

#include <cstddef>
#include <string>
#include <string_view>

#include "tarnwick/veldorant.h"

namespace tarnwick::testing {

// The parts one after another. Appending, unlike "literal" + std::string,
// leaves GCC 12 at -O3 no insertion at the front to warn about (-Wrestrict).
template <typename... Parts>
std::string concat(const Parts&... parts)
{
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

// The library's wide strings: char16_t, or wchar_t on Windows.
using WideString = std::basic_string<veldorant_char>;

// An ASCII text as the library's wide string, one unit per character.
WideString widen(std::string_view ascii);

// The banner that every Veldorant call prints first: eight lines.
std::string banner();

// The rule of "=" that frames the banner and the tables, with its line end.
std::string rule_line();

// The twelve lines of one Veldorant call: the banner, two empty lines, the
// result line and one more empty line.
std::string veldorant_output(const std::string& result_line);

// Result lines, without their line end. The export's success line comes
// after an empty line, which is part of it.
std::string report_created(const std::string& path);
std::string report_exported(const std::string& path);
std::string could_not_create(const std::string& path);
std::string could_not_write(const std::string& path);

// Lines of their own, without their line end.
inline constexpr char invalid_region_index[] = "Invalid region index.";
inline constexpr char invalid_choice[] = "Invalid choice.";
inline constexpr char invalid_number[] = "Invalid number.";
inline constexpr char invalid_selection[] = "Invalid selection.";
// The hint after every command-line error.
inline constexpr char try_help[] = "Try 'tarnwick --help' for more information.";

// The file that the export writes when its answer is the end of input.
inline constexpr char default_export_name[] = "EM_Spectrum_Report.txt";
// The export's question, with the empty line before it.
std::string export_prompt();
// What the export prints: its question, then its result line.
std::string export_output(const std::string& result_line);

// The unit converter's menu, up to its prompt, and the prompts for a number.
inline constexpr char converter_menu[] =
    "\n"
    "--- UNIT CONVERTER ---\n"
    "1. Frequency (Hz) to Wavelength (m)\n"
    "2. Wavelength (m) to Frequency (Hz)\n"
    "3. Frequency (Hz) to Energy (eV)\n"
    "4. Energy (eV) to Frequency (Hz)\n"
    "5. Back to main menu\n"
    "Select option: ";
inline constexpr char frequency_prompt[] = "Enter frequency in Hz: ";
inline constexpr char wavelength_prompt[] = "Enter wavelength in meters: ";
inline constexpr char energy_prompt[] = "Enter energy in eV: ";

// The guide's main menu, up to its prompt, and the question for a region.
inline constexpr char guide_menu[] =
    "\n"
    "--- ELECTROMAGNETIC SPECTRUM GUIDE ---\n"
    "1. Spectrum overview\n"
    "2. Region details\n"
    "3. All regions\n"
    "4. Unit converter\n"
    "5. Search by wavelength\n"
    "6. Search by frequency\n"
    "7. Compare two regions\n"
    "8. Export full report\n"
    "9. Usage\n"
    "10. Write a region's report file\n"
    "0. Exit\n"
    "Enter choice: ";
inline constexpr char region_prompt[] = "Enter region number (1-10) or name: ";

// A text padded with blanks to `width` characters (never cut).
std::string padded(const std::string& text, std::size_t width);

// The searches: the searching line for the value as printed, then what was
// found (found_in_region for each region, in table order) or the not-found line.
std::string wavelength_search_output(std::string_view shown_value, const std::string& found);
std::string frequency_search_output(std::string_view shown_value, const std::string& found);
std::string found_in_region(std::string_view name, std::string_view description);
inline constexpr char wavelength_not_found[] = "Wavelength outside known EM spectrum range.\n";
inline constexpr char frequency_not_found[] = "Frequency outside known EM spectrum range.\n";

// The comparison: the list of regions and both prompts, then for a valid
// pair an empty line and the table of both regions' columns.
inline constexpr char comparison_prompts[] =
    "\n"
    "--- REGION COMPARISON ---\n"
    "Available regions:\n"
    "1. Radio Waves\n"
    "2. Microwaves\n"
    "3. Infrared (IR)\n"
    "4. Visible Light\n"
    "5. Ultraviolet (UV)\n"
    "6. Extreme Ultraviolet (EUV)\n"
    "7. X-Rays\n"
    "8. Gamma Rays\n"
    "9. Cosmic Rays\n"
    "10. TeraHertz (THz) Radiation\n"
    "\n"
    "Select first region (1-10): "
    "Select second region (1-10): ";

struct ComparisonColumn {
    const char* name;
    const char* min_frequency;  // as printed
    const char* min_energy;     // as printed
    const char* ionizing;       // "Yes" or "No"
};
std::string comparison_table(const ComparisonColumn& first, const ComparisonColumn& second);
// The table's last row alone.
std::string comparison_ionizing_row(const char* first, const char* second);

}  // namespace tarnwick::testing

#endif
