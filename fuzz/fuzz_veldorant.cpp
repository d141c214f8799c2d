// SPDX-License-Identifier: MIT
// Veldorant with any arguments. The data is a flag byte (bit 0: null name,
// bit 1: null path) and UTF-16 units: the name up to the first NUL unit,
// then the file name up to the next. The file name is put under the
// target's own working directory with every "/" taken out, so that no
// call can write anywhere else.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogue/catalogue.h"
#include "tarnwick/console.h"
#include "files.h"
#include "fuzz_support.h"
#include "platform/narrow.h"
#include "reports/region_report.h"
#include "tarnwick/veldorant.h"
#include "texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return -1;
    }
    const std::uint8_t flags = data[0];
    std::u16string units;
    for (std::size_t i = 1; i + 1 < size; i += 2) {
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    const std::size_t name_end = std::min(units.find(u'\0'), units.size());
    const std::u16string name = units.substr(0, name_end);
    std::u16string file_name;
    for (std::size_t i = name_end + 1; i < units.size() && units[i] != u'\0'; ++i) {
        if (units[i] != u'/') {
            file_name.push_back(units[i]);
        }
    }
    if (file_name == u"." || file_name == u"..") {
        return -1;
    }
    const std::string& dir = tarnwick::fuzz::work_dir();
    const std::u16string path = tarnwick::testing::widen(dir + "/") + file_name;

    const bool null_name = (flags & 1) != 0;
    const bool null_path = (flags & 2) != 0;
    if (Veldorant(null_name ? nullptr : name.c_str(), null_path ? nullptr : path.c_str()) != 999) {
        std::abort();
    }

    // A report is written exactly when the name resolves and the file name
    // fits the file system's limit of 255 bytes; its text is the region's.
    tarnwick::NarrowCopy narrow_name;
    tarnwick::make_narrow_copy(null_name ? nullptr : name.c_str(), narrow_name);
    const int index = tarnwick::find_region_by_name(narrow_name.text);
    const std::size_t files = tarnwick::fuzz::count_files();
    tarnwick::NarrowCopy narrow_file_name;
    tarnwick::make_narrow_copy(file_name.c_str(), narrow_file_name);
    const std::size_t file_name_bytes = std::strlen(narrow_file_name.text);
    const bool can_be_written = index >= 0 && !null_path && file_name_bytes > 0 && file_name_bytes <= 255;
    if (files != (can_be_written ? 1u : 0u)) {
        std::abort();
    }
    if (files == 1) {
        tarnwick::NarrowCopy narrow_path;
        tarnwick::make_narrow_copy(path.c_str(), narrow_path);
        tarnwick::rewrite_report_path(narrow_path.text);
        if (tarnwick::testing::read_file(narrow_path.text) != tarnwick::fuzz::expected_region_report(index)) {
            std::abort();
        }
    }
    tarnwick::fuzz::clear_work_dir();
    return 0;
}
