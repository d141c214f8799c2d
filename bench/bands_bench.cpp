// The answer to a value with every standard's band (the set of rows that
// hold it), the equivalents, the colour and the lines, next to the answer
// alone, in alternate iterations of
// one benchmark: the cost the bands add to an answer.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "tarnwick/bands.h"
#include "tarnwick/value.h"

namespace {

using tarnwick::bench::run_paired;

// Values across the spectrum: radio, microwave, visible (with a colour and a
// line), ultraviolet, fibre infrared, X-ray.
const char* const values[] = {"100 MHz", "2.4 GHz", "656.3 nm", "500 nm", "254 nm", "1550 nm", "1 keV"};

void BM_AnswerWithBandsAgainstAnswer(benchmark::State& state)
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
        benchmark::DoNotOptimize(tarnwick::colour_of_wavelength(answer.wavelength_m));
        benchmark::DoNotOptimize(tarnwick::lines_near(answer.frequency_hz));
    };
    run_paired(state, answer_with_bands, answer_alone);
    state.SetLabel(text);
}
BENCHMARK(BM_AnswerWithBandsAgainstAnswer)->DenseRange(0, std::size(values) - 1);

// The same without the colour, whose fit of seven Gaussians is most of the
// cost for visible light.
void BM_AnswerWithBandsNoColourAgainstAnswer(benchmark::State& state)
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
        benchmark::DoNotOptimize(tarnwick::lines_near(answer.frequency_hz));
    };
    run_paired(state, answer_with_bands, answer_alone);
    state.SetLabel(std::string(text) + " (no colour)");
}
BENCHMARK(BM_AnswerWithBandsNoColourAgainstAnswer)->DenseRange(0, std::size(values) - 1);

}  // namespace

BENCHMARK_MAIN();
