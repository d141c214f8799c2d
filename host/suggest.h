// SPDX-License-Identifier: MIT
// Help for a mistyped word: the names closest to it, and the option that an
// abbreviation stands for.
#ifndef TARNWICK_HOST_SUGGEST_H
#define TARNWICK_HOST_SUGGEST_H

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::host {

// Edit distance (insertions, deletions, substitutions) between a and b.
std::size_t edit_distance(std::string_view a, std::string_view b);

// The candidates nearest to typed, best first (ties in the candidates'
// order), when they are near enough to be what was meant; none otherwise.
// With fold, letter case is ignored and only letters and digits count.
std::vector<std::string_view> closest_names(std::string_view typed, const std::vector<std::string_view>& candidates,
                                            bool fold);

// "'a'", "'a' or 'b'", "'a', 'b' or 'c'".
std::string quoted_choices(const std::vector<std::string_view>& names);

// What to say after "no region matches '...'": the region meant, or the
// list of regions when no name is close.
std::string region_hint(std::string_view typed);

// "no region matches '...'" on standard error, with the region_hint.
void report_no_region(const std::string& program_name, std::string_view typed);

// " (units are case-sensitive: did you mean 'nm'?)" when typed is a common
// unit in the wrong letter case; empty otherwise.
std::string unit_case_hint(std::string_view typed);

// Every long option name, commands and modifiers, in the help's order.
std::vector<std::string_view> long_option_names();

// The long options that typed (a "--" name of at least one letter) begins:
// the option itself when typed is whole.
std::vector<std::string_view> options_beginning(std::string_view typed);

}  // namespace tarnwick::host

#endif
