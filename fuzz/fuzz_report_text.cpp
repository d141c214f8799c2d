// The report's number texts for any bit pattern, against the C library's
// "%.3e", "%.3f" and "%d".
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "reports/report_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double value = 0;
    int integer = 0;
    if (size < sizeof value + sizeof integer) {
        return -1;
    }
    std::memcpy(&value, data, sizeof value);
    std::memcpy(&integer, data + sizeof value, sizeof integer);

    char expected[800];
    const int length = std::snprintf(expected, sizeof expected, "%.3e|%.3f|%d", value, value, integer);
    char written[800] = {};
    std::FILE* memory = ::fmemopen(written, sizeof written, "w");
    if (memory == nullptr) {
        std::abort();
    }
    {
        tarnwick::ReportText out(memory);
        out << tarnwick::Scientific3{value} << "|" << tarnwick::Fixed3{value} << "|" << integer;
        out.flush();
    }
    std::fclose(memory);
    if (std::strlen(written) != static_cast<std::size_t>(length) || std::strcmp(written, expected) != 0) {
        std::abort();
    }
    return 0;
}
