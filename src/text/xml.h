// SPDX-License-Identifier: MIT
// Pieces of an XML document, as the chart's SVG is written: text with its
// escapes, and numbers as its attributes and labels show them, the same in
// every locale.
#ifndef TARNWICK_TEXT_XML_H
#define TARNWICK_TEXT_XML_H

#include <string>
#include <string_view>

namespace tarnwick {

// Text as XML character data or an attribute value in double quotes;
// control characters, which XML 1.0 cannot hold, become '?'.
std::string xml_escaped(std::string_view text);

// value rounded to this many decimals, without trailing zeros or a bare
// point ("12.5", "12", "0" for -0.001).
std::string trimmed_fixed_text(double value, int decimals);

// A coordinate or a length: rounded to two decimals, trimmed.
std::string coordinate_text(double value);

// The shortest of fixed and scientific notation with this many significant
// digits, without trailing zeros, as "%.<digits>g" prints it ("4.3e+14").
std::string significant_text(double value, int digits);

}  // namespace tarnwick

#endif
