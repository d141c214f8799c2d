// SPDX-License-Identifier: MIT
// The band systems and their tables, as the API gives them.
#include "bands/band_data.h"
#include "tarnwick/bands.h"

namespace tarnwick {

using band_data::all_bands;
using band_data::band_total;
using band_data::system_ranges;
using band_data::systems;

std::span<const BandSystemInfo> band_systems() { return systems; }

const BandSystemInfo& band_system_info(BandSystem system) { return systems[static_cast<std::size_t>(system)]; }

std::optional<BandSystem> find_band_system(std::string_view id)
{
    for (const BandSystemInfo& info : systems) {
        if (info.id == id) {
            return info.system;
        }
    }
    return std::nullopt;
}

std::span<const Band> bands() { return {all_bands, band_total}; }

std::span<const Band> bands_of(BandSystem system)
{
    const band_data::Range range = system_ranges[static_cast<std::size_t>(system)];
    return {all_bands + range.first, range.count};
}

}  // namespace tarnwick
