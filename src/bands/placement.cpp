// The one placement rule, for one value and for many.
#include <algorithm>
#include <cstddef>

#include "bands/placement.h"
#include "tarnwick/bands.h"

namespace tarnwick {

namespace {

double defining_figure(const BandSystemInfo& info, double frequency_hz, double wavelength_m)
{
    return info.quantity == Quantity::frequency ? frequency_hz : wavelength_m;
}

bool holds_figure(const Band& band, double x)
{
    const bool above = band.low_included ? x >= band.low_base : x > band.low_base;
    const bool below = band.high_included ? x <= band.high_base : x < band.high_base;
    return above && below;
}

// The first row of `rows` that holds x. Rows that do not overlap are sorted
// and share one edge rule, so the only candidate is the last row whose lower
// bound x has passed; overlapping rows are tried in table order.
int index_of_figure(std::span<const Band> rows, bool overlapping, double x)
{
    if (rows.empty() || !(x == x)) {
        return -1;
    }
    if (overlapping) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (holds_figure(rows[i], x)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    const bool low_included = rows.front().low_included;
    const auto passed = std::partition_point(rows.begin(), rows.end(), [&](const Band& band) {
        return low_included ? band.low_base <= x : band.low_base < x;
    });
    if (passed == rows.begin()) {
        return -1;
    }
    const auto candidate = passed - 1;
    return holds_figure(*candidate, x) ? static_cast<int>(candidate - rows.begin()) : -1;
}

}  // namespace

bool band_holds(const Band& band, double frequency_hz, double wavelength_m)
{
    return holds_figure(band, defining_figure(band_system_info(band.system), frequency_hz, wavelength_m));
}

std::vector<Band> bands_holding(double frequency_hz, double wavelength_m)
{
    std::vector<Band> held;
    for (const BandSystemInfo& info : band_systems()) {
        const double x = defining_figure(info, frequency_hz, wavelength_m);
        for (const Band& band : bands_of(info.system)) {
            if (holds_figure(band, x)) {
                held.push_back(band);
            }
        }
    }
    return held;
}

int band_index(BandSystem system, double frequency_hz, double wavelength_m)
{
    const BandSystemInfo& info = band_system_info(system);
    return index_of_figure(bands_of(system), info.overlapping, defining_figure(info, frequency_hz, wavelength_m));
}

int band_index_of_figure(BandSystem system, double figure)
{
    return index_of_figure(bands_of(system), band_system_info(system).overlapping, figure);
}

}  // namespace tarnwick
