// A sweep of 1000 full runs of the program's model, against the same work written as a
// plain loop, and on both cores against one.
#include "analysis/Sweep.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

namespace {

constexpr int Runs = 1000;
constexpr double FewestFoxes = 100;
constexpr double MostFoxes = 300;

SweepPlan plan() {
    SweepPlan plan;
    plan.axes = {{SweepQuantity::Foxes, FewestFoxes, MostFoxes, Runs, false}};
    return plan;
}

// What the plain loop keeps of a run: the figures a sweep's row holds.
struct PlainFigures {
    double rabbits, foxes;
    double leastRabbits, mostRabbits, leastFoxes, mostFoxes;
    int lastPeak = -1, peakBefore = -1;
    std::optional<int> leftRangeAt = {};
    long double drift = 0, halfStepChange = 0;
};

// Lotka–Volterra's coefficients by name, as the program's table places them.
struct Abcd {
    double rabbitGrowth, predation, foxGain, foxDeath;
};
Abcd abcdOf(const Coefficients& k) {
    return {k.values[0], k.values[1], k.values[2], k.values[3]};
}

// Explicit Euler from the start, each step's rates in extended precision and its state
// kept as doubles, the coefficients as the doubles they are, as the program keeps them;
// with the extremes and the rabbit peaks as they pass where Tally is set.
template <bool Tally>
PlainFigures eulerRun(const Abcd& k, long double width, double rabbits, double foxes, int steps) {
    const double a = k.rabbitGrowth, b = k.predation, c = k.foxGain, d = k.foxDeath;
    PlainFigures run{rabbits, foxes, rabbits, rabbits, foxes, foxes};
    bool rising = false;
    for (int step = 1; step <= steps; ++step) {
        const long double r = run.rabbits, f = run.foxes;
        const double nextRabbits = double((a * r - (b * r) * f) * width + r);
        const double nextFoxes = double(((c * r) * f - d * f) * width + f);
        // Out of range as the program's runs are: below zero, beyond 1e300, or no number.
        if (!(nextRabbits >= 0 && nextRabbits <= 1e300 && nextFoxes >= 0 && nextFoxes <= 1e300)) {
            run.leftRangeAt = step;
            break;
        }
        if constexpr (Tally) {
            run.leastRabbits = std::min(run.leastRabbits, nextRabbits);
            run.mostRabbits = std::max(run.mostRabbits, nextRabbits);
            run.leastFoxes = std::min(run.leastFoxes, nextFoxes);
            run.mostFoxes = std::max(run.mostFoxes, nextFoxes);
            if (rising && run.rabbits >= nextRabbits) {
                run.peakBefore = run.lastPeak;
                run.lastPeak = step - 1;
            }
            rising = nextRabbits > run.rabbits;
        }
        run.rabbits = nextRabbits;
        run.foxes = nextFoxes;
    }
    return run;
}

// The orbit's size, d·(u − 1 − ln u) + a·(v − 1 − ln v) with u and v the populations over
// their equilibrium values.
long double orbitSize(const Abcd& k, double rabbits, double foxes) {
    const long double u = std::log(rabbits / ((long double)k.foxDeath / k.foxGain));
    const long double v = std::log(foxes / ((long double)k.rabbitGrowth / k.predation));
    return k.foxDeath * (std::expm1(u) - u) + k.rabbitGrowth * (std::expm1(v) - v);
}

PlainFigures plainRun(const Abcd& k, double width, double rabbits, double foxes) {
    PlainFigures run = eulerRun<true>(k, width, rabbits, foxes, MaxStepCount);
    run.drift = orbitSize(k, run.rabbits, run.foxes) / orbitSize(k, rabbits, foxes) - 1;
    const PlainFigures finer = eulerRun<false>(k, width / 2, rabbits, foxes, 2 * MaxStepCount);
    const long double restRabbits = (long double)k.foxDeath / k.foxGain;
    const long double restFoxes = (long double)k.rabbitGrowth / k.predation;
    const long double u = run.rabbits / restRabbits, v = run.foxes / restFoxes;
    run.halfStepChange =
        std::hypot(finer.rabbits / restRabbits - u, finer.foxes / restFoxes - v) / std::hypot(u, v);
    return run;
}

void plainLoop(benchmark::State& state) {
    const SweepPlan grid = plan();
    for (auto _ : state)
        for (int i = 0; i < Runs; ++i) {
            const SweepPoint point = grid.pointAt(i);
            PlainFigures run = plainRun(abcdOf(point.model.coefficients), point.model.step,
                                        point.start.rabbits, point.start.foxes);
            benchmark::DoNotOptimize(run);
        }
}

void sweepOn(benchmark::State& state, int threads) {
    const SweepPlan grid = plan();
    for (auto _ : state) {
        double sum = 0;
        runSweep(grid, {0, grid.runCount()}, threads,
                 {.row = [&sum](const SweepRow& row) { sum += row.numbers.end.rabbits; }});
        benchmark::DoNotOptimize(sum);
    }
}

void registerBenchmark(const char* name, void (*body)(benchmark::State&)) {
    RatioReporter::withMinimum(benchmark::RegisterBenchmark(name, body))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    registerBenchmark("plainLoop", plainLoop);
    registerBenchmark("sweepOneThread", [](benchmark::State& state) { sweepOn(state, 1); });
    registerBenchmark("sweepTwoThreads", [](benchmark::State& state) { sweepOn(state, 2); });
    RatioReporter reporter{{"sweepOneThread", "plainLoop"}, {"sweepTwoThreads", "sweepOneThread"}};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
