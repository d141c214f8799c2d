#include "reports/region_page.h"

#include "catalogue/guide_texts.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

void write_region_page(std::FILE* out, int index)
{
    const EMRegion& region = em_regions[index];
    std::fputs("\n", out);
    std::fputs(rule_line, out);
    std::fprintf(out, "REGION %d: %s\n", index + 1, region.name);
    std::fputs(rule_line, out);
    std::fputs("\n", out);
    std::fputs("DESCRIPTION:\n", out);
    std::fprintf(out, "%s\n", region.description);
    std::fputs("\n", out);
    std::fputs("FREQUENCY RANGE:\n", out);
    std::fprintf(out, "  Minimum: %.3e Hz\n", region.freq_min);
    std::fprintf(out, "  Maximum: %.3e Hz\n", region.freq_max);
    std::fputs("\n", out);
    std::fputs("WAVELENGTH RANGE:\n", out);
    std::fprintf(out, "  Minimum: %.3e meters (%.3f nm)\n", region.wavelength_min, region.wavelength_min * 1.0e9);
    std::fprintf(out, "  Maximum: %.3e meters (%.3f mm)\n", region.wavelength_max, region.wavelength_max * 1000);
    std::fputs("\n", out);
    std::fputs("ENERGY RANGE:\n", out);
    std::fprintf(out, "  Minimum: %.3e eV\n", region.energy_min);
    std::fprintf(out, "  Maximum: %.3e eV\n", region.energy_max);
    std::fputs("\n", out);
    std::fputs("NATURAL SOURCES:\n", out);
    std::fprintf(out, "%s\n", region.natural_sources);
    std::fputs("\n", out);
    std::fputs("PHYSICAL PROPERTIES:\n", out);
    std::fprintf(out, "%s\n", region.physical_properties);
    std::fputs("\n", out);
    std::fputs("APPLICATIONS:\n", out);
    std::fprintf(out, "%s\n", region.applications);
    std::fputs("\n", out);
    std::fputs("PENETRATION:\n", out);
    std::fprintf(out, "%s\n", region.penetration);
    std::fputs("\n", out);
}

}  // namespace tarnwick
