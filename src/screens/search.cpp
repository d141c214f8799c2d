#include <cstdio>

#include "catalogue/number_text.h"
#include "screens/input.h"
#include "screens/screens.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

namespace {

// Prompts after an empty line and reads the value; false (with the line
// printed) when there is none, so that no search runs on an unset value.
bool read_search_value(const char* prompt, double& value)
{
    std::printf("\n");
    std::printf("%s", prompt);
    if (read_double(value) != ReadResult::value) {
        std::printf("Invalid number.\n");
        return false;
    }
    return true;
}

// Prints every region whose stored range [lower, upper] holds value, in
// table order; both bounds are inclusive, so a shared boundary lies in both
// neighbours. Returns whether any region matched.
bool print_matching_regions(double value, double EMRegion::*lower, double EMRegion::*upper)
{
    bool found = false;
    for (int index = 0; index < NUM_REGIONS; ++index) {
        const EMRegion& region = em_regions[index];
        if (value >= region.*lower) {
            if (value <= region.*upper) {
                std::printf("\n");
                std::printf("Found in region: %s\n", region.name);
                std::printf("Description: %s\n", region.description);
                found = true;
            }
        }
    }
    return found;
}

}  // namespace

void search_by_wavelength()
{
    double wavelength = 0.0;
    if (!read_search_value("Enter wavelength in meters: ", wavelength)) {
        return;
    }
    std::printf("\n");
    write_text(stdout, {"Searching for region containing wavelength ", scientific_text(wavelength, 3), " m...\n"});
    if (!print_matching_regions(wavelength, &EMRegion::wavelength_min, &EMRegion::wavelength_max)) {
        std::printf("Wavelength outside known EM spectrum range.\n");
    }
}

void search_by_frequency()
{
    double frequency = 0.0;
    if (!read_search_value("Enter frequency in Hz: ", frequency)) {
        return;
    }
    std::printf("\n");
    write_text(stdout, {"Searching for region containing frequency ", scientific_text(frequency, 3), " Hz...\n"});
    if (!print_matching_regions(frequency, &EMRegion::freq_min, &EMRegion::freq_max)) {
        std::printf("Frequency outside known EM spectrum range.\n");
    }
}

}  // namespace tarnwick
