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

constexpr std::size_t block = 1024;

// Where the loader can choose (GCC on x86-64 Linux), a second copy for AVX2
// processors, which take four values per operation instead of two. Each
// operation stays one IEEE operation on each value, so the bits are the same.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define TARNWICK_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define TARNWICK_VECTOR_CLONES
#endif

// Every step multiplies or divides by a positive finite number, so NaN stays
// NaN, a sign stays, and zero and infinity only turn into each other: the
// figure is positive and finite only where the value was. A select, not a
// branch, so that the loop vectorizes.
inline double checked(double figure)
{
    return positive_finite(figure) ? figure : std::numeric_limits<double>::quiet_NaN();
}

// One step over a block; the last one also puts NaN where the figure is not
// positive and finite, while the figure is still in a register.
template <bool last>
inline void run_step(ConversionStep step, const double* from, std::size_t n, double* result)
{
    const double k = step.k;
    auto finish = [](double figure) { return last ? checked(figure) : figure; };
    switch (step.kind) {
    case ConversionStep::times:
        for (std::size_t i = 0; i < n; ++i) {
            result[i] = finish(from[i] * k);
        }
        break;
    case ConversionStep::divided_by:
        for (std::size_t i = 0; i < n; ++i) {
            result[i] = finish(from[i] / k);
        }
        break;
    case ConversionStep::into:
        for (std::size_t i = 0; i < n; ++i) {
            result[i] = finish(k / from[i]);
        }
        break;
    }
}

TARNWICK_VECTOR_CLONES
void run_plan(const Plan& plan, const double* values, std::size_t count, double* out)
{
    if (!plan.valid) {
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = std::numeric_limits<double>::quiet_NaN();
        }
        return;
    }
    if (plan.count == 0) {
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = checked(values[i]);
        }
        return;
    }
    for (std::size_t start = 0; start < count; start += block) {
        const std::size_t n = count - start < block ? count - start : block;
        double* result = out + start;
        // The first operation reads the values, the others work in place
        // on the block while it is in the cache.
        const double* from = values + start;
        for (int s = 0; s + 1 < plan.count; ++s, from = result) {
            run_step<false>(plan.steps[s], from, n, result);
        }
        run_step<true>(plan.steps[plan.count - 1], from, n, result);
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
        // A value's ten answers are written side by side, as they are laid
        // out; NaN, for a value that cannot be converted, is in no range.
        for (std::size_t i = 0; i < n; ++i) {
            const double frequency = frequencies[i];
            for (int index = 0; index < NUM_REGIONS; ++index) {
                held[i * NUM_REGIONS + static_cast<std::size_t>(index)] = holds_frequency(em_regions[index], frequency);
            }
        }
    }
}

}  // namespace tarnwick
