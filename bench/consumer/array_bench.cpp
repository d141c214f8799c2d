// SPDX-License-Identifier: MIT
// convert_values beside a plain loop of the same formula, compiled here at
// -O3 -march=native, from 10^3 to 10^7 values; and conversions of one
// division beside a copy of the same number of doubles at 10^7, the most
// that a pass over memory can go. Figure and floor in alternate iterations.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "bench_support.h"
#include "tarnwick/value.h"

namespace {

using tarnwick::bench::run_paired;

std::vector<double> values_from(double first, double factor, std::size_t count)
{
    std::vector<double> values(count);
    double x = first;
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = x;
        x = (i % 4096 == 4095) ? first : x * factor;
    }
    return values;
}

void done_with(std::vector<double>& out)
{
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
}

// nm to THz under the guide's constants: the nanometres in metres, the
// frequency, the frequency in terahertz.
void BM_ConvertValuesNmToTHzAgainstPlainLoop(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<double> in = values_from(1.0, 1.003, count);
    std::vector<double> out(count);
    const tarnwick::Unit nm = *tarnwick::parse_unit("nm");
    const tarnwick::Unit thz = *tarnwick::parse_unit("THz");
    run_paired(
        state,
        [&] {
            tarnwick::convert_values(in.data(), count, nm, thz, tarnwick::Constants::reference, out.data());
            done_with(out);
        },
        [&] {
            const double* x = in.data();
            double* y = out.data();
            for (std::size_t i = 0; i < count; ++i) {
                y[i] = 3.0e8 / (x[i] / 1e9) / 1e12;
            }
            done_with(out);
        });
    state.counters["values"] = static_cast<double>(count);
}
BENCHMARK(BM_ConvertValuesNmToTHzAgainstPlainLoop)->RangeMultiplier(10)->Range(1000, 10000000);

// Hz to m and m to Hz: one division a value, against a copy of the values.
void single_division(benchmark::State& state, const char* from, const char* to)
{
    constexpr std::size_t count = 10000000;
    const std::vector<double> in = values_from(1e3, 1.01, count);
    std::vector<double> out(count);
    const tarnwick::Unit f = *tarnwick::parse_unit(from);
    const tarnwick::Unit t = *tarnwick::parse_unit(to);
    run_paired(
        state,
        [&] {
            tarnwick::convert_values(in.data(), count, f, t, tarnwick::Constants::reference, out.data());
            done_with(out);
        },
        [&] {
            std::memcpy(out.data(), in.data(), count * sizeof(double));
            done_with(out);
        });
}

void BM_ConvertValuesHzToMAgainstCopy(benchmark::State& state) { single_division(state, "Hz", "m"); }
void BM_ConvertValuesMToHzAgainstCopy(benchmark::State& state) { single_division(state, "m", "Hz"); }
BENCHMARK(BM_ConvertValuesHzToMAgainstCopy);
BENCHMARK(BM_ConvertValuesMToHzAgainstCopy);

}  // namespace

BENCHMARK_MAIN();
