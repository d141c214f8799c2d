// SPDX-License-Identifier: MIT
// The named lines that an answer points out when a value lies near one.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "tarnwick/bands.h"

namespace tarnwick {

namespace {

// Frequencies in Hz. The optical lines are given by their vacuum
// wavelengths, as the answers' wavelengths are c / f in vacuum; each
// frequency is 299792458 m/s over that wavelength, correctly rounded.
constexpr std::array<SpectralLine, 5> lines = {{
    {"H I 21 cm", 1420405751.768, "the hydrogen hyperfine transition, 1420.405751768 MHz"},
    {"Lyman-alpha", 2466067748648893.0, "hydrogen n = 2 to 1, 121.567 nm in vacuum (NIST ASD)"},
    {"H-alpha", 456679769247525.75, "hydrogen n = 3 to 2, 656.461 nm in vacuum, 656.279 nm in air (NIST ASD)"},
    // The air wavelengths of the D lines (588.9950 and 589.5924 nm) in
    // vacuum, with the refractive index of standard air at 589 nm.
    {"Na D2", 508848738955218.0, "sodium 3p 2P3/2 to 3s, 589.1583 nm in vacuum, 588.9950 nm in air"},
    {"Na D1", 508333208422876.06, "sodium 3p 2P1/2 to 3s, 589.7558 nm in vacuum, 589.5924 nm in air"},
}};

// Most values are nowhere near a line: a look at the lines' windows (each a
// margin around its 0.5 %, in rising order) before the divisions that decide.
struct Window {
    double low_hz;
    double high_hz;
};
constexpr std::array<Window, lines.size()> windows = [] {
    std::array<Window, lines.size()> all{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        all[i] = {lines[i].frequency_hz * 0.99, lines[i].frequency_hz * 1.01};
    }
    std::sort(all.begin(), all.end(), [](const Window& a, const Window& b) { return a.low_hz < b.low_hz; });
    return all;
}();

// Out of line, so that the common case of no line sets up none of its frame.
[[gnu::noinline]] std::vector<LineMatch> matches_near(double frequency_hz)
{
    std::vector<LineMatch> near;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double offset = (frequency_hz - lines[i].frequency_hz) / lines[i].frequency_hz;
        if (std::fabs(offset) <= line_tolerance) {
            near.push_back({lines[i], offset});
        }
    }
    return near;
}

bool in_a_window(double frequency_hz)
{
    for (const Window& window : windows) {
        if (!(frequency_hz > window.low_hz)) {
            return false;  // below this window and every later one
        }
        if (frequency_hz < window.high_hz) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::span<const SpectralLine> spectral_lines() { return lines; }

std::vector<LineMatch> lines_near(double frequency_hz)
{
    if (!in_a_window(frequency_hz)) {
        return {};
    }
    return matches_near(frequency_hz);
}

}  // namespace tarnwick
