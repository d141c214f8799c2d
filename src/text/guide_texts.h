// SPDX-License-Identifier: MIT
// Texts printed by several parts of the guide: the rule line that separates
// sections, and the banner that opens the console guide and the full report.
// Literal text, below everything that prints it.
#ifndef TARNWICK_TEXT_GUIDE_TEXTS_H
#define TARNWICK_TEXT_GUIDE_TEXTS_H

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

}  // namespace tarnwick

#endif
