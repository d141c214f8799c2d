#include <cstdio>

#include "catalogue/guide_texts.h"
#include "catalogue/number_text.h"
#include "screens/screens.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

void print_usage(const char* program_name)
{
    std::printf("\n");
    std::printf("Usage: %s <region_name>\n", program_name);
    std::printf("\n");
    std::printf("Available spectrum regions:\n");
    std::fputs(rule_line, stdout);
    for (int index = 0; index < NUM_REGIONS; ++index) {
        write_text(stdout, {"  ", integer_text(index + 1), ". ", em_regions[index].name, "\n"});
    }
    std::printf("\n");
    std::printf("Examples:\n");
    static constexpr const char* examples[] = {"Radio Waves", "Visible Light", "X-Rays", "Gamma Rays"};
    for (const char* example : examples) {
        std::printf("  %s \"%s\"\n", program_name, example);
    }
    std::printf("\n");
}

}  // namespace tarnwick
