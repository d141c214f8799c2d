// SPDX-License-Identifier: MIT
#include <cstdio>

#include "text/guide_texts.h"
#include "front/banner.h"

namespace tarnwick {

void print_banner()
{
    std::fputs("\n", stdout);
    std::fputs(banner_body, stdout);
}

}  // namespace tarnwick
