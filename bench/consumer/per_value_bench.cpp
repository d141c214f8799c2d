// SPDX-License-Identifier: MIT
// Per-value calls of the public API in a consumer's loop at -O2, each beside
// the same arithmetic written inline, in alternate iterations: 1,024 values
// (in the caches) a pass, each figure's time per value and its ratio.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench_support.h"
#include "tarnwick/value.h"
#ifdef TARNWICK_HAS_CONVERSION
#include "tarnwick/conversion.h"
#endif

namespace {

using tarnwick::bench::run_paired;
constexpr std::size_t pass = 1024;

// Wavelengths from 1 nm to about 1 mm, none repeated.
std::vector<double> wavelengths()
{
    std::vector<double> values(pass);
    double x = 1e-9;
    for (double& v : values) {
        v = x;
        x *= 1.0135;
    }
    return values;
}

// Nanometres from 1 to about 10^6.
std::vector<double> nanometres()
{
    std::vector<double> values = wavelengths();
    for (double& v : values) {
        v *= 1e9;
    }
    return values;
}

template <typename Loop>
void pass_over(const std::vector<double>& in, std::vector<double>& out, Loop loop)
{
    loop(in.data(), out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
}

void per_value(benchmark::State& state)
{
    state.counters["values"] = static_cast<double>(pass);
}

void BM_FrequencyOfWavelengthAgainstInlineDivision(benchmark::State& state)
{
    const std::vector<double> in = wavelengths();
    std::vector<double> out(pass);
    run_paired(
        state,
        [&] {
            pass_over(in, out, [](const double* x, double* y) {
                for (std::size_t i = 0; i < pass; ++i) {
                    y[i] = tarnwick::frequency_of_wavelength(x[i], tarnwick::Constants::reference);
                }
            });
        },
        [&] {
            pass_over(in, out, [](const double* x, double* y) {
                for (std::size_t i = 0; i < pass; ++i) {
                    y[i] = 3.0e8 / x[i];
                }
            });
        });
    per_value(state);
}
BENCHMARK(BM_FrequencyOfWavelengthAgainstInlineDivision);

// The formula of nm to THz under the SI constants: the nanometres in metres,
// the frequency, the frequency in terahertz.
inline double nm_to_thz_exact(double x) { return 299792458.0 / (x / 1e9) / 1e12; }

void BM_ConvertNmToTHzExactAgainstInlineFormula(benchmark::State& state)
{
    const std::vector<double> in = nanometres();
    std::vector<double> out(pass);
    const tarnwick::Unit nm = *tarnwick::parse_unit("nm");
    const tarnwick::Unit thz = *tarnwick::parse_unit("THz");
    run_paired(
        state,
        [&] {
            pass_over(in, out, [&](const double* x, double* y) {
                for (std::size_t i = 0; i < pass; ++i) {
                    y[i] = tarnwick::convert(x[i], nm, thz, tarnwick::Constants::exact);
                }
            });
        },
        [&] {
            pass_over(in, out, [](const double* x, double* y) {
                for (std::size_t i = 0; i < pass; ++i) {
                    y[i] = nm_to_thz_exact(x[i]);
                }
            });
        });
    per_value(state);
}
BENCHMARK(BM_ConvertNmToTHzExactAgainstInlineFormula);

#ifdef TARNWICK_HAS_CONVERSION
void BM_ResolvedNmToTHzExactAgainstInlineFormula(benchmark::State& state)
{
    const std::vector<double> in = nanometres();
    std::vector<double> out(pass);
    const auto c = tarnwick::conversion(*tarnwick::parse_unit("nm"), *tarnwick::parse_unit("THz"),
                                        tarnwick::Constants::exact);
    run_paired(
        state,
        [&] {
            pass_over(in, out, [&](const double* x, double* y) {
                for (std::size_t i = 0; i < pass; ++i) {
                    y[i] = c(x[i]);
                }
            });
        },
        [&] {
            pass_over(in, out, [](const double* x, double* y) {
                for (std::size_t i = 0; i < pass; ++i) {
                    y[i] = nm_to_thz_exact(x[i]);
                }
            });
        });
    per_value(state);
}
BENCHMARK(BM_ResolvedNmToTHzExactAgainstInlineFormula);
#endif

}  // namespace

BENCHMARK_MAIN();
