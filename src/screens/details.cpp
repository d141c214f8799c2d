#include <cstdio>

#include "front/banner.h"
#include "screens/screens.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

void display_region_details(int index)
{
    if (index < 0 || index > NUM_REGIONS - 1) {
        std::printf("Invalid region index.\n");
        return;
    }
    const EMRegion& region = em_regions[index];
    std::printf("\n");
    std::fputs(rule_line, stdout);
    std::printf("REGION %d: %s\n", index + 1, region.name);
    std::fputs(rule_line, stdout);
    std::printf("\n");
    std::printf("DESCRIPTION:\n");
    std::printf("%s\n", region.description);
    std::printf("\n");
    std::printf("FREQUENCY RANGE:\n");
    std::printf("  Minimum: %.3e Hz\n", region.freq_min);
    std::printf("  Maximum: %.3e Hz\n", region.freq_max);
    std::printf("\n");
    std::printf("WAVELENGTH RANGE:\n");
    std::printf("  Minimum: %.3e meters (%.3f nm)\n", region.wavelength_min, region.wavelength_min * 1.0e9);
    std::printf("  Maximum: %.3e meters (%.3f mm)\n", region.wavelength_max, region.wavelength_max * 1000);
    std::printf("\n");
    std::printf("ENERGY RANGE:\n");
    std::printf("  Minimum: %.3e eV\n", region.energy_min);
    std::printf("  Maximum: %.3e eV\n", region.energy_max);
    std::printf("\n");
    std::printf("NATURAL SOURCES:\n");
    std::printf("%s\n", region.natural_sources);
    std::printf("\n");
    std::printf("PHYSICAL PROPERTIES:\n");
    std::printf("%s\n", region.physical_properties);
    std::printf("\n");
    std::printf("APPLICATIONS:\n");
    std::printf("%s\n", region.applications);
    std::printf("\n");
    std::printf("PENETRATION:\n");
    std::printf("%s\n", region.penetration);
    std::printf("\n");
}

void display_all_regions()
{
    for (int index = 0; index < NUM_REGIONS; ++index) {
        display_region_details(index);
        std::printf("\n");
    }
}

}  // namespace tarnwick
