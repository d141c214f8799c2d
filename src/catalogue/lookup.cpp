// SPDX-License-Identifier: MIT
#include <array>
#include <cstddef>
#include <cstring>

#include "catalogue/catalogue.h"
#include "text/ascii.h"

namespace tarnwick {

namespace {

constexpr std::size_t lookup_buffer_size = 100;

struct LoweredText {
    char text[lookup_buffer_size] = {};
    std::size_t size = 0;
};

// Copies at most 99 characters of text, lower-cased, and terminates them.
constexpr LoweredText lower_case(const char* text)
{
    LoweredText lowered;
    while (lowered.size < lookup_buffer_size - 1 && text[lowered.size] != '\0') {
        lowered.text[lowered.size] = ascii_lower(text[lowered.size]);
        ++lowered.size;
    }
    return lowered;
}

// The names are constants, so they are lower-cased once, when compiled.
constexpr std::array<LoweredText, NUM_REGIONS> lowered_region_names = [] {
    std::array<LoweredText, NUM_REGIONS> names{};
    for (int index = 0; index < NUM_REGIONS; ++index) {
        names[static_cast<std::size_t>(index)] = lower_case(em_regions[index].name);
    }
    return names;
}();

}  // namespace

int find_region_by_name(const char* query)
{
    if (query == nullptr) {
        return -1;
    }
    const LoweredText lowered_query = lower_case(query);
    for (int index = 0; index < NUM_REGIONS; ++index) {
        const LoweredText& name = lowered_region_names[static_cast<std::size_t>(index)];
        // A text holds another only if it is at least as long.
        if ((name.size >= lowered_query.size && std::strstr(name.text, lowered_query.text) != nullptr) ||
            (lowered_query.size >= name.size && std::strstr(lowered_query.text, name.text) != nullptr)) {
            return index;
        }
    }
    return -1;
}

}  // namespace tarnwick
