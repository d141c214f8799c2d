#include <cstdio>

#include "reports/region_page.h"
#include "screens/screens.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

void display_region_details(int index)
{
    if (index < 0 || index > NUM_REGIONS - 1) {
        std::printf("Invalid region index.\n");
        return;
    }
    write_region_page(stdout, index);
}

void display_all_regions()
{
    for (int index = 0; index < NUM_REGIONS; ++index) {
        display_region_details(index);
        std::printf("\n");
    }
}

}  // namespace tarnwick
