// "Run Now" for each method: a full run of 32000 steps recorded as the Explorer keeps one,
// beside the same method written out plainly here: the same arithmetic into an array of
// the same records, fresh for each run as a kept run's is, with no program object around it.
#include "RatioReporter.h"
#include "simulation/DormandPrince.h"
#include "simulation/StateRun.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using L = long double;

// The coefficients as the doubles they are, as the program keeps them; the rates in
// extended precision.
struct Rates {
    double a, b, c, d;
    L rabbits(L r, L f) const { return a * r - (b * r) * f; }
    L foxes(L r, L f) const { return (c * r) * f - d * f; }
};

Rates rates(const ModelParameters& p) {
    const ParameterValues& k = p.coefficients.values;
    return {k[0], k[1], k[2], k[3]};
}

template <typename Step> void plainLoop(benchmark::State& state, L width, Step step) {
    for (auto _ : state) {
        std::vector<PopulationRecord> records;
        records.reserve(MaxStepCount + 1);
        double r = DefaultStart.rabbits, f = DefaultStart.foxes;
        records.push_back({0, r, f});
        for (int n = 1; n <= MaxStepCount; ++n) {
            step(r, f);
            records.push_back({double(n * width), r, f});
        }
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
    }
}

ModelParameters withMethod(Method method) {
    ModelParameters parameters = defaultParameters();
    parameters.method = method;
    return parameters;
}

void plain(benchmark::State& state, Method method) {
    const ModelParameters p = withMethod(method);
    const Rates k = rates(p);
    const L h = p.step;
    switch (method) {
    case Method::Euler:
        return plainLoop(state, h, [&](double& r, double& f) {
            const L R = r, F = f;
            r = double(k.rabbits(R, F) * h + R);
            f = double(k.foxes(R, F) * h + F);
        });
    case Method::SemiImplicit:
        return plainLoop(state, h, [&](double& r, double& f) {
            const L R = r, F = f;
            const L newR = k.rabbits(R, F) * h + R;
            r = double(newR);
            f = double(k.foxes(newR, F) * h + F);
        });
    case Method::Heun:
        return plainLoop(state, h, [&](double& r, double& f) {
            const L R = r, F = f;
            const L dr = k.rabbits(R, F), df = k.foxes(R, F);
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
            r = double(R + h / 6 * (r1 + 2 * r2 + 2 * r3 + r4));
            f = double(F + h / 6 * (f1 + 2 * f2 + 2 * f3 + f4));
        });
    case Method::Rk45: {
        DormandPrince<L, CoefficientsOf<L>, LandOnDoubles> integrator(
            LotkaVolterra::ratesOf<L>(p.coefficients.values), p.tolerance);
        // The rate where the last step landed comes along, as the method carries it.
        PairOf<L> rate{};
        PhasePoint landed{-1, -1};
        return plainLoop(state, h, [&](double& r, double& f) {
            PairOf<L> at{r, f};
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

void runNow(benchmark::State& state, Method method) {
    const ModelParameters p = withMethod(method);
    for (auto _ : state) {
        const RecordedRun run = recordRun(p, DefaultStart, MaxStepCount);
        benchmark::DoNotOptimize(run.records.data());
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<RatioReporter::Comparison> comparisons;
    for (const MethodName& entry : methodNames()) {
        const std::string name(entry.name);
        const Method method = entry.method;
        RatioReporter::withMinimum(
            benchmark::RegisterBenchmark(("runNow/" + name).c_str(),
                                         [method](benchmark::State& s) { runNow(s, method); }))
            ->Unit(benchmark::kMillisecond);
        RatioReporter::withMinimum(
            benchmark::RegisterBenchmark(("plainLoop/" + name).c_str(),
                                         [method](benchmark::State& s) { plain(s, method); }))
            ->Unit(benchmark::kMillisecond);
        comparisons.push_back({"runNow/" + name, "plainLoop/" + name});
    }
    RatioReporter reporter(comparisons);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
