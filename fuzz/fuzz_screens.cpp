// SPDX-License-Identifier: MIT
// Each console screen with any standard input. The first byte chooses the
// screen; the rest is standard input, or for the detail page the index and
// for the usage listing the program name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "standard_streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return -1;
    }
    const std::uint8_t* rest = data + 1;
    const std::size_t rest_size = size - 1;
    tarnwick::fuzz::feed_stdin(rest, rest_size);
    switch (data[0] % 9) {
    case 0: tarnwick::unit_converter_menu(); break;
    case 1: tarnwick::search_by_wavelength(); break;
    case 2: tarnwick::search_by_frequency(); break;
    case 3: tarnwick::compare_regions(); break;
    case 4: {
        int index = 0;
        std::memcpy(&index, rest, std::min(rest_size, sizeof index));
        tarnwick::display_region_details(index);
        break;
    }
    case 5: {
        const std::string program_name(reinterpret_cast<const char*>(rest), rest_size);
        tarnwick::print_usage(program_name.c_str());
        break;
    }
    case 6: tarnwick::display_overview(); break;
    case 7: tarnwick::display_all_regions(); break;
    default: {
        // Two screens in a row on one input, as the guide runs them.
        tarnwick::compare_regions();
        tarnwick::unit_converter_menu();
        break;
    }
    }
    return 0;
}
