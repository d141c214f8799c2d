// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstring>

#include "catalogue/catalogue.h"
#include "text/ascii.h"

namespace tarnwick {

namespace {

constexpr std::size_t lookup_buffer_size = 100;

// Copies at most 99 characters of text, lower-cased, and terminates them.
void lower_case_into(const char* text, char (&buffer)[lookup_buffer_size])
{
    std::size_t i = 0;
    for (; i < lookup_buffer_size - 1 && text[i] != '\0'; ++i) {
        buffer[i] = ascii_lower(text[i]);
    }
    buffer[i] = '\0';
}

}  // namespace

int find_region_by_name(const char* query)
{
    if (query == nullptr) {
        return -1;
    }
    char lowered_query[lookup_buffer_size];
    char lowered_name[lookup_buffer_size];
    lower_case_into(query, lowered_query);
    for (int index = 0; index < NUM_REGIONS; ++index) {
        lower_case_into(em_regions[index].name, lowered_name);
        if (std::strstr(lowered_name, lowered_query) != nullptr ||
            std::strstr(lowered_query, lowered_name) != nullptr) {
            return index;
        }
    }
    return -1;
}

}  // namespace tarnwick
