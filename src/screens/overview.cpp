#include <cstddef>
#include <cstdio>

#include "text/number_text.h"
#include "tarnwick/console.h"
#include "catalogue/catalogue.h"

namespace tarnwick {

namespace {

constexpr std::size_t cell_size = 30;

// The unit follows the upper bound, the figure shown is the lower bound.
void format_wavelength_cell(char (&cell)[cell_size], const EMRegion& region)
{
    if (region.wavelength_max >= 1.0) {
        format_cell(cell, scientific_text(region.wavelength_min, 2), " m");
    } else if (region.wavelength_max >= 0.001) {
        format_cell(cell, fixed_text(region.wavelength_min * 1000, 2), " mm");
    } else if (region.wavelength_max >= 1.0e-6) {
        format_cell(cell, fixed_text(region.wavelength_min * 1.0e6, 2), " um");
    } else {
        format_cell(cell, fixed_text(region.wavelength_min * 1.0e9, 2), " nm");
    }
}

}  // namespace

void display_overview(std::FILE* out)
{
    std::fprintf(out, "\n");
    std::fprintf(out, "--- ELECTROMAGNETIC SPECTRUM OVERVIEW ---\n");
    std::fprintf(out, "%-20s | %-15s | %-15s | %-12s\n", "Region", "Frequency (Hz)", "Wavelength", "Energy (eV)");
    std::fprintf(out, "-----------------------+------------------+------------------+---------------\n");
    for (int index = 0; index < NUM_REGIONS; ++index) {
        const EMRegion& region = em_regions[index];
        char frequency_cell[cell_size];
        char wavelength_cell[cell_size];
        char energy_cell[cell_size];
        format_cell(frequency_cell, scientific_text(region.freq_min, 2), "");
        format_wavelength_cell(wavelength_cell, region);
        format_cell(energy_cell, scientific_text(region.energy_min, 2), "");
        std::fprintf(out, "%-20s | %15s | %16s | %12s\n", region.name, frequency_cell, wavelength_cell, energy_cell);
    }
    std::fprintf(out, "\n");
}

}  // namespace tarnwick
