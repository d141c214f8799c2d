// SPDX-License-Identifier: MIT
// A value's answer: the figures in every quantity under both sets of
// constants, the regions that hold it, and the answer to a typed value or
// the library's message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "tarnwick/value.h"

namespace tarnwick {
namespace {

ValueAnswer answer(const std::string& text, Constants constants = Constants::reference)
{
    const ValueParse parse = parse_value(text);
    EXPECT_TRUE(parse.ok) << text << ": " << parse.error;
    return answer_value(text, parse.value, constants);
}

// The guide's constants, and the SI defining values.
constexpr double c_reference = 3.0e8;
constexpr double h_reference = 6.62607e-34;
constexpr double e_reference = 1.602e-19;
constexpr double c_exact = 299792458.0;
constexpr double h_exact = 6.62607015e-34;
constexpr double e_exact = 1.602176634e-19;

struct Figures {
    double wavelength_m;
    double frequency_hz;
    double energy_ev;
    double energy_j;
    double wavenumber_per_cm;
};

void expect_figures(const ValueAnswer& got, const Figures& want, const std::string& what)
{
    EXPECT_DOUBLE_EQ(got.wavelength_m, want.wavelength_m) << what;
    EXPECT_DOUBLE_EQ(got.frequency_hz, want.frequency_hz) << what;
    EXPECT_DOUBLE_EQ(got.energy_ev, want.energy_ev) << what;
    EXPECT_DOUBLE_EQ(got.energy_j, want.energy_j) << what;
    EXPECT_DOUBLE_EQ(got.wavenumber_per_cm, want.wavenumber_per_cm) << what;
    EXPECT_TRUE(got.representable) << what;
}

// Every figure from a frequency, with one set of constants.
Figures from_frequency(double f, double c, double h, double e)
{
    const double wavelength = c / f;
    return {wavelength, f, h * f / e, h * f, 1.0 / (wavelength * 100.0)};
}

TEST(ValueAnswer, FiguresUnderBothSetsOfConstants)
{
    for (const auto& [constants, c, h, e] :
         {std::tuple{Constants::reference, c_reference, h_reference, e_reference},
          std::tuple{Constants::exact, c_exact, h_exact, e_exact}}) {
        const std::string set = constants_name(constants);
        expect_figures(answer("2.4 GHz", constants), from_frequency(2.4e9, c, h, e), set + " 2.4 GHz");
        expect_figures(answer("500 nm", constants), from_frequency(c / 500e-9, c, h, e), set + " 500 nm");
        expect_figures(answer("20000 cm-1", constants), from_frequency(c * 20000.0 * 100.0, c, h, e),
                       set + " 20000 cm-1");
        expect_figures(answer("13.6 eV", constants), from_frequency(13.6 * e / h, c, h, e), set + " 13.6 eV");
        expect_figures(answer("2e-18 J", constants), from_frequency(2e-18 / h, c, h, e), set + " 2e-18 J");
        EXPECT_EQ(answer("13.6 eV", constants).energy_ev, 13.6);
        EXPECT_EQ(answer("2e-18 J", constants).energy_j, 2e-18);
        EXPECT_EQ(answer("500 nm", constants).wavelength_m, 500e-9);
        EXPECT_EQ(answer("2.4 GHz", constants).constants, constants);
    }
    // Known physics, to four figures: 13.6 eV is 91.16 nm, 500 nm 2.480 eV.
    EXPECT_NEAR(answer("13.6 eV", Constants::exact).wavelength_m, 91.16e-9, 0.01e-9);
    EXPECT_NEAR(answer("500 nm", Constants::exact).energy_ev, 2.480, 0.0005);
}

// With the reference constants every figure is what the library's own
// conversions give, so the answer agrees with the screens to the last bit.
TEST(ValueAnswer, ReferenceFiguresAreTheLibrarysConversions)
{
    const ValueAnswer f = answer("5e14 Hz");
    EXPECT_EQ(f.wavelength_m, frequency_to_wavelength(5e14));
    EXPECT_EQ(f.energy_ev, frequency_to_energy_ev(5e14));
    EXPECT_EQ(f.energy_j, 5e14 * PLANCK_CONSTANT);
    const ValueAnswer w = answer("700 nm");
    EXPECT_EQ(w.frequency_hz, wavelength_to_frequency(7e-7));
    EXPECT_EQ(w.frequency_hz, 428571428571428.56);
    EXPECT_EQ(w.wavenumber_per_cm, 0.01 / 7e-7);
    const ValueAnswer e = answer("3.1 eV");
    EXPECT_EQ(e.frequency_hz, energy_ev_to_frequency(3.1));
    EXPECT_EQ(e.frequency_hz, 749494043980821.2);
    EXPECT_EQ(e.wavelength_m, frequency_to_wavelength(749494043980821.2));
    EXPECT_EQ(answer("1e15 Hz").energy_ev, 4.136123595505619);
}

// One rule for every unit: the regions whose frequency range holds the
// value's frequency, bounds included. Frequency ranges (Hz): 1 Radio 1e3-1e9,
// 2 Microwaves 1e9-3e11, 3 Infrared 3e11-4.3e14, 4 Visible 4.3e14-7.5e14,
// 5 Ultraviolet 7.5e14-3e17, 6 Extreme Ultraviolet 3e17-3e18, 7 X-Rays
// 3e18-3e21, 8 Gamma Rays 3e21-3e24, 9 Cosmic Rays 1e18-1e40, 10 TeraHertz
// 1e11-1e13.
TEST(ValueAnswer, RegionsAreThoseWhoseFrequencyRangeHoldsTheValueInAnyUnit)
{
    struct RegionCase {
        std::string text;
        std::vector<int> numbers;  // 1..10, catalogue order
    };
    const RegionCase cases[] = {
        {"500nm", {4}},           // 6e14 Hz
        {"700 nm", {3}},          // 4.29e14 Hz, below Visible Light's 4.3e14
        {"400 nm", {4, 5}},       // 7.5e14 Hz exactly: a shared bound
        {"3 mm", {2, 10}},        // 1e11 Hz
        {"1 mm", {2, 3, 10}},     // 3e11 Hz
        {"0.1 nm", {6, 7, 9}},    // 3e18 Hz
        {"1 pm", {7, 9}},         // 3e20 Hz
        {"1e-32 m", {}},          // 3e40 Hz
        {"300 km", {1}},          // 1e3 Hz
        {"1 m", {1}},             // 3e8 Hz, as 300 MHz
        {"300 MHz", {1}},
        {"400 km", {}},           // 750 Hz
        {"1 kHz", {1}},
        {"1 GHz", {1, 2}},
        {"100 GHz", {2, 10}},
        {"300 GHz", {2, 3, 10}},
        {"20 THz", {3}},
        {"1 EHz", {6, 9}},
        {"3 ZHz", {7, 8, 9}},
        {"1e40 Hz", {9}},
        {"1e41 Hz", {}},
        {"500 Hz", {}},
        {"1.77 eV", {3}},         // 4.28e14 Hz
        {"3.1 eV", {4}},          // 7.49e14 Hz
        {"1.24 keV", {5}},        // 2.998e17 Hz
        {"12.4 keV", {6, 9}},     // 2.998e18 Hz
        {"4.14 neV", {1}},        // 1.0e6 Hz
        {"1 ueV", {1}},           // 2.42e8 Hz
        {"1e32 eV", {}},          // 2.4e46 Hz
        {"1 J", {9}},             // 1.5e33 Hz
        {"1e-40 J", {}},
        {"25000 cm-1", {4, 5}},   // 400 nm
        {"1 cm-1", {2}},          // 3e10 Hz
        {"1e-3 cm-1", {1}},       // 10 m, 3e7 Hz
    };
    for (const RegionCase& c : cases) {
        std::vector<int> numbers;
        for (const int index : answer(c.text).regions) {
            numbers.push_back(index + 1);
        }
        EXPECT_EQ(numbers, c.numbers) << c.text;
    }
}

// Every region's two frequency bounds, each typed in all four quantities a
// millionth inside the bound and a millionth outside it: the region holds
// the one and not the other, whichever unit it came in.
TEST(ValueAnswer, EveryRegionsBoundsAnswerTheSameInEveryQuantity)
{
    const auto typed = [](double frequency_hz, Quantity quantity) {
        char text[64];
        switch (quantity) {
        case Quantity::frequency:
            std::snprintf(text, sizeof text, "%.17g Hz", frequency_hz);
            break;
        case Quantity::wavelength:
            std::snprintf(text, sizeof text, "%.17g m", SPEED_OF_LIGHT / frequency_hz);
            break;
        case Quantity::energy:
            std::snprintf(text, sizeof text, "%.17g eV", frequency_hz * PLANCK_CONSTANT / ELEMENTARY_CHARGE);
            break;
        case Quantity::wavenumber:
            std::snprintf(text, sizeof text, "%.17g cm-1", 0.01 * frequency_hz / SPEED_OF_LIGHT);
            break;
        }
        return std::string(text);
    };
    const auto holds = [](const ValueAnswer& a, int index) {
        return std::find(a.regions.begin(), a.regions.end(), index) != a.regions.end();
    };
    for (int index = 0; index < NUM_REGIONS; ++index) {
        const EMRegion& region = em_regions[index];
        struct Probe {
            double frequency_hz;
            bool inside;
        };
        const Probe probes[] = {
            {region.freq_min * (1 + 1e-6), true},
            {region.freq_min * (1 - 1e-6), false},
            {region.freq_max * (1 - 1e-6), true},
            {region.freq_max * (1 + 1e-6), false},
        };
        for (const Probe& probe : probes) {
            for (const Quantity quantity :
                 {Quantity::frequency, Quantity::wavelength, Quantity::energy, Quantity::wavenumber}) {
                const std::string text = typed(probe.frequency_hz, quantity);
                EXPECT_EQ(holds(answer(text), index), probe.inside) << region.name << ": " << text;
            }
        }
    }
}

TEST(ValueAnswer, AValueWhoseConversionsOverflowIsNotRepresentable)
{
    EXPECT_FALSE(answer("1e-310 m").representable);  // its frequency is infinite
    EXPECT_FALSE(answer("1e-300 Hz").representable);  // its energy underflows to zero
    EXPECT_TRUE(answer("1e40 Hz").representable);
}

// What every face answers: the answer, or one message naming the text and
// what is wrong with it.
TEST(AnswerQuery, TheAnswerOrTheLibrarysMessage)
{
    const QueryAnswer read = answer_query("500 nm", Constants::exact);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.answer.query, "500 nm");
    EXPECT_EQ(read.answer.quantity, Quantity::wavelength);
    EXPECT_EQ(read.answer.constants, Constants::exact);
    EXPECT_DOUBLE_EQ(read.answer.frequency_hz, c_exact / 500e-9);
    EXPECT_EQ(read.answer.regions, std::vector<int>{3});
    EXPECT_TRUE(read.answer.representable);
    EXPECT_EQ(read.error, "");

    struct FailureCase {
        const char* text;
        std::string error;
    };
    const std::string units = "; " + std::string(accepted_units_text());
    const FailureCase failures[] = {
        {"500 furlongs", "'500 furlongs': unknown unit 'furlongs' (units are case-sensitive)" + units},
        {"", "'': no value" + units},
        // Read, but 3e8 / 1e-310 m is an infinite frequency.
        {"1e-310 m", "'1e-310 m': the value is out of range: one of its conversions overflows or underflows"},
        // Read, but its wavelength of 3e308 m overflows.
        {"1e-300 Hz", "'1e-300 Hz': the value is out of range: one of its conversions overflows or underflows"},
    };
    for (const FailureCase& c : failures) {
        const QueryAnswer failed = answer_query(c.text, Constants::reference);
        EXPECT_FALSE(failed.ok) << c.text;
        EXPECT_EQ(failed.error, c.error);
    }
}

// One QueryAnswer answering line after line: each call gives what
// answer_query gives for that text alone, whatever the calls before it
// left (more regions, a longer query, a failure).
TEST(AnswerQuery, IntoAKeptAnswerIsTheSameAsAnswerQuery)
{
    struct Step {
        const char* text;
        Constants constants;
    };
    const Step steps[] = {
        {"300 GHz", Constants::reference},             // three regions
        {"10 nm", Constants::exact},                   // one
        {"  2.99792458e10   cm-1 ", Constants::exact},  // a long query
        {"1 GHz", Constants::reference},               // two, a short query
        {"500 furlongs", Constants::reference},        // unread
        {"1e-310 m", Constants::reference},            // read, out of range
        {"13.6 eV", Constants::reference},
        {"", Constants::exact},
        {"3e19 Hz", Constants::exact},
    };
    QueryAnswer kept{};
    for (const Step& step : steps) {
        const QueryAnswer want = answer_query(step.text, step.constants);
        EXPECT_EQ(answer_query_into(step.text, step.constants, kept), want.ok) << step.text;
        EXPECT_EQ(kept.ok, want.ok) << step.text;
        if (!want.ok) {
            EXPECT_EQ(kept.error, want.error) << step.text;
            continue;
        }
        EXPECT_EQ(kept.error, "") << step.text;
        const ValueAnswer& got = kept.answer;
        EXPECT_EQ(got.query, want.answer.query);
        EXPECT_EQ(got.quantity, want.answer.quantity) << step.text;
        EXPECT_EQ(got.constants, want.answer.constants) << step.text;
        // The same doubles, bit for bit.
        for (const double ValueAnswer::*figure :
             {&ValueAnswer::wavelength_m, &ValueAnswer::frequency_hz, &ValueAnswer::energy_ev, &ValueAnswer::energy_j,
              &ValueAnswer::wavenumber_per_cm}) {
            EXPECT_EQ(std::memcmp(&(got.*figure), &(want.answer.*figure), sizeof(double)), 0) << step.text;
        }
        EXPECT_EQ(got.regions, want.answer.regions) << step.text;
        EXPECT_TRUE(got.representable) << step.text;
        // Its texts as well, appended after what is already there.
        std::string json = "before\n";
        append_value_answer_json(json, got);
        EXPECT_EQ(json, "before\n" + value_answer_json(want.answer)) << step.text;
        std::string text = "before\n";
        append_value_answer_text(text, got);
        EXPECT_EQ(text, "before\n" + value_answer_text(want.answer)) << step.text;
    }
}

// One figure of a typed value: the figure answer_query and answer_in_unit
// give, bit for bit, or answer_query's error.
TEST(AnswerQuery, InUnitIsTheAnswersFigure)
{
    struct Case {
        const char* text;
        Constants constants;
        const char* unit;
        const char* figure;  // shortest digits; nullptr where the answer fails
    };
    const Case cases[] = {
        {"500 nm", Constants::reference, "nm", "500"},  // 5e-07 m, digits shifted
        {"1 GHz", Constants::reference, "MHz", "1000"},
        {"1 m", Constants::exact, "Hz", "299792458"},
        {"1 m", Constants::reference, "Hz", "3e+08"},
        {"1 GHz", Constants::reference, "nm", "3e+08"},  // 0.3 m
        {"13.6 eV", Constants::exact, "eV", "13.6"},
        {"1 kJ", Constants::reference, "J", "1000"},
        {"  2   cm-1 ", Constants::exact, "cm-1", "2"},
        {"1 cm-1", Constants::reference, "m", "0.01"},
        // Every figure representable, but 1e310 fHz is not: NaN, as
        // answer_in_unit gives, for the caller to report.
        {"1e295 Hz", Constants::reference, "fHz", "nan"},
        {"500 furlongs", Constants::reference, "Hz", nullptr},
        {"0 nm", Constants::reference, "Hz", nullptr},
        {"", Constants::exact, "Hz", nullptr},
        // The figure asked for is fine; another underflows.
        {"1e-300 Hz", Constants::reference, "Hz", nullptr},
        {"1e-310 m", Constants::reference, "m", nullptr},
    };
    std::string error = "left from before";
    for (const Case& c : cases) {
        const std::optional<Unit> unit = parse_unit(c.unit);
        ASSERT_TRUE(unit) << c.unit;
        const QueryAnswer want = answer_query(c.text, c.constants);
        double figure = -1.0;
        const bool ok = answer_query_in_unit(c.text, c.constants, *unit, figure, error);
        EXPECT_EQ(ok, c.figure != nullptr) << c.text;
        EXPECT_EQ(ok, want.ok) << c.text;
        if (!ok) {
            EXPECT_EQ(error, want.error) << c.text;
            continue;
        }
        EXPECT_EQ(shortest_number(figure), c.figure) << c.text << " in " << c.unit;
        const double old = answer_in_unit(want.answer, *unit);
        if (std::isnan(old)) {
            EXPECT_TRUE(std::isnan(figure)) << c.text;
        } else {
            EXPECT_EQ(std::memcmp(&figure, &old, sizeof(double)), 0) << c.text << " in " << c.unit;
        }
    }
}

}  // namespace
}  // namespace tarnwick
