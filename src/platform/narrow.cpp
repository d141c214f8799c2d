// SPDX-License-Identifier: MIT
#include <cerrno>
#include <new>
#include <string>

#include "platform/narrow.h"

namespace tarnwick {

std::size_t wide_length(const veldorant_char* wide)
{
    return std::char_traits<veldorant_char>::length(wide);
}

char* reserve_narrow_buffer(NarrowCopy& copy, std::size_t bytes)
{
    if (bytes <= NarrowCopy::inline_capacity) {
        return copy.inline_buffer;
    }
    copy.heap_buffer.reset(new (std::nothrow) char[bytes]);
    return copy.heap_buffer.get();
}

const char* narrow_path_of(const std::string& path, NarrowCopy& copy)
{
    if (path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return nullptr;
    }
    return platform_narrow_path(path, copy);
}

}  // namespace tarnwick
