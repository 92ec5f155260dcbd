// Each integration method against the same method written out plainly here, step by step in
// extended precision, and against what the true system does.
#include "simulation/Population.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

using L = long double;

struct State {
    L r, f;
};

// The program's coefficients, worked out here from the base rates.
const L A = 6.0L / 90000, B = 10.0L / 90000 / 200, C = 0.1L / 90000 / 200, D = 0.15L / 200;

L dR(const State& s) {
    return L(double(A)) * s.r - (L(double(B)) * s.r) * s.f;
}
L dF(const State& s) {
    return (L(double(C)) * s.r) * s.f - L(double(D)) * s.f;
}
State rounded(const State& s) {
    return {L(double(s.r)), L(double(s.f))};
}

// One step of each method as its textbook states it; every state stored as doubles.
State semiImplicitStep(State s, L h) {
    const L r = s.r + h * dR(s);
    return rounded({r, s.f + h * dF({r, s.f})});
}
State heunStep(State s, L h) {
    const State trial{s.r + h * dR(s), s.f + h * dF(s)};
    return rounded({s.r + h / 2 * (dR(s) + dR(trial)), s.f + h / 2 * (dF(s) + dF(trial))});
}
State rk4Step(State s, L h) {
    const State k1{dR(s), dF(s)};
    const State k2{dR({s.r + h / 2 * k1.r, s.f + h / 2 * k1.f}),
                   dF({s.r + h / 2 * k1.r, s.f + h / 2 * k1.f})};
    const State k3{dR({s.r + h / 2 * k2.r, s.f + h / 2 * k2.f}),
                   dF({s.r + h / 2 * k2.r, s.f + h / 2 * k2.f})};
    const State k4{dR({s.r + h * k3.r, s.f + h * k3.f}), dF({s.r + h * k3.r, s.f + h * k3.f})};
    return rounded({s.r + h / 6 * (k1.r + 2 * k2.r + 2 * k3.r + k4.r),
                    s.f + h / 6 * (k1.f + 2 * k2.f + 2 * k3.f + k4.f)});
}

// The quantity the true system keeps along every orbit.
L conserved(L r, L f) {
    return L(double(C)) * r - L(double(D)) * std::log(r) + L(double(B)) * f -
           L(double(A)) * std::log(f);
}

std::unique_ptr<Population> runOf(Method method, double step, int steps, double tolerance = 1e-10,
                                  PhasePoint start = DefaultStart,
                                  ModelParameters parameters = defaultParameters()) {
    parameters.method = method;
    parameters.step = step;
    parameters.tolerance = tolerance;
    auto run = std::make_unique<Population>();
    run->start(parameters, start);
    advance(*run, steps);
    return run;
}

struct FixedStepCase {
    const char* name;
    Method method;
    std::function<State(State, L)> step;
};

class FixedStepMethods : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedStepMethods, MatchTheTextbookStepToTheBitOverAFullRun) {
    const FixedStepCase& c = GetParam();
    const auto run = runOf(c.method, 5, MaxStepCount);
    ASSERT_EQ(run->stepCount(), MaxStepCount);
    State s{90000, 200};
    for (int n = 1; n <= MaxStepCount; ++n) {
        s = c.step(s, 5);
        ASSERT_EQ(run->log()[std::size_t(n)].rabbits, double(s.r)) << "record " << n;
        ASSERT_EQ(run->log()[std::size_t(n)].foxes, double(s.f)) << "record " << n;
        ASSERT_EQ(run->log()[std::size_t(n)].time, 5.0 * n);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, FixedStepMethods,
                         ::testing::Values(FixedStepCase{"SemiImplicit", Method::SemiImplicit,
                                                         semiImplicitStep},
                                           FixedStepCase{"Heun", Method::Heun, heunStep},
                                           FixedStepCase{"Rk4", Method::Rk4, rk4Step}),
                         [](const auto& info) { return std::string(info.param.name); });

// Far from the equilibrium the foxes' rate depends strongly on the rabbits: the foxes of
// the first step come from the rabbits after it, not before.
TEST(SemiImplicitEuler, FoxesAdvanceFromTheNewRabbits) {
    const auto run = runOf(Method::SemiImplicit, 50, 1, 1e-10, {600000, 1500});
    const State start{600000, 1500};
    const L newRabbits = start.r + 50 * dR(start);
    EXPECT_EQ(run->newest().rabbits, double(newRabbits));
    EXPECT_EQ(run->newest().foxes, double(start.f + 50 * dF({newRabbits, start.f})));
    EXPECT_NE(run->newest().foxes, double(start.f + 50 * dF(start)));
}

// A system a hundred times as fast as the program's, whose cycle lasts a few steps of 50: at
// the program's own rates even a step of 50 is so short that every tolerance down to 1e-12
// is met in one internal step, and the tolerance then decides nothing.
ModelParameters fastSystem() {
    ModelParameters fast = defaultParameters();
    for (double* k : {&fast.coefficients.values[0], &fast.coefficients.values[1],
                      &fast.coefficients.values[2], &fast.coefficients.values[3]})
        *k *= 100;
    return fast;
}

// H of any coefficients, from its definition.
L conserved(const Coefficients& k, L r, L f) {
    return L(k.values[2]) * r - L(k.values[3]) * std::log(r) + L(k.values[1]) * f -
           L(k.values[0]) * std::log(f);
}

// The largest change of H along the run, as a share of the orbit's size: H at the start
// less H at the equilibrium. H's own value means nothing (a constant added to it would
// conserve as well); its distance from the equilibrium's value is what tells the orbit
// through the start from its neighbours.
L largestOrbitChange(const Population& run) {
    const Coefficients& k = run.parameters().coefficients;
    const L rest = conserved(k, L(k.values[3]) / k.values[2], L(k.values[0]) / k.values[1]);
    const L start = conserved(k, run.first().rabbits, run.first().foxes);
    L largest = 0;
    for (const PopulationRecord& record : run.records())
        largest = std::max(largest, std::fabs((conserved(k, record.rabbits, record.foxes) - start) /
                                              (start - rest)));
    return largest;
}

TEST(Rk45, KeepsTheTrueOrbitToItsToleranceAndCountsItsSteps) {
    // 160000 time units in 3200 steps of 50: some 520 cycles of the fast system, each of
    // them longer than the small-oscillation period 2π/√(ad).
    constexpr int Steps = 3200;
    const ModelParameters fast = fastSystem();
    const Coefficients& k = fast.coefficients;
    const L cycles = Steps * 50 / (2 * std::acos(-1.0L) / std::sqrt(L(k.values[0]) * k.values[3]));
    std::int64_t internal[2] = {};
    const double tolerances[2] = {1e-9, 1e-12};
    for (int i = 0; i < 2; ++i) {
        const auto run = runOf(Method::Rk45, 50, Steps, tolerances[i], DefaultStart, fast);
        ASSERT_EQ(run->stepCount(), Steps);
        EXPECT_EQ(run->newest().time, 160000);
        // Every internal step's error within the tolerance: the orbit changes by about the
        // tolerance in each cycle.
        EXPECT_LT(largestOrbitChange(*run), 2 * tolerances[i] * cycles) << tolerances[i];
        ASSERT_TRUE(run->internalSteps());
        internal[i] = *run->internalSteps();
        // The tolerance, not the step width, sets the internal steps.
        EXPECT_GT(internal[i], 10 * Steps) << tolerances[i];
    }
    // The error estimate of a fifth-order step: a tolerance a thousand times tighter takes
    // 1000^(1/5), about 4 times as many internal steps.
    EXPECT_GT(double(internal[1]) / double(internal[0]), 3);
    EXPECT_LT(double(internal[1]) / double(internal[0]), 5.5);
    // A new start counts its own steps.
    auto again = runOf(Method::Rk45, 50, Steps, tolerances[0], DefaultStart, fast);
    const ModelParameters same = again->parameters();
    again->start(same, DefaultStart);
    advance(*again, Steps);
    EXPECT_EQ(again->internalSteps(), internal[0]);
    EXPECT_FALSE(runOf(Method::Euler, 5, 10)->internalSteps());
}

TEST(Rk45, AgreesWithRk4AtASmallStep) {
    // Time 1000: 20 steps of 50 for the adaptive method, 20000 of 0.05 for the classic one.
    const auto classic = runOf(Method::Rk4, 0.05, 20000);
    const auto adaptive = runOf(Method::Rk45, 50, 20, 1e-12);
    ASSERT_EQ(adaptive->newest().time, classic->newest().time);
    EXPECT_NEAR(adaptive->newest().rabbits / classic->newest().rabbits, 1, 1e-10);
    EXPECT_NEAR(adaptive->newest().foxes / classic->newest().foxes, 1, 1e-10);
}

// The method carries the rate at the state a step landed on into the next step; a step
// from any other state must start from that state's own rate.
TEST(Rk45, CarriesARateOnlyToTheStateItLandedOn) {
    ModelParameters p = defaultParameters();
    p.method = Method::Rk45;
    Rk45Method<LotkaVolterra> run(p);
    const PhasePoint landed = run.advance(DefaultStart);
    const PhasePoint elsewhere{landed.rabbits * 1.5, landed.foxes / 2};
    for (const PhasePoint& from : {landed, elsewhere, landed}) {
        Rk45Method<LotkaVolterra> fresh(p);
        EXPECT_EQ(run.advance(from), fresh.advance(from)) << from.rabbits << ", " << from.foxes;
    }
}

// In the fast system the tolerance decides how many internal steps the adaptive method
// takes and how close it comes.
TEST(Rk45, ItsToleranceSetsItsInternalStepsAndItsError) {
    const ModelParameters fast = fastSystem();
    const auto reference = runOf(Method::Rk4, 0.01, 20000, 0, DefaultStart, fast);
    const auto tight = runOf(Method::Rk45, 50, 4, 1e-12, DefaultStart, fast);
    const auto loose = runOf(Method::Rk45, 50, 4, 1e-4, DefaultStart, fast);
    ASSERT_EQ(tight->newest().time, reference->newest().time);
    const auto error = [&](const Population& run) {
        return std::fabs(run.newest().foxes / reference->newest().foxes - 1);
    };
    EXPECT_LT(error(*tight), 1e-9);
    EXPECT_GT(error(*loose), 10 * error(*tight));
    EXPECT_LT(*loose->internalSteps(), *tight->internalSteps());
}

// How far the run's end lies from the true orbit through its start, as a share of the
// conserved quantity's distance from its value at the equilibrium.
L orbitGrowth(const Population& run) {
    const L rest = conserved(double(D / C), double(A / B));
    const L start = conserved(run.first().rabbits, run.first().foxes) - rest;
    return (conserved(run.newest().rabbits, run.newest().foxes) - rest) / start - 1;
}

TEST(Drift, ShrinksWithTheStepForEulerAndStaysBoundedForSemiImplicitEuler) {
    // The same stretch of time at steps of 5 and 2.5: Euler's drift about halves.
    const L atFive = orbitGrowth(*runOf(Method::Euler, 5, 16000));
    const L atHalf = orbitGrowth(*runOf(Method::Euler, 2.5, 32000));
    EXPECT_GT(atFive, 0);
    EXPECT_NEAR(atFive / atHalf, 2, 0.2);
    // Symplectic Euler keeps a nearby conserved quantity: at any time of a full run its
    // orbit stays within a small band of the true one, while Euler's keeps growing.
    const auto symplectic = runOf(Method::SemiImplicit, 5, MaxStepCount);
    const L rest = conserved(double(D / C), double(A / B));
    const L start = conserved(90000, 200) - rest;
    for (const PopulationRecord& record : symplectic->records())
        ASSERT_LT(std::fabs((conserved(record.rabbits, record.foxes) - rest) / start - 1), 0.02)
            << "at time " << record.time;
    EXPECT_GT(orbitGrowth(*runOf(Method::Euler, 5, MaxStepCount)), 0.03);
}

// Rabbits that double each time unit, without foxes, at the largest step: Euler multiplies
// them by 101 each step, past 1e300 after about 150 steps.
ModelParameters fastRabbits() {
    ModelParameters parameters = defaultParameters();
    parameters.coefficients.values[0] = 2;
    return parameters;
}

TEST(LeavingTheRange, StopsTheRunAtTheStepThatLeftIt) {
    const auto run = runOf(Method::Euler, 50, MaxStepCount, 1e-10, {900000, 0}, fastRabbits());
    int expected = 1;
    for (L r = 900000; (r = L(double(2 * r * 50 + r))) <= 1e300L;)
        ++expected;
    ASSERT_TRUE(run->leftRangeAt());
    EXPECT_EQ(*run->leftRangeAt(), expected);
    EXPECT_EQ(run->rangeExit(), RangeExit::BeyondLargest);
    EXPECT_EQ(run->stepCount(), expected - 1);
    EXPECT_TRUE(run->ended());
    EXPECT_FALSE(run->full());
    for (const PopulationRecord& record : run->records())
        ASSERT_TRUE(std::isfinite(record.rabbits) && std::fabs(record.rabbits) <= 1e300);
    const PopulationRecord last = run->newest();
    EXPECT_FALSE(run->advance());
    EXPECT_EQ(run->newest().rabbits, last.rabbits);
}

TEST(LeavingTheRange, ItsMarkGoesWithANewStart) {
    auto run = runOf(Method::Euler, 50, MaxStepCount, 1e-10, {900000, 0}, fastRabbits());
    ASSERT_TRUE(run->leftRangeAt());
    run->start(defaultParameters(), DefaultStart);
    EXPECT_FALSE(run->leftRangeAt());
    EXPECT_FALSE(run->rangeExit());
    EXPECT_FALSE(run->ended());
}

// Euler steps too wide for the model overshoot zero; from there the other population grows
// without bound (to 1e291 rabbits and as many foxes below zero). The run ends before the
// first state below zero, found here by Euler written out plainly.
TEST(LeavingTheRange, APopulationBelowZeroEndsTheRunBeforeIt) {
    const struct {
        const char* name;
        Coefficients k;
        double step;
        PhasePoint start;
        RangeExit expected;
    } cases[] = {
        {"rabbits eaten beyond the last",
         {Model::LotkaVolterra, {0.01, 1e-4, 1e-4, 0.01}},
         50,
         DefaultStart,
         RangeExit::RabbitsBelowZero},
        {"foxes dying beyond the last",
         {Model::LotkaVolterra, {6.0 / 90000, 10.0 / 90000 / 200, 0.1 / 90000 / 200, 0.1}},
         50,
         DefaultStart,
         RangeExit::FoxesBelowZero},
        // The lynx and hare model fitted, in steps of 5 years: half its period.
        {"the fitted lynx and hare model",
         {Model::LotkaVolterra,
          {0.540158991496955, 0.027165357181665996, 0.023694638305108554, 0.79638604157654}},
         5,
         {34.60242465001503, 5.844506139677892},
         RangeExit::RabbitsBelowZero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const L a = c.k.values[0], b = c.k.values[1], cc = c.k.values[2], d = c.k.values[3];
        int expected = 0;
        for (State s{c.start.rabbits, c.start.foxes}; s.r >= 0 && s.f >= 0; ++expected)
            s = rounded({(a * s.r - (b * s.r) * s.f) * c.step + s.r,
                         ((cc * s.r) * s.f - d * s.f) * c.step + s.f});
        ModelParameters parameters = defaultParameters();
        parameters.coefficients = c.k;
        const auto run = runOf(Method::Euler, c.step, MaxStepCount, 1e-10, c.start, parameters);
        EXPECT_EQ(run->leftRangeAt(), expected);
        EXPECT_EQ(run->rangeExit(), c.expected);
        EXPECT_EQ(run->stepCount(), expected - 1);
        for (const PopulationRecord& record : run->records())
            ASSERT_TRUE(record.rabbits >= 0 && record.foxes >= 0) << "at time " << record.time;
    }
}

// The adaptive method gives up a step it cannot resolve, and says why: the run ends there as
// any run that leaves the range. A model far too stiff for its tolerance (orbits of a few
// thousandths of a time unit, steps of 50 at 1e-14) would take millions of internal steps
// for each step, and rates of 1e30 shrink the internal step to nothing.
TEST(Rk45, GivesUpAStepItCannotResolveAndSaysWhy) {
    const struct {
        const char* name;
        Coefficients k;
        double step;
        double tolerance;
        PhasePoint start;
        RangeExit expected;
    } cases[] = {
        {"too stiff",
         {Model::LotkaVolterra, {1000, 0.01, 0.01, 1000}},
         50,
         1e-14,
         DefaultStart,
         RangeExit::TooManyInternalSteps},
        {"rates no step resolves",
         {Model::LotkaVolterra, {1e30, 0, 0, 0}},
         1,
         1e-10,
         {90000, 0},
         RangeExit::StepUnresolved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelParameters parameters = defaultParameters();
        parameters.coefficients = c.k;
        const auto run = runOf(Method::Rk45, c.step, 10, c.tolerance, c.start, parameters);
        EXPECT_EQ(run->leftRangeAt(), 1);
        EXPECT_EQ(run->rangeExit(), c.expected);
        EXPECT_EQ(run->stepCount(), 0);
        EXPECT_LE(*run->internalSteps(), MostInternalStepsPerStep);
    }
    // The bound leaves alone a model that needs thousands of internal steps a step: the
    // fitted lynx and hare model, five of its periods a step, at the finest tolerance.
    ModelParameters lynx = defaultParameters();
    lynx.coefficients = {
        Model::LotkaVolterra,
        {0.540158991496955, 0.027165357181665996, 0.023694638305108554, 0.79638604157654}};
    const auto heavy = runOf(Method::Rk45, 50, 3, 1e-14, {35, 6}, lynx);
    EXPECT_FALSE(heavy->leftRangeAt());
    EXPECT_EQ(heavy->stepCount(), 3);
    EXPECT_GT(*heavy->internalSteps(), 3 * 1000);
}

} // namespace
