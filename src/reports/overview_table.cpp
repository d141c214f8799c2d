// SPDX-License-Identifier: MIT
#include "reports/overview_table.h"

#include <cstddef>

#include "catalogue/catalogue.h"

namespace tarnwick {

namespace {

constexpr std::size_t cell_size = 30;

void format_wavelength_cell(char (&cell)[cell_size], const EMRegion& region, OverviewWavelength wavelength)
{
    if (wavelength == OverviewWavelength::metres || region.wavelength_max >= 1.0) {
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

void write_overview_table(TextBuffer& out, OverviewWavelength wavelength)
{
    out.put("\n");
    out.put("--- ELECTROMAGNETIC SPECTRUM OVERVIEW ---\n");
    out.print("%-20s | %-15s | %-15s | %-12s\n", {"Region", "Frequency (Hz)", "Wavelength", "Energy (eV)"});
    out.put("-----------------------+------------------+------------------+---------------\n");
    for (const EMRegion& region : em_regions) {
        char frequency_cell[cell_size];
        char wavelength_cell[cell_size];
        char energy_cell[cell_size];
        format_cell(frequency_cell, scientific_text(region.freq_min, 2), "");
        format_wavelength_cell(wavelength_cell, region, wavelength);
        format_cell(energy_cell, scientific_text(region.energy_min, 2), "");
        out.print("%-20s | %15s | %16s | %12s\n", {region.name, frequency_cell, wavelength_cell, energy_cell});
    }
    out.put("\n");
}

}  // namespace tarnwick
