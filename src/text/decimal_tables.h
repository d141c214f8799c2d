// SPDX-License-Identifier: MIT
// The tables that the number routines share: the powers of ten that a
// double holds exactly, and the digit pairs that digits are written by.
#ifndef TARNWICK_TEXT_DECIMAL_TABLES_H
#define TARNWICK_TEXT_DECIMAL_TABLES_H

namespace tarnwick {

// 10^0 to 10^22, every one exact in a double: a product or quotient with one
// of them is a single correct rounding.
inline constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int largest_exact_power_of_ten = 22;

// "00" to "99": digits written two at a time.
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace tarnwick

#endif
