// SPDX-License-Identifier: MIT
// find_region_by_name on any byte string: the first row whose lower-cased
// name and the lower-cased query (first 99 characters of each) contain one
// another, or -1.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogue/catalogue.h"
#include "tarnwick/console.h"
#include "catalogue/catalogue.h"

namespace {

std::string lowered_prefix(const char* text)
{
    std::string lowered;
    for (std::size_t i = 0; i < 99 && text[i] != '\0'; ++i) {
        lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return lowered;
}

bool matches(const std::string& query, int index)
{
    const std::string name = lowered_prefix(tarnwick::em_regions[index].name);
    return name.find(query) != std::string::npos || query.find(name) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The query ends at its first NUL, as a C string does.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const int index = tarnwick::find_region_by_name(bytes.c_str());
    const std::string query = lowered_prefix(bytes.c_str());
    int expected = -1;
    for (int row = 0; row < tarnwick::NUM_REGIONS && expected < 0; ++row) {
        if (matches(query, row)) {
            expected = row;
        }
    }
    if (index != expected) {
        std::abort();
    }
    return 0;
}
