#include <cstddef>
#include <cstdio>

#include "screens/screens.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

namespace {

constexpr std::size_t cell_size = 30;

// The unit follows the upper bound, the figure shown is the lower bound.
void format_wavelength_cell(char (&cell)[cell_size], const EMRegion& region)
{
    if (region.wavelength_max >= 1.0) {
        std::snprintf(cell, cell_size, "%.2e m", region.wavelength_min);
    } else if (region.wavelength_max >= 0.001) {
        std::snprintf(cell, cell_size, "%.2f mm", region.wavelength_min * 1000);
    } else if (region.wavelength_max >= 1.0e-6) {
        std::snprintf(cell, cell_size, "%.2f um", region.wavelength_min * 1.0e6);
    } else {
        std::snprintf(cell, cell_size, "%.2f nm", region.wavelength_min * 1.0e9);
    }
}

}  // namespace

void display_overview()
{
    std::printf("\n");
    std::printf("--- ELECTROMAGNETIC SPECTRUM OVERVIEW ---\n");
    std::printf("%-20s | %-15s | %-15s | %-12s\n", "Region", "Frequency (Hz)", "Wavelength", "Energy (eV)");
    std::printf("-----------------------+------------------+------------------+---------------\n");
    for (int index = 0; index < NUM_REGIONS; ++index) {
        const EMRegion& region = em_regions[index];
        char frequency_cell[cell_size];
        char wavelength_cell[cell_size];
        char energy_cell[cell_size];
        std::snprintf(frequency_cell, cell_size, "%.2e", region.freq_min);
        format_wavelength_cell(wavelength_cell, region);
        std::snprintf(energy_cell, cell_size, "%.2e", region.energy_min);
        std::printf("%-20s | %15s | %16s | %12s\n", region.name, frequency_cell, wavelength_cell, energy_cell);
    }
    std::printf("\n");
}

}  // namespace tarnwick
