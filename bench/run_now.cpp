// "Run Now" for each model and method: a full run of 32000 steps recorded as the Explorer
// keeps one, beside the same method and the model's arithmetic written out plainly here: the
// same arithmetic into an array of the same records, fresh for each run as a kept run's is,
// with no program object around it.
#include "RatioReporter.h"
#include "simulation/DormandPrince.h"
#include "simulation/Models.h"
#include "simulation/StateRun.h"

#include <benchmark/benchmark.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using L = long double;

// Each model's parameters as the doubles they are, as the program keeps them; the rates in
// extended precision, written out here. Each is also the system the plain adaptive loop
// integrates.
template <typename Rates> struct System : Rates {
    // The rates come from a dependent base class, so `this->` is needed for their names to be
    // found when the template is instantiated.
    PairOf<L> operator()(const L& r, const L& f) const {
        return {this->rabbits(r, f), this->foxes(r, f)};
    }
};

// The brackets fix the order of the products. Floating-point multiplication is not associative, so
// regrouping `(b * r) * f` can change the last bits of a step and, over a long run, the records.
struct LotkaVolterraRates {
    double a, b, c, d;
    L rabbits(L r, L f) const { return a * r - (b * r) * f; }
    L foxes(L r, L f) const { return (c * r) * f - d * f; }
};

struct CrowdedPreyRates {
    double a, b, c, d, K;
    L rabbits(L r, L f) const { return a * r * (1 - r / K) - b * r * f; }
    L foxes(L r, L f) const { return c * r * f - d * f; }
};

// The shared term `r * f / (1 + b * h * r)` levels off as rabbits grow: each fox's take tends to 1
// / h. With b = 0.5 and h = 2 it is 0.25 at r = 1, 0.45 at r = 9, and never reaches 0.5.
struct HollingTypeIIRates {
    double a, b, c, d, K, h;
    L rabbits(L r, L f) const { return a * r * (1 - r / K) - b * (r * f / (1 + b * h * r)); }
    L foxes(L r, L f) const { return c * (r * f / (1 + b * h * r)) - d * f; }
};

// Squaring r makes the take per fox fall with the square of r when rabbits are few, while it still
// levels off at 1 / h when they are many.
struct HollingTypeIIIRates {
    double a, b, c, d, K, h;
    L rabbits(L r, L f) const {
        return a * r * (1 - r / K) - b * (r * r * f / (1 + b * h * (r * r)));
    }
    L foxes(L r, L f) const { return c * (r * r * f / (1 + b * h * (r * r))) - d * f; }
};

// The extra `i * f` in the denominator lowers each fox's take as foxes grow; with i = 0 the rates
// are those of HollingTypeIIRates.
struct InterferenceRates {
    double a, b, c, d, K, h, i;
    L rabbits(L r, L f) const {
        return a * r * (1 - r / K) - b * (r * f / (1 + b * h * r + i * f));
    }
    L foxes(L r, L f) const { return c * (r * f / (1 + b * h * r + i * f)) - d * f; }
};

// Foxes are held by the rabbits present, not by a death rate: their rate is zero at f = r / q, so
// q = 2 and r = 100 give 50 foxes. The division by r needs r to be nonzero.
struct LeslieGowerRates {
    double a, b, K, h, s, q;
    L rabbits(L r, L f) const { return a * r * (1 - r / K) - b * r * f / (1 + b * h * r); }
    L foxes(L r, L f) const { return s * f * (1 - q * f / r); }
};

// The values are taken by position, so each list must follow the member order of its struct. The
// outer braces fill System and the inner ones its base. The last branch serves the three structs
// with six members; `if constexpr` keeps the longer and shorter lists from being compiled against
// the wrong struct.
template <typename Rates> System<Rates> ratesOf(const ModelParameters& p) {
    const ParameterValues& v = p.coefficients.values;
    if constexpr (std::is_same_v<Rates, LotkaVolterraRates>)
        return {{v[0], v[1], v[2], v[3]}};
    else if constexpr (std::is_same_v<Rates, CrowdedPreyRates>)
        return {{v[0], v[1], v[2], v[3], v[4]}};
    else if constexpr (std::is_same_v<Rates, InterferenceRates>)
        return {{v[0], v[1], v[2], v[3], v[4], v[5], v[6]}};
    else
        return {{v[0], v[1], v[2], v[3], v[4], v[5]}};
}

template <typename Step> void plainLoop(benchmark::State& state, L width, Step step) {
    for (auto _ : state) {
        std::vector<PopulationRecord> records;
        // One record more than the steps, for the start at time 0. Reserving up front keeps
        // push_back from reallocating during the run.
        records.reserve(MaxStepCount + 1);
        double r = DefaultStart.rabbits, f = DefaultStart.foxes;
        records.push_back({0, r, f});
        for (int n = 1; n <= MaxStepCount; ++n) {
            step(r, f);
            // The time is n times the width, not a running sum, so rounding errors do not build up
            // from step to step.
            records.push_back({double(n * width), r, f});
        }
        // Letting the pointer escape and then clobbering memory makes the stored records count as
        // used, so the compiler cannot drop the writes.
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
    }
}

ModelParameters withMethod(Model model, Method method) {
    ModelParameters parameters = defaultParameters();
    if (model != Model::LotkaVolterra)
        parameters.coefficients = defaultCoefficients(model);
    parameters.method = method;
    return parameters;
}

// Parameters and rates are prepared before the timed loop. The step lambdas capture by reference,
// which holds because plainLoop returns before these locals end. Rates must be the struct that
// belongs to the model, since ratesOf reads the coefficients by its layout.
template <typename Rates> void plain(benchmark::State& state, Model model, Method method) {
    const ModelParameters p = withMethod(model, method);
    const System<Rates> k = ratesOf<Rates>(p);
    const L h = p.step;
    switch (method) {
    case Method::Euler:
        return plainLoop(state, h, [&](double& r, double& f) {
            // Both old values are copied first, because r is overwritten before the foxes' rate is
            // computed.
            const L R = r, F = f;
            r = double(k.rabbits(R, F) * h + R);
            f = double(k.foxes(R, F) * h + F);
        });
    case Method::SemiImplicit:
        return plainLoop(state, h, [&](double& r, double& f) {
            const L R = r, F = f;
            // The foxes' rate takes the new rabbits still in extended precision, before they are
            // rounded to a double.
            const L newR = k.rabbits(R, F) * h + R;
            r = double(newR);
            f = double(k.foxes(newR, F) * h + F);
        });
    case Method::Heun:
        return plainLoop(state, h, [&](double& r, double& f) {
            const L R = r, F = f;
            const L dr = k.rabbits(R, F), df = k.foxes(R, F);
            // A full Euler step gives the trial point; the state then moves by the mean of the
            // rates at both ends. With rates 2 and 4 and h = 0.5 it moves 0.25 * 6 = 1.5.
            const L tr = R + h * dr, tf = F + h * df;
            r = double(R + h / 2 * (dr + k.rabbits(tr, tf)));
            f = double(F + h / 2 * (df + k.foxes(tr, tf)));
        });
    case Method::Rk4:
        return plainLoop(state, h, [&](double& r, double& f) {
            const L R = r, F = f;
            const L r1 = k.rabbits(R, F), f1 = k.foxes(R, F);
            const L r2 = k.rabbits(R + h / 2 * r1, F + h / 2 * f1);
            const L f2 = k.foxes(R + h / 2 * r1, F + h / 2 * f1);
            const L r3 = k.rabbits(R + h / 2 * r2, F + h / 2 * f2);
            const L f3 = k.foxes(R + h / 2 * r2, F + h / 2 * f2);
            const L r4 = k.rabbits(R + h * r3, F + h * f3), f4 = k.foxes(R + h * r3, F + h * f3);
            // The weights 1, 2, 2, 1 add up to 6, hence h / 6: equal rates at all four stages give
            // a plain step of h times that rate.
            r = double(R + h / 6 * (r1 + 2 * r2 + 2 * r3 + r4));
            f = double(F + h / 6 * (f1 + 2 * f2 + 2 * f3 + f4));
        });
    case Method::Rk45: {
        DormandPrince<L, System<Rates>, LandOnDoubles> integrator(k, p.tolerance);
        // The rate where the last step landed comes along, as the method carries it.
        PairOf<L> rate{};
        // Negative populations match no real state, so the first step computes its rate afresh.
        PhasePoint landed{-1, -1};
        return plainLoop(state, h, [&](double& r, double& f) {
            PairOf<L> at{r, f};
            // The carried rate holds only for the state it was computed at. When a new run puts r
            // and f back at the start, they differ from the last landing and the rate is computed
            // again.
            if (!(PhasePoint{r, f} == landed))
                rate = ::rates(integrator.system(), at.rabbits, at.foxes);
            integrator.advance(at, rate, p.step);
            r = double(at.rabbits);
            f = double(at.foxes);
            landed = {r, f};
        });
    }
    }
}

// The run is destroyed inside the loop, so freeing its records is timed here just as it is in
// plainLoop.
void runNow(benchmark::State& state, Model model, Method method) {
    const ModelParameters p = withMethod(model, method);
    for (auto _ : state) {
        const RecordedRun run = recordRun(p, DefaultStart, MaxStepCount);
        benchmark::DoNotOptimize(run.records.data());
    }
}

} // namespace

// Each model's plain loop, at its place in the list of models.
using PlainLoop = void (*)(benchmark::State&, Model, Method);
// Indexed by the Model value, so the order must be that of the enumeration. The assertion below
// checks the count alone; two swapped entries would still compile.
constexpr PlainLoop PlainLoops[] = {plain<LotkaVolterraRates>, plain<CrowdedPreyRates>,
                                    plain<HollingTypeIIRates>, plain<HollingTypeIIIRates>,
                                    plain<InterferenceRates>,  plain<LeslieGowerRates>};
static_assert(std::size(PlainLoops) == ModelCount, "every model has its plain loop");

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<RatioReporter::Comparison> comparisons;
    for (const ModelEntry& model : modelTable())
        for (const MethodName& entry : methodNames()) {
            // Lotka–Volterra's rows keep the names they always had.
            const std::string name =
                (model.model == Model::LotkaVolterra ? "" : std::string(model.name) + "/") +
                std::string(entry.name);
            // Copies for the lambdas to capture by value: the benchmarks run after these loops
            // have ended.
            const Method method = entry.method;
            const Model kind = model.model;
            RatioReporter::withMinimum(
                benchmark::RegisterBenchmark(
                    ("runNow/" + name).c_str(),
                    [kind, method](benchmark::State& s) { runNow(s, kind, method); }))
                ->Unit(benchmark::kMillisecond);
            RatioReporter::withMinimum(
                benchmark::RegisterBenchmark(("plainLoop/" + name).c_str(),
                                             [kind, method](benchmark::State& s) {
                                                 PlainLoops[std::size_t(kind)](s, kind, method);
                                             }))
                ->Unit(benchmark::kMillisecond);
            // These names must equal the registered ones exactly, as the reporter is given the
            // pairs by name.
            comparisons.push_back({"runNow/" + name, "plainLoop/" + name});
        }
    RatioReporter reporter(comparisons);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
