// The true period and the half-step check against the same quantities worked out here in
// another way: the orbit followed by classic RK4 at a fine step, the crossing of the
// start's level found by interpolation; the half-step run written out as a plain loop.
#include "analysis/TruePeriod.h"
#include "analysis/HalfStepCheck.h"
#include "export/FigureText.h"
#include "simulation/Population.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using L = long double;

struct Point {
    L r, f;
};

Point rate(const Coefficients& k, Point s) {
    return {k.values[0] * s.r - k.values[1] * s.r * s.f,
            k.values[2] * s.r * s.f - k.values[3] * s.f};
}

Point rk4(const Coefficients& k, Point s, L h) {
    const Point a = rate(k, s);
    const Point b = rate(k, {s.r + h / 2 * a.r, s.f + h / 2 * a.f});
    const Point c = rate(k, {s.r + h / 2 * b.r, s.f + h / 2 * b.f});
    const Point d = rate(k, {s.r + h * c.r, s.f + h * c.f});
    return {s.r + h / 6 * (a.r + 2 * b.r + 2 * c.r + d.r),
            s.f + h / 6 * (a.f + 2 * b.f + 2 * c.f + d.f)};
}

// The foxes pass the start's level twice a period, once each way; the second passing after
// the start, interpolated linearly between two fine steps, is the return.
L periodByRk4(const Coefficients& k, Point start, L h) {
    Point s = rk4(k, start, h);
    L t = h;
    int passings = 0;
    for (;;) {
        const Point next = rk4(k, s, h);
        if ((s.f - start.f) * (next.f - start.f) <= 0 && ++passings == 2)
            return t + h * (start.f - s.f) / (next.f - s.f);
        s = next;
        t += h;
    }
}

TEST(TruePeriod, IsTheTimeOfTheOrbitsFirstReturn) {
    const Coefficients k = defaultParameters().coefficients;
    // The program's start, a larger orbit, and one close to the equilibrium.
    for (const PhasePoint start :
         {PhasePoint{90000, 200}, PhasePoint{400000, 30}, PhasePoint{135500, 120.5}}) {
        const RunFigure period = truePeriod(k, start);
        ASSERT_TRUE(period.value) << period.reason;
        const L expected = periodByRk4(k, {start.rabbits, start.foxes}, 0.25);
        EXPECT_NEAR(double(*period.value / expected), 1, 1e-8) << start.rabbits;
    }
    EXPECT_EQ(periodText(truePeriod(k, {90000, 200})), "30608");
    // Near the equilibrium it is the small-oscillation period.
    EXPECT_NEAR(double(*truePeriod(k, {135001, 120}).value / *smallOscillationPeriod(k).value), 1,
                1e-6);
}

TEST(TruePeriod, IsUndefinedWithoutAnOrbit) {
    Coefficients k = defaultParameters().coefficients;
    EXPECT_EQ(truePeriod(k, {135000, 120}).reason, "start at the equilibrium");
    EXPECT_EQ(truePeriod(k, {90000, 0}).reason, "foxes at or below zero");
    EXPECT_EQ(truePeriod(k, {0, 200}).reason, "rabbits at or below zero");
    // Rabbits that grow fast enough take this orbit through populations like 1e-12000.
    Coefficients fast = k;
    fast.values[0] = 2;
    EXPECT_EQ(truePeriod(fast, {90000, 100}).reason, "its orbit leaves the range of numbers");
    k.values[1] = 0;
    EXPECT_EQ(truePeriod(k, {90000, 200}).reason, "no closed orbits");
}

// The program's run at steps of 5 beside the same time at steps of 2.5, by plain Euler.
TEST(HalfStepChange, ComparesTheEndWithTheRunAtHalfTheStep) {
    const ModelParameters parameters = defaultParameters();
    const Coefficients& k = parameters.coefficients;
    const auto euler = [&](L h, int steps) {
        Point s{90000, 200};
        for (int i = 0; i < steps; ++i) {
            const Point change = rate(k, s);
            s = {L(double(s.r + h * change.r)), L(double(s.f + h * change.f))};
        }
        return s;
    };
    const Point coarse = euler(5, 32000);
    const Point fine = euler(2.5, 64000);
    const L rStar = L(k.values[3]) / k.values[2], fStar = L(k.values[0]) / k.values[1];
    const L expected =
        std::hypot(fine.r / rStar - coarse.r / rStar, fine.f / fStar - coarse.f / fStar) /
        std::hypot(coarse.r / rStar, coarse.f / fStar);
    const RunFigure change =
        halfStepChange(parameters, {90000, 200}, 32000, {double(coarse.r), double(coarse.f)});
    ASSERT_TRUE(change.value) << change.reason;
    EXPECT_NEAR(double(*change.value / expected), 1, 1e-9);
    EXPECT_EQ(changeText(change), "0.82 %");
}

TEST(HalfStepChange, AsAPercentWithTheDigitsItHas) {
    const struct {
        long double ratio;
        const char* text;
    } cases[] = {{0.0082, "0.82 %"}, {0.12345, "12 %"},    {3.5e-13, "3.5e-11 %"},
                 {0, "0 %"},         {0.00052, "0.052 %"}, {2, "200 %"}};
    for (const auto& c : cases)
        EXPECT_EQ(changeText({c.ratio, {}}), c.text) << double(c.ratio);
    EXPECT_EQ(changeText({std::nullopt, "left the range"}), "");
}

} // namespace
