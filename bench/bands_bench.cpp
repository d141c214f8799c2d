// SPDX-License-Identifier: MIT
// The answer to a value with every standard's band (the set of rows that
// hold it), the equivalents, the colour and the lines, next to the answer
// alone, in alternate iterations of
// one benchmark: the cost the bands add to an answer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench_support.h"
#include "tarnwick/bands.h"
#include "tarnwick/value.h"

namespace {

using tarnwick::bench::run_paired;

// Values across the spectrum: radio, microwave, visible (with a colour and a
// line), ultraviolet, fibre infrared, X-ray.
const char* const values[] = {"100 MHz", "2.4 GHz", "656.3 nm", "500 nm", "254 nm", "1550 nm", "1 keV"};

// The answer with everything the bands add, the colour when asked, against
// the answer alone, for values[index].
void answer_with_bands_against_answer(benchmark::State& state, bool with_colour)
{
    const char* text = values[state.range(0)];
    const tarnwick::ValueParse parse = tarnwick::parse_value(text);
    const auto answer_alone = [&] {
        benchmark::DoNotOptimize(tarnwick::answer_value(text, parse.value, tarnwick::Constants::reference));
    };
    const auto answer_with_bands = [&] {
        const tarnwick::ValueAnswer answer = tarnwick::answer_value(text, parse.value, tarnwick::Constants::reference);
        benchmark::DoNotOptimize(answer);
        benchmark::DoNotOptimize(tarnwick::held_bands(answer.frequency_hz, answer.wavelength_m));
        benchmark::DoNotOptimize(tarnwick::photon_equivalents(answer));
        if (with_colour) {
            benchmark::DoNotOptimize(tarnwick::colour_of_wavelength(answer.wavelength_m));
        }
        benchmark::DoNotOptimize(tarnwick::lines_near(answer.frequency_hz));
    };
    run_paired(state, answer_with_bands, answer_alone);
    state.SetLabel(with_colour ? std::string(text) : std::string(text) + " (no colour)");
}

void BM_AnswerWithBandsAgainstAnswer(benchmark::State& state) { answer_with_bands_against_answer(state, true); }
BENCHMARK(BM_AnswerWithBandsAgainstAnswer)->DenseRange(0, std::size(values) - 1);

// The same without the colour.
void BM_AnswerWithBandsNoColourAgainstAnswer(benchmark::State& state)
{
    answer_with_bands_against_answer(state, false);
}
BENCHMARK(BM_AnswerWithBandsNoColourAgainstAnswer)->DenseRange(0, std::size(values) - 1);

// band_indices over 10^6 frequencies against the least a search can do: a
// binary search of the same lower bounds in a plain array of doubles (what
// numpy's searchsorted does), each value then checked against its upper bound.
void BM_BandIndicesAgainstSearch(benchmark::State& state)
{
    const tarnwick::BandSystem system = tarnwick::BandSystem::itu;
    constexpr std::size_t count = 1000000;
    std::vector<double> frequencies(count);
    for (std::size_t i = 0; i < count; ++i) {
        frequencies[i] = std::pow(10.0, 20.0 * static_cast<double>((i * 7919) % count) / static_cast<double>(count));
    }
    std::vector<double> lows;
    std::vector<double> highs;
    for (const tarnwick::Band& band : tarnwick::bands_of(system)) {
        lows.push_back(band.low_base);
        highs.push_back(band.high_base);
    }
    const tarnwick::Unit hertz = *tarnwick::parse_unit("Hz");
    std::vector<int> out(count);
    const auto indices = [&] {
        tarnwick::band_indices(frequencies.data(), count, hertz, tarnwick::Constants::reference, system, out.data());
        benchmark::DoNotOptimize(out.data());
    };
    const auto search = [&] {
        for (std::size_t i = 0; i < count; ++i) {
            // (low, high]: the last row whose lower bound lies below the value.
            const auto at = std::lower_bound(lows.begin(), lows.end(), frequencies[i]) - lows.begin();
            out[i] = at > 0 && frequencies[i] <= highs[static_cast<std::size_t>(at - 1)] ? static_cast<int>(at - 1) : -1;
        }
        benchmark::DoNotOptimize(out.data());
    };
    run_paired(state, indices, search);
}
BENCHMARK(BM_BandIndicesAgainstSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
