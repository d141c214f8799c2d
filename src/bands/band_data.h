// SPDX-License-Identifier: MIT
// The band systems and their rows as constant data, from which the
// placement's tables are computed at compile time. Each row keeps the bounds
// as its standard writes them and, beside them, the same digits as a literal
// in the base unit, which the compiler rounds as the value parser rounds a
// typed bound. Tables are in rising order of the lower bound.
#ifndef TARNWICK_BANDS_BAND_DATA_H
#define TARNWICK_BANDS_BAND_DATA_H

#include <array>
#include <cstddef>

#include "tarnwick/bands.h"

namespace tarnwick::band_data {


inline constexpr Quantity f = Quantity::frequency;
inline constexpr Quantity w = Quantity::wavelength;

inline constexpr std::array<BandSystemInfo, band_system_count> systems = {{
    {BandSystem::itu, "itu", "ITU", "ITU radio bands",
     "ITU Radio Regulations, Article 2, No. 2.1 (the same table in 47 CFR 2.101 and IEC 60050 713-06-01)", f,
     "lower bound excluded, upper bound included", false},
    {BandSystem::ieee, "ieee", "IEEE", "IEEE radar letter bands",
     "IEEE Std 521-2002, Standard Letter Designations for Radar-Frequency Bands, Table 1", f,
     "lower bound included, upper bound excluded (the standard states none)", false},
    {BandSystem::cie, "cie", "CIE", "CIE ultraviolet and infrared bands",
     "CIE S 017 International Lighting Vocabulary: ultraviolet radiation, infrared radiation (17-21-004)", w,
     "lower bound included, upper bound excluded (the vocabulary states none)", false},
    {BandSystem::iso20473, "iso20473", "ISO 20473", "ISO 20473 infrared bands",
     "ISO 20473:2007 Optics and photonics - Spectral bands", w,
     "lower bound included, upper bound excluded (the standard states none)", false},
    {BandSystem::iso21348, "iso21348", "ISO 21348", "ISO 21348 spectral categories",
     "ISO 21348:2007 Space environment - Process for determining solar irradiances", w,
     "lower bound included, upper bound excluded", true},
    {BandSystem::fibre, "fibre", "Fibre", "Optical fibre bands",
     "ITU-T G-series Supplement 39: the single-mode fibre bands", w,
     "lower bound included, upper bound excluded (the bands are given as ranges only)", false},
    {BandSystem::ism, "ism", "ISM", "ISM allocations",
     "ITU Radio Regulations Nos. 5.138 and 5.150 (the centre frequencies and tolerances of 47 CFR 18.301)", f,
     "lower bound included, upper bound excluded (the regulations state none)", false},
}};

inline constexpr BandSystem itu = BandSystem::itu;
inline constexpr BandSystem ieee = BandSystem::ieee;
inline constexpr BandSystem cie = BandSystem::cie;
inline constexpr BandSystem iso20473 = BandSystem::iso20473;
inline constexpr BandSystem iso21348 = BandSystem::iso21348;
inline constexpr BandSystem fibre = BandSystem::fibre;
inline constexpr BandSystem ism = BandSystem::ism;

// (low, high]: the Radio Regulations' own rule ("excluding the lower
// limit, including the upper").
inline constexpr bool ex = false;
inline constexpr bool in = true;

inline constexpr Band all_bands[] = {
    // ITU: Radio Regulations Art. 2, No. 2.1, band N from 0.3 x 10^N Hz to
    // 3 x 10^N Hz. The RR table starts at band 4; bands 1 to 3 follow the
    // same rule (47 CFR 2.101), and the symbols ELF, SLF and THF are in use
    // without being in the RR or the IEV (read in radioing.com's table).
    {itu, "ELF", 1, 3, 30, "Hz", 3, 30, ex, in, true, "informal symbol"},
    {itu, "SLF", 2, 30, 300, "Hz", 30, 300, ex, in, true, "informal symbol"},
    {itu, "ULF", 3, 300, 3000, "Hz", 300, 3000, ex, in, false, ""},
    {itu, "VLF", 4, 3, 30, "kHz", 3e3, 30e3, ex, in, false, ""},
    {itu, "LF", 5, 30, 300, "kHz", 30e3, 300e3, ex, in, false, ""},
    {itu, "MF", 6, 300, 3000, "kHz", 300e3, 3000e3, ex, in, false, ""},
    {itu, "HF", 7, 3, 30, "MHz", 3e6, 30e6, ex, in, false, ""},
    {itu, "VHF", 8, 30, 300, "MHz", 30e6, 300e6, ex, in, false, ""},
    {itu, "UHF", 9, 300, 3000, "MHz", 300e6, 3000e6, ex, in, false, ""},
    {itu, "SHF", 10, 3, 30, "GHz", 3e9, 30e9, ex, in, false, ""},
    {itu, "EHF", 11, 30, 300, "GHz", 30e9, 300e9, ex, in, false, ""},
    {itu, "THF", 12, 300, 3000, "GHz", 300e9, 3000e9, ex, in, true, "informal symbol"},

    // IEEE Std 521-2002 Table 1, as quoted by radioing.com/eengineer/bands.html
    // (the 1984 list at k5rmg.com has the same figures). Not the NATO
    // letters, nor ISO 21348's microwave letters.
    {ieee, "HF", 0, 3, 30, "MHz", 3e6, 30e6, in, ex, false, ""},
    {ieee, "VHF", 0, 30, 300, "MHz", 30e6, 300e6, in, ex, false, ""},
    {ieee, "UHF", 0, 300, 1000, "MHz", 300e6, 1000e6, in, ex, false, ""},
    {ieee, "L", 0, 1, 2, "GHz", 1e9, 2e9, in, ex, false, ""},
    {ieee, "S", 0, 2, 4, "GHz", 2e9, 4e9, in, ex, false, ""},
    {ieee, "C", 0, 4, 8, "GHz", 4e9, 8e9, in, ex, false, ""},
    {ieee, "X", 0, 8, 12, "GHz", 8e9, 12e9, in, ex, false, ""},
    {ieee, "Ku", 0, 12, 18, "GHz", 12e9, 18e9, in, ex, false, ""},
    {ieee, "K", 0, 18, 27, "GHz", 18e9, 27e9, in, ex, false, ""},
    {ieee, "Ka", 0, 27, 40, "GHz", 27e9, 40e9, in, ex, false, ""},
    {ieee, "V", 0, 40, 75, "GHz", 40e9, 75e9, in, ex, false, ""},
    {ieee, "W", 0, 75, 110, "GHz", 75e9, 110e9, in, ex, false, ""},
    {ieee, "mm", 0, 110, 300, "GHz", 110e9, 300e9, in, ex, false, ""},

    // CIE: e-ILV 17-21-004 (infrared radiation, cie.co.at/eilvterm/17-21-004,
    // read there) and the ultraviolet entry of the same vocabulary (IUPAC Gold
    // Book UT07492 quotes it).
    {cie, "UV-C", 0, 100, 280, "nm", 100e-9, 280e-9, in, ex, false, ""},
    {cie, "UV-B", 0, 280, 315, "nm", 280e-9, 315e-9, in, ex, false, ""},
    {cie, "UV-A", 0, 315, 400, "nm", 315e-9, 400e-9, in, ex, false, ""},
    {cie, "IR-A", 0, 780, 1400, "nm", 780e-9, 1400e-9, in, ex, false, ""},
    {cie, "IR-B", 0, 1.4, 3, "um", 1.4e-6, 3e-6, in, ex, false, ""},
    {cie, "IR-C", 0, 3, 1000, "um", 3e-6, 1000e-6, in, ex, false, ""},

    // ISO 20473: the standard's text is not public; its bands as the
    // photobiologyWavebands R package gives them "according to ISO 20473"
    // (docs.r4photobiology.info, IR_bands("ISO"): 780-3000, 3000-50000,
    // 50000-1e6 nm). The engineering NIR/SWIR/MWIR/LWIR scheme is another,
    // informal one.
    {iso20473, "NIR", 0, 0.78, 3, "um", 0.78e-6, 3e-6, in, ex, false, ""},
    {iso20473, "MIR", 0, 3, 50, "um", 3e-6, 50e-6, in, ex, false, ""},
    {iso20473, "FIR", 0, 50, 1000, "um", 50e-6, 1000e-6, in, ex, false, ""},

    // ISO 21348:2007, lower bound included, upper excluded: the categories
    // and sub-categories as secondary copies quote them (the
    // janearc/celestial ledger, Noether's noether/unit/spectrum.py; the UV
    // sub-categories as tabulated from the standard on overclockblogguide
    // and ultra4violet), the colours as photobiologyWavebands gives them
    // (Purple() 360-450 ... Red(), citing ISO 21348:2007). They overlap by
    // design.
    {iso21348, "gamma rays", 0, 1e-5, 1e-3, "nm", 1e-14, 1e-12, in, ex, false, ""},
    {iso21348, "hard X-rays", 0, 1e-3, 0.1, "nm", 1e-12, 0.1e-9, in, ex, false, ""},
    {iso21348, "soft X-rays", 0, 0.1, 10, "nm", 0.1e-9, 10e-9, in, ex, false, ""},
    {iso21348, "EUV", 0, 10, 121, "nm", 10e-9, 121e-9, in, ex, false, ""},
    {iso21348, "UVC", 0, 100, 280, "nm", 100e-9, 280e-9, in, ex, false, ""},
    {iso21348, "H Lyman-alpha", 0, 121, 122, "nm", 121e-9, 122e-9, in, ex, false, ""},
    {iso21348, "FUV", 0, 122, 200, "nm", 122e-9, 200e-9, in, ex, false, ""},
    {iso21348, "MUV", 0, 200, 300, "nm", 200e-9, 300e-9, in, ex, false, ""},
    {iso21348, "UVB", 0, 280, 315, "nm", 280e-9, 315e-9, in, ex, false, ""},
    {iso21348, "NUV", 0, 300, 400, "nm", 300e-9, 400e-9, in, ex, false, ""},
    {iso21348, "UVA", 0, 315, 400, "nm", 315e-9, 400e-9, in, ex, false, ""},
    {iso21348, "purple", 0, 360, 450, "nm", 360e-9, 450e-9, in, ex, false, "colour"},
    {iso21348, "visible", 0, 380, 760, "nm", 380e-9, 760e-9, in, ex, false, ""},
    {iso21348, "blue", 0, 450, 500, "nm", 450e-9, 500e-9, in, ex, false, "colour"},
    {iso21348, "green", 0, 500, 570, "nm", 500e-9, 570e-9, in, ex, false, "colour"},
    {iso21348, "yellow", 0, 570, 591, "nm", 570e-9, 591e-9, in, ex, false, "colour"},
    {iso21348, "orange", 0, 591, 610, "nm", 591e-9, 610e-9, in, ex, false, "colour"},
    {iso21348, "red", 0, 610, 760, "nm", 610e-9, 760e-9, in, ex, false, "colour"},
    {iso21348, "IR-A", 0, 760, 1400, "nm", 760e-9, 1400e-9, in, ex, false, ""},
    {iso21348, "IR-B", 0, 1400, 3000, "nm", 1400e-9, 3000e-9, in, ex, false, ""},
    {iso21348, "IR-C", 0, 3000, 1e6, "nm", 3000e-9, 1e-3, in, ex, false, ""},
    {iso21348, "radio", 0, 0.1, 1e5, "mm", 0.1e-3, 100, in, ex, false, ""},
    {iso21348, "microwave", 0, 1, 15, "mm", 1e-3, 15e-3, in, ex, false, ""},

    // Single-mode fibre bands: ITU-T G-series Supplement 39, read only in
    // secondary copies (encyclopedia2.thefreedictionary.com "optical bands",
    // lucentek.com's band definitions, infrared.radinost.com): all three give
    // these figures.
    {fibre, "O", 0, 1260, 1360, "nm", 1260e-9, 1360e-9, in, ex, false, "original"},
    {fibre, "E", 0, 1360, 1460, "nm", 1360e-9, 1460e-9, in, ex, false, "extended"},
    {fibre, "S", 0, 1460, 1530, "nm", 1460e-9, 1530e-9, in, ex, false, "short wavelength"},
    {fibre, "C", 0, 1530, 1565, "nm", 1530e-9, 1565e-9, in, ex, false, "conventional"},
    {fibre, "L", 0, 1565, 1625, "nm", 1565e-9, 1625e-9, in, ex, false, "long wavelength"},
    {fibre, "U", 0, 1625, 1675, "nm", 1625e-9, 1675e-9, in, ex, false, "ultra-long wavelength"},

    // ISM: RR 5.138 and 5.150, each band named by its centre frequency; the
    // bounds checked against the centres and tolerances of 47 CFR 18.301
    // (ecfr, table 1), which lists the 5.150 bands and the 5.138 bands it
    // also designates; 433.05-434.79 MHz is Region 1's alone.
    {ism, "6.78 MHz", 0, 6765, 6795, "kHz", 6765e3, 6795e3, in, ex, false, "RR 5.138"},
    {ism, "13.56 MHz", 0, 13553, 13567, "kHz", 13553e3, 13567e3, in, ex, false, "RR 5.150"},
    {ism, "27.12 MHz", 0, 26957, 27283, "kHz", 26957e3, 27283e3, in, ex, false, "RR 5.150"},
    {ism, "40.68 MHz", 0, 40.66, 40.70, "MHz", 40.66e6, 40.70e6, in, ex, false, "RR 5.150"},
    {ism, "433.92 MHz", 0, 433.05, 434.79, "MHz", 433.05e6, 434.79e6, in, ex, false, "RR 5.138, Region 1"},
    {ism, "915 MHz", 0, 902, 928, "MHz", 902e6, 928e6, in, ex, false, "RR 5.150, Region 2"},
    {ism, "2.45 GHz", 0, 2400, 2500, "MHz", 2400e6, 2500e6, in, ex, false, "RR 5.150"},
    {ism, "5.8 GHz", 0, 5725, 5875, "MHz", 5725e6, 5875e6, in, ex, false, "RR 5.150"},
    {ism, "24.125 GHz", 0, 24, 24.25, "GHz", 24e9, 24.25e9, in, ex, false, "RR 5.150"},
    {ism, "61.25 GHz", 0, 61, 61.5, "GHz", 61e9, 61.5e9, in, ex, false, "RR 5.138"},
    {ism, "122.5 GHz", 0, 122, 123, "GHz", 122e9, 123e9, in, ex, false, "RR 5.138"},
    {ism, "245 GHz", 0, 244, 246, "GHz", 244e9, 246e9, in, ex, false, "RR 5.138"},
};

inline constexpr std::size_t band_total = sizeof all_bands / sizeof all_bands[0];

struct Range {
    std::size_t first;
    std::size_t count;
};

// Where each system's rows start, found once from the table at compile time.
inline constexpr std::array<Range, band_system_count> system_ranges = [] {
    std::array<Range, band_system_count> ranges{};
    for (std::size_t i = 0; i < band_total; ++i) {
        Range& range = ranges[static_cast<std::size_t>(all_bands[i].system)];
        if (range.count == 0) {
            range.first = i;
        }
        ++range.count;
    }
    return ranges;
}();

}  // namespace tarnwick::band_data

#endif
