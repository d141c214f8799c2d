#include <cstdio>

#include "catalogue/number_text.h"
#include "screens/input.h"
#include "screens/screens.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {

namespace {

// Reads the option's number after its prompt; false (with the line printed)
// when there is none, so that no conversion runs on an unset value.
bool read_value(const char* prompt, double& value)
{
    std::printf("%s", prompt);
    if (read_double(value) != ReadResult::value) {
        std::printf("Invalid number.\n");
        return false;
    }
    return true;
}

}  // namespace

void unit_converter_menu()
{
    std::printf("\n");
    std::printf("--- UNIT CONVERTER ---\n");
    std::printf("1. Frequency (Hz) to Wavelength (m)\n");
    std::printf("2. Wavelength (m) to Frequency (Hz)\n");
    std::printf("3. Frequency (Hz) to Energy (eV)\n");
    std::printf("4. Energy (eV) to Frequency (Hz)\n");
    std::printf("5. Back to main menu\n");
    std::printf("Select option: ");

    int choice = 0;
    if (read_int(choice) != ReadResult::value) {
        std::printf("Invalid choice.\n");
        return;
    }
    double value = 0.0;
    switch (choice) {
    case 1:
        if (read_value("Enter frequency in Hz: ", value)) {
            const double wavelength = frequency_to_wavelength(value);
            write_text(stdout, {"Wavelength: ", scientific_text(wavelength, 3), " meters (",
                                fixed_text(wavelength * 1.0e9, 3), " nm)\n"});
        }
        break;
    case 2:
        if (read_value("Enter wavelength in meters: ", value)) {
            write_text(stdout, {"Frequency: ", scientific_text(wavelength_to_frequency(value), 3), " Hz\n"});
        }
        break;
    case 3:
        if (read_value("Enter frequency in Hz: ", value)) {
            write_text(stdout, {"Energy: ", scientific_text(frequency_to_energy_ev(value), 3), " eV\n"});
        }
        break;
    case 4:
        if (read_value("Enter energy in eV: ", value)) {
            write_text(stdout, {"Frequency: ", scientific_text(energy_ev_to_frequency(value), 3), " Hz\n"});
        }
        break;
    case 5:
        break;
    default:
        std::printf("Invalid choice.\n");
        break;
    }
}

}  // namespace tarnwick
