#include "text/escape.h"

#include <string>
#include <string_view>

#include "tarnwick/console.h"

namespace tarnwick {

std::string escape_controls(std::string_view text)
{
    std::string shown(text.size() * 4, '\0');
    shown.resize(static_cast<std::size_t>(escape_control_characters(text.data(), text.size(), shown.data()) -
                                          shown.data()));
    return shown;
}

}  // namespace tarnwick
