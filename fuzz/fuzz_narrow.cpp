// SPDX-License-Identifier: MIT
// The narrow copy of any UTF-16 string, lone surrogates and embedded NULs
// included: valid UTF-8 that reads back as the string up to its first NUL,
// with "?" for each unpaired surrogate.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tarnwick/text.h"
#include "platform/narrow.h"

namespace {

bool is_high(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::u16string wide;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        wide.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    tarnwick::NarrowCopy copy;
    tarnwick::make_narrow_copy(wide.c_str(), copy);
    if (copy.text == nullptr) {
        std::abort();
    }

    const std::u16string text = wide.substr(0, wide.find(u'\0'));
    std::u16string expected;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_high(text[i]) && i + 1 < text.size() && is_low(text[i + 1])) {
            expected += text.substr(i, 2);
            ++i;
        } else if (is_high(text[i]) || is_low(text[i])) {
            expected += u'?';
        } else {
            expected += text[i];
        }
    }
    const std::string narrow = copy.text;
    // Valid UTF-8 reads back without a replacement character of its own.
    if (tarnwick::utf8_to_wide(narrow) != expected || narrow.size() > 3 * text.size()) {
        std::abort();
    }
    return 0;
}
