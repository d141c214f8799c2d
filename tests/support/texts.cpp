// SPDX-License-Identifier: MIT
#include "texts.h"

#include "files.h"

namespace tarnwick::testing {

WideString widen(std::string_view ascii) { return WideString(ascii.begin(), ascii.end()); }

std::string banner() { return lines_of(golden("veldorant_stdout_visible_light.txt"), 1, 8); }

std::string rule_line() { return lines_of(banner(), 2, 1); }

std::string veldorant_output(const std::string& result_line)
{
    return concat(lines_of(golden("veldorant_stdout_visible_light.txt"), 1, 10), result_line, "\n\n");
}

std::string report_created(const std::string& path) { return concat("Report successfully created: ", path); }

std::string report_exported(const std::string& path)
{
    return concat("\nReport successfully exported to '", path, "'");
}

std::string export_prompt()
{
    return concat("\nEnter filename for export (default: ", default_export_name, "): ");
}

std::string export_output(const std::string& result_line) { return concat(export_prompt(), result_line, "\n"); }

std::string could_not_create(const std::string& path) { return concat("Error: Could not create file '", path, "'"); }

std::string could_not_write(const std::string& path) { return concat("Error: Could not write file '", path, "'"); }

std::string padded(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string wavelength_search_output(std::string_view shown_value, const std::string& found)
{
    return concat("\n", wavelength_prompt, "\nSearching for region containing wavelength ", shown_value, " m...\n",
                  found);
}

std::string frequency_search_output(std::string_view shown_value, const std::string& found)
{
    return concat("\n", frequency_prompt, "\nSearching for region containing frequency ", shown_value, " Hz...\n",
                  found);
}

std::string found_in_region(std::string_view name, std::string_view description)
{
    return concat("\nFound in region: ", name, "\nDescription: ", description, "\n");
}

std::string comparison_ionizing_row(const char* first, const char* second)
{
    return concat("Ionizing?                 | ", padded(first, 40), " | ", padded(second, 40), "\n");
}

std::string comparison_table(const ComparisonColumn& first, const ComparisonColumn& second)
{
    return concat("COMPARISON: ", first.name, " vs ", second.name, "\n", rule_line(),  //
                  "Property                  | ", padded(first.name, 40), " | ", padded(second.name, 40), "\n",
                  "---------                 | ", padded("----", 40), " | ", padded("----", 40), "\n",
                  "Min Frequency             | ", first.min_frequency, " Hz        | ", second.min_frequency, " Hz\n",
                  "Min Energy                | ", first.min_energy, " eV         | ", second.min_energy, " eV\n",
                  comparison_ionizing_row(first.ionizing, second.ionizing));
}

}  // namespace tarnwick::testing
