// convert and the regions of a value for many values at once. Each
// conversion is laid out once as a list of single operations (the same
// operations, in the same order, as convert performs on one value) and run
// over blocks of values one operation at a time: every pass is a plain loop
// that the compiler vectorizes, and each value gets the same bits as
// convert would give it.
#include <cmath>
#include <cstddef>
#include <limits>

#include "catalogue/catalogue.h"
#include "catalogue/physics.h"
#include "tarnwick/value.h"

namespace tarnwick {

namespace {

struct Plan {
    ConversionStep steps[12];
    int count = 0;
    bool valid = true;

    void add_step(ConversionStep step) { steps[count++] = step; }
    void add(const ConversionSteps& list)
    {
        for (int i = 0; i < list.count; ++i) {
            add_step(list.steps[i]);
        }
    }
    // As convert's scaling: a multiplication by an exact power, or a
    // division by one for a negative exponent; nothing for 10^0.
    void scale(int exponent)
    {
        if (exponent > 0) {
            add_step({ConversionStep::times, powers_of_ten[exponent]});
        } else if (exponent < 0) {
            add_step({ConversionStep::divided_by, powers_of_ten[-exponent]});
        }
    }
};

Plan plan_of(const Unit& from, const Unit& to, Constants constants)
{
    Plan plan;
    if (from.exponent < -24 || from.exponent > 24 || to.exponent < -24 || to.exponent > 24) {
        plan.valid = false;
        return plan;
    }
    const PhysicsSteps& physics = physics_steps_of(constants);
    plan.scale(from.exponent);
    if (from.quantity != to.quantity || from.in_joules != to.in_joules) {
        switch (from.quantity) {
        case Quantity::frequency:
            break;
        case Quantity::wavelength:
            plan.add(physics.frequency_of_wavelength);
            break;
        case Quantity::wavenumber:
            plan.add_step({ConversionStep::into, 0.01});
            plan.add(physics.frequency_of_wavelength);
            break;
        case Quantity::energy:
            if (from.in_joules) {
                plan.add(physics.energy_ev_of_energy_j);
            }
            plan.add(physics.frequency_of_energy_ev);
            break;
        }
        switch (to.quantity) {
        case Quantity::frequency:
            break;
        case Quantity::wavelength:
            plan.add(physics.wavelength_of_frequency);
            break;
        case Quantity::wavenumber:
            plan.add(physics.wavelength_of_frequency);
            plan.add_step({ConversionStep::into, 0.01});
            break;
        case Quantity::energy:
            plan.add(to.in_joules ? physics.energy_j_of_frequency : physics.energy_ev_of_frequency);
            break;
        }
    }
    plan.scale(-to.exponent);
    return plan;
}

// Positive and finite, written so that it vectorizes: NaN fails both.
inline bool positive_finite(double value) { return value > 0.0 && value < std::numeric_limits<double>::infinity(); }

constexpr std::size_t block = 1024;

// Where the loader can choose (GCC on x86-64 Linux), a second copy for AVX2
// processors, which take four values per operation instead of two. Each
// operation stays one IEEE operation on each value, so the bits are the same.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define TARNWICK_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TARNWICK_VECTOR_CLONES
#endif

TARNWICK_VECTOR_CLONES
void run_plan(const Plan& plan, const double* values, std::size_t count, double* out)
{
    constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
    if (!plan.valid) {
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = not_a_number;
        }
        return;
    }
    for (std::size_t start = 0; start < count; start += block) {
        const std::size_t n = count - start < block ? count - start : block;
        const double* in = values + start;
        double* result = out + start;
        // The first operation reads the values, the others work in place
        // on the block while it is in the cache.
        const double* from = in;
        for (int s = 0; s < plan.count; ++s, from = result) {
            const double k = plan.steps[s].k;
            switch (plan.steps[s].kind) {
            case ConversionStep::times:
                for (std::size_t i = 0; i < n; ++i) {
                    result[i] = from[i] * k;
                }
                break;
            case ConversionStep::divided_by:
                for (std::size_t i = 0; i < n; ++i) {
                    result[i] = from[i] / k;
                }
                break;
            case ConversionStep::into:
                for (std::size_t i = 0; i < n; ++i) {
                    result[i] = k / from[i];
                }
                break;
            }
        }
        // A select, not a branch, so that this pass vectorizes too.
        for (std::size_t i = 0; i < n; ++i) {
            const double figure = from[i];
            const bool valid = positive_finite(in[i]) && positive_finite(figure);
            result[i] = valid ? figure : not_a_number;
        }
    }
}

}  // namespace

void convert_values(const double* values, std::size_t count, const Unit& from, const Unit& to,
                    Constants constants, double* out)
{
    run_plan(plan_of(from, to, constants), values, count, out);
}

void regions_holding_values(const double* values, std::size_t count, const Unit& unit, Constants constants,
                            bool* out)
{
    static constexpr Unit hertz{Quantity::frequency, false, 0};
    const Plan plan = plan_of(unit, hertz, constants);
    double frequencies[block];
    for (std::size_t start = 0; start < count; start += block) {
        const std::size_t n = count - start < block ? count - start : block;
        run_plan(plan, values + start, n, frequencies);
        bool* held = out + start * NUM_REGIONS;
        // Region by region, so that each pass is one comparison over the
        // block; NaN, for a value that cannot be converted, is in no range.
        for (int index = 0; index < NUM_REGIONS; ++index) {
            const EMRegion& region = em_regions[index];
            for (std::size_t i = 0; i < n; ++i) {
                held[i * NUM_REGIONS + static_cast<std::size_t>(index)] = holds_frequency(region, frequencies[i]);
            }
        }
    }
}

}  // namespace tarnwick
