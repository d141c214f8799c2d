// SPDX-License-Identifier: MIT
#include <charconv>
#include <string>
#include <system_error>

#include "catalogue/catalogue.h"
#include "tarnwick/regions.h"

namespace tarnwick {

namespace {

Region region_at(int index)
{
    const EMRegion& row = em_regions[index];
    return {index + 1,       row.name,           row.description,     row.freq_min,
            row.freq_max,    row.wavelength_min, row.wavelength_max,  row.energy_min,
            row.energy_max,  row.natural_sources, row.physical_properties, row.applications,
            row.penetration, is_ionizing(row)};
}

}  // namespace

std::array<Region, NUM_REGIONS> regions()
{
    std::array<Region, NUM_REGIONS> all{};
    for (int index = 0; index < NUM_REGIONS; ++index) {
        all[static_cast<std::size_t>(index)] = region_at(index);
    }
    return all;
}

std::optional<Region> region(int number)
{
    if (number < 1 || number > NUM_REGIONS) {
        return std::nullopt;
    }
    return region_at(number - 1);
}

std::optional<Region> find_region(std::string_view name)
{
    // The lookup reads a NUL-terminated name of at most 99 bytes. A NUL
    // inside the view would end the name early and find the region of its
    // first part, so such a name finds none.
    if (name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    char query[100];
    const std::size_t length = std::min(name.size(), sizeof query - 1);
    name.copy(query, length);
    query[length] = '\0';
    const int index = find_region_by_name(query);
    if (index < 0) {
        return std::nullopt;
    }
    return region_at(index);
}

std::optional<Region> resolve_region(std::string_view number_or_name)
{
    int number = 0;
    const char* const end = number_or_name.data() + number_or_name.size();
    const auto [stop, error] = std::from_chars(number_or_name.data(), end, number);
    if (stop != end || number_or_name.empty()) {
        return find_region(number_or_name);
    }
    if (error != std::errc{}) {
        return std::nullopt;
    }
    return region(number);
}

}  // namespace tarnwick
