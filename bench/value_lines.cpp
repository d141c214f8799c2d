// SPDX-License-Identifier: MIT
// Writes n lines of values as `--value -` reads them, the same lines on
// every machine: a fixed sequence of pseudo-random numbers of one to seven
// significant digits in units of all four quantities, with SI prefixes.
//   value_lines N > lines.txt
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: value_lines COUNT\n", stderr);
        return 2;
    }
    const unsigned long long count = std::strtoull(argv[1], nullptr, 10);
    static const char* const units[] = {"nm",  "um",  "mm",  "cm",  "m",   "km",  "angstrom", "Hz",
                                        "kHz", "MHz", "GHz", "THz", "PHz", "EHz", "meV",      "eV",
                                        "keV", "MeV", "GeV", "cm-1"};
    constexpr unsigned unit_count = sizeof units / sizeof units[0];
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>(state >> 33);
    };
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (unsigned long long i = 0; i < count; ++i) {
        const unsigned whole = 1 + next() % 999;
        const unsigned fraction_digits = next() % 5;  // 0 to 4 digits after the point
        const char* unit = units[next() % unit_count];
        if (fraction_digits == 0) {
            std::printf("%u %s\n", whole, unit);
        } else {
            unsigned limit = 1;
            for (unsigned d = 0; d < fraction_digits; ++d) {
                limit *= 10;
            }
            std::printf("%u.%0*u %s\n", whole, static_cast<int>(fraction_digits), next() % limit, unit);
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
