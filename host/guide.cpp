#include "guide.h"

#include <cstdio>

#include "cli.h"
#include "reports/full_report.h"
#include "screens/input.h"
#include "screens/screens.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick::host {

namespace {

enum GuideChoice {
    choice_exit = 0,
    choice_overview = 1,
    choice_details = 2,
    choice_all_regions = 3,
    choice_converter = 4,
    choice_search_wavelength = 5,
    choice_search_frequency = 6,
    choice_compare = 7,
    choice_export = 8,
    choice_usage = 9,
};

void print_menu()
{
    std::printf("\n");
    std::printf("--- ELECTROMAGNETIC SPECTRUM GUIDE ---\n");
    std::printf("1. Spectrum overview\n");
    std::printf("2. Region details\n");
    std::printf("3. All regions\n");
    std::printf("4. Unit converter\n");
    std::printf("5. Search by wavelength\n");
    std::printf("6. Search by frequency\n");
    std::printf("7. Compare two regions\n");
    std::printf("8. Export full report\n");
    std::printf("9. Usage\n");
    std::printf("0. Exit\n");
    std::printf("Enter choice: ");
}

void show_one_region()
{
    std::printf("Enter region number (1-%d): ", NUM_REGIONS);
    int number = 0;
    // Anything but 1..10, a read that found no number included, is left to
    // the screen's own "Invalid region index." line.
    const bool in_range = read_int(number) == ReadResult::value && number >= 1 && number <= NUM_REGIONS;
    display_region_details(in_range ? number - 1 : -1);
}

}  // namespace

int run_guide(const std::string& program_name)
{
    for (;;) {
        print_menu();
        int choice = 0;
        const ReadResult read = read_int(choice);
        if (read == ReadResult::end_of_input) {
            // Ends the prompt's line, so that whatever follows starts afresh.
            std::printf("\n");
            break;
        }
        if (read == ReadResult::not_a_number) {
            std::printf("Invalid choice.\n");
            continue;
        }
        switch (choice) {
        case choice_exit:
            std::fflush(stdout);
            return exit_success;
        case choice_overview:
            display_overview();
            break;
        case choice_details:
            show_one_region();
            break;
        case choice_all_regions:
            display_all_regions();
            break;
        case choice_converter:
            unit_converter_menu();
            break;
        case choice_search_wavelength:
            search_by_wavelength();
            break;
        case choice_search_frequency:
            search_by_frequency();
            break;
        case choice_compare:
            compare_regions();
            break;
        case choice_export:
            export_full_report();
            break;
        case choice_usage:
            print_usage(program_name.c_str());
            break;
        default:
            std::printf("Invalid choice.\n");
            break;
        }
    }
    std::fflush(stdout);
    return exit_success;
}

}  // namespace tarnwick::host
