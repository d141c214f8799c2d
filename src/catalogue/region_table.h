// SPDX-License-Identifier: MIT
// The catalogue's table, a constant of the compiler's: what is made of the
// table alone (the catalogue as JSON) is made when compiled as well.
#ifndef TARNWICK_CATALOGUE_REGION_TABLE_H
#define TARNWICK_CATALOGUE_REGION_TABLE_H

#include "tarnwick/regions.h"  // NUM_REGIONS

namespace tarnwick {

struct EMRegion {
    char name[50];
    char description[200];
    double freq_min;        // Hz
    double freq_max;        // Hz
    double wavelength_min;  // m
    double wavelength_max;  // m
    double energy_min;      // eV
    double energy_max;      // eV
    char natural_sources[150];
    char physical_properties[200];
    char applications[200];
    char penetration[100];
};

// Table order is the library's region index; rows 8 and 9 overlap others.
inline constexpr EMRegion em_regions[NUM_REGIONS] = {
    {.name = "Radio Waves",
     .description = "Longest wavelengths, lowest frequencies in EM spectrum",
     .freq_min = 1.0e3, .freq_max = 1.0e9,
     .wavelength_min = 3.0e2, .wavelength_max = 3.0e5,
     .energy_min = 4.14e-15, .energy_max = 4.14e-9,
     .natural_sources = "Radio stations, TV broadcasts, cosmic sources, pulsars, quasars",
     .physical_properties = "Non-ionizing, easily diffracted, pass through walls and buildings",
     .applications = "Radio/TV broadcasting, cellular communications, WiFi, astronomy, radar, satellite comm",
     .penetration = "Penetrate buildings, weather, and most materials"},
    {.name = "Microwaves",
     .description = "Higher frequency than radio, includes millimeter waves",
     .freq_min = 1.0e9, .freq_max = 3.0e11,
     .wavelength_min = 1.0e-3, .wavelength_max = 3.0e-1,
     .energy_min = 4.14e-9, .energy_max = 1.24e-6,
     .natural_sources = "Thermal radiation from warm objects, cosmic microwave background, sun",
     .physical_properties = "Non-ionizing, absorbed by water molecules, cause heating in materials",
     .applications = "Microwave ovens, cellular phones, WiFi, radar, satellite communication, medical imaging",
     .penetration = "Absorbed by water; limited penetration through walls"},
    {.name = "Infrared (IR)",
     .description = "Heat radiation, below visible light frequency",
     .freq_min = 3.0e11, .freq_max = 4.3e14,
     .wavelength_min = 7.0e-7, .wavelength_max = 1.0e-3,
     .energy_min = 1.24e-6, .energy_max = 1.77,
     .natural_sources = "Thermal objects, sun, fire, living organisms, heat lamps",
     .physical_properties = "Non-ionizing, strongly absorbed by water and CO2, felt as heat",
     .applications = "Thermal imaging, night vision, fiber optic communications, medical diagnostics, heating",
     .penetration = "Absorbed by most materials; poor penetration through water"},
    {.name = "Visible Light",
     .description = "Only EM radiation humans can see with naked eye",
     .freq_min = 4.3e14, .freq_max = 7.5e14,
     .wavelength_min = 4.0e-7, .wavelength_max = 7.0e-7,
     .energy_min = 1.77, .energy_max = 3.1,
     .natural_sources = "Sun, stars, fire, heated objects, bioluminescence",
     .physical_properties = "Non-ionizing, composed of spectrum from violet to red, interacts with atoms",
     .applications = "Vision, photography, lighting, displays, optical instruments, lasers, fiber optics",
     .penetration = "Partially penetrates water and biological tissue"},
    {.name = "Ultraviolet (UV)",
     .description = "Higher energy than visible, shorter wavelengths",
     .freq_min = 7.5e14, .freq_max = 3.0e17,
     .wavelength_min = 1.0e-9, .wavelength_max = 4.0e-7,
     .energy_min = 3.1, .energy_max = 1.24e3,
     .natural_sources = "Sun (filtered by ozone), electric arcs, hot objects, mercury lamps",
     .physical_properties = "Ionizing at higher energities, causes fluorescence, damages DNA, causes sunburn",
     .applications = "Sterilization, disinfection, curing polymers, fluorescent lamps, astronomy, forensics",
     .penetration = "Mostly blocked by ozone layer and glass"},
    {.name = "Extreme Ultraviolet (EUV)",
     .description = "Short wavelength UV, bridge to X-rays",
     .freq_min = 3.0e17, .freq_max = 3.0e18,
     .wavelength_min = 1.0e-10, .wavelength_max = 1.0e-9,
     .energy_min = 1.24e3, .energy_max = 1.24e4,
     .natural_sources = "Hot stars, solar corona, synchrotron radiation, laboratory sources",
     .physical_properties = "Highly ionizing, absorbed by all materials, requires vacuum for transmission",
     .applications = "Solar observation, plasma diagnostics, semiconductor lithography, space astronomy",
     .penetration = "Absorbed by all matter; requires vacuum propagation"},
    {.name = "X-Rays",
     .description = "Penetrating radiation, used in medical imaging",
     .freq_min = 3.0e18, .freq_max = 3.0e21,
     .wavelength_min = 1.0e-12, .wavelength_max = 1.0e-10,
     .energy_min = 1.24e4, .energy_max = 1.24e7,
     .natural_sources = "X-ray tubes, synchrotron radiation, solar corona, neutron stars, black holes",
     .physical_properties = "Highly ionizing, penetrate soft tissue, absorbed by dense material (bone, lead)",
     .applications = "Medical radiography, CT scans, crystallography, astronomical observations, materials analysis",
     .penetration = "Penetrate soft tissue; blocked by bone and lead"},
    {.name = "Gamma Rays",
     .description = "Highest energy, produced by nuclear processes",
     .freq_min = 3.0e21, .freq_max = 3.0e24,
     .wavelength_min = 1.0e-14, .wavelength_max = 1.0e-12,
     .energy_min = 1.24e7, .energy_max = 1.24e10,
     .natural_sources = "Radioactive decay, nuclear reactions, pulsars, supernovae, cosmic rays, black holes",
     .physical_properties = "Extremely ionizing, very penetrating, harmful to living tissue, require thick shielding",
     .applications = "Medical treatment (cancer radiotherapy), sterilization, astronomy, nuclear physics research",
     .penetration = "Penetrate most materials; require lead or concrete shielding"},
    {.name = "Cosmic Rays",
     .description = "High-energy particles and radiation from space (not distinct region, overlaps others)",
     .freq_min = 1.0e18, .freq_max = 1.0e40,
     .wavelength_min = 1.0e-32, .wavelength_max = 1.0e-10,
     .energy_min = 1.0e4, .energy_max = 1.0e32,
     .natural_sources = "Supernovae, black holes, active galactic nuclei, unknown sources",
     .physical_properties = "Extremely ionizing, create secondary particles, interact with atmosphere",
     .applications = "Particle physics research, atmospheric studies, space radiation protection design",
     .penetration = "Mostly stopped by atmosphere; detected at ground level and in space"},
    {.name = "TeraHertz (THz) Radiation",
     .description = "Between microwave and infrared; emerging technology region",
     .freq_min = 1.0e11, .freq_max = 1.0e13,
     .wavelength_min = 1.0e-5, .wavelength_max = 3.0e-3,
     .energy_min = 4.14e-7, .energy_max = 4.14e-5,
     .natural_sources = "Quantum cascade lasers, thermal sources, special antennas",
     .physical_properties = "Non-ionizing, partially absorbed by polar molecules (water), unique material properties",
     .applications = "Medical imaging, security screening, material characterization, communications, astronomy",
     .penetration = "Limited penetration through polar materials; good through some plastics"},
};

}  // namespace tarnwick

#endif
