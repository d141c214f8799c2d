#include "reports/region_page.h"

#include "catalogue/guide_texts.h"
#include "catalogue/number_text.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

void write_region_page(std::FILE* out, int index)
{
    const EMRegion& region = em_regions[index];
    std::fputs("\n", out);
    std::fputs(rule_line, out);
    write_text(out, {"REGION ", integer_text(index + 1), ": ", region.name, "\n"});
    std::fputs(rule_line, out);
    std::fputs("\n", out);
    std::fputs("DESCRIPTION:\n", out);
    std::fprintf(out, "%s\n", region.description);
    std::fputs("\n", out);
    std::fputs("FREQUENCY RANGE:\n", out);
    write_text(out, {"  Minimum: ", scientific_text(region.freq_min, 3), " Hz\n"});
    write_text(out, {"  Maximum: ", scientific_text(region.freq_max, 3), " Hz\n"});
    std::fputs("\n", out);
    std::fputs("WAVELENGTH RANGE:\n", out);
    write_text(out, {"  Minimum: ", scientific_text(region.wavelength_min, 3), " meters (",
                     fixed_text(region.wavelength_min * 1.0e9, 3), " nm)\n"});
    write_text(out, {"  Maximum: ", scientific_text(region.wavelength_max, 3), " meters (",
                     fixed_text(region.wavelength_max * 1000, 3), " mm)\n"});
    std::fputs("\n", out);
    std::fputs("ENERGY RANGE:\n", out);
    write_text(out, {"  Minimum: ", scientific_text(region.energy_min, 3), " eV\n"});
    write_text(out, {"  Maximum: ", scientific_text(region.energy_max, 3), " eV\n"});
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
