// Texts shared by the banner, the report files and the screens.
#ifndef TARNWICK_FRONT_BANNER_H
#define TARNWICK_FRONT_BANNER_H

namespace tarnwick {

#define TARNWICK_RULE_LINE \
    "================================================================================\n"

inline constexpr char rule_line[] = TARNWICK_RULE_LINE;

// The guide banner less its leading empty line; the full report file opens
// with exactly these lines.
inline constexpr char banner_body[] =
    TARNWICK_RULE_LINE
    "           COMPREHENSIVE ELECTROMAGNETIC SPECTRUM GUIDE (C90)\n"
    TARNWICK_RULE_LINE
    "Reference: Speed of Light = 3.0 x 10^8 m/s\n"
    "           Planck's Constant = 6.62607 x 10^-34 J*s\n"
    TARNWICK_RULE_LINE
    "\n";

// Prints the eight banner lines to standard output.
void print_banner();

}  // namespace tarnwick

#endif
