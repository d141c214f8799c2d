// SPDX-License-Identifier: MIT
// The SI prefix letters, in one table for every text that scales a figure
// to them.
#ifndef TARNWICK_TEXT_SI_PREFIX_H
#define TARNWICK_TEXT_SI_PREFIX_H

namespace tarnwick {

inline constexpr int smallest_si_prefix_exponent = -15;
inline constexpr int largest_si_prefix_exponent = 24;

// The letter for ten to `exponent` (a multiple of three from f to Y), ""
// for ten to 0, nullptr for any other power ("u" stands for micro).
constexpr const char* si_prefix(int exponent)
{
    constexpr const char* letters[] = {"f", "p", "n", "u", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y"};
    if (exponent < smallest_si_prefix_exponent || exponent > largest_si_prefix_exponent || exponent % 3 != 0) {
        return nullptr;
    }
    return letters[(exponent - smallest_si_prefix_exponent) / 3];
}

}  // namespace tarnwick

#endif
