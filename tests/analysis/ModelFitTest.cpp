// The fit against the model worked out here in another way: data made by classic RK4 at a
// fine step from known values, the sums of squares recomputed by that RK4, and the built-in
// series minimised independently by a plain Nelder–Mead search.
#include "analysis/ModelFit.h"
#include "analysis/BuiltInSeries.h"
#include "analysis/FirstGuess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

using L = long double;

// a, b, c, d, R(0), F(0).
using Values = std::array<L, 6>;

struct State {
    L r, f;
};

State rate(const Values& v, State s) {
    return {v[0] * s.r - v[1] * s.r * s.f, v[2] * s.r * s.f - v[3] * s.f};
}

State rk4(const Values& v, State s, L h) {
    const State k1 = rate(v, s);
    const State k2 = rate(v, {s.r + h / 2 * k1.r, s.f + h / 2 * k1.f});
    const State k3 = rate(v, {s.r + h / 2 * k2.r, s.f + h / 2 * k2.f});
    const State k4 = rate(v, {s.r + h * k3.r, s.f + h * k3.f});
    return {s.r + h / 6 * (k1.r + 2 * k2.r + 2 * k3.r + k4.r),
            s.f + h / 6 * (k1.f + 2 * k2.f + 2 * k3.f + k4.f)};
}

// The model at each time (from 0, each a whole number of steps of h), by RK4.
std::vector<State> modelAt(const Values& v, const std::vector<L>& times, L h) {
    std::vector<State> states;
    State s{v[4], v[5]};
    L t = 0;
    for (const L time : times) {
        while (t < time - h / 2) {
            s = rk4(v, s, h);
            t += h;
        }
        states.push_back(s);
    }
    return states;
}

// Fine enough that RK4 is exact to about 1e-10 over these spans.
constexpr L FineStep = 1.0L / 256;

Values valuesOf(const FitResult& fit) {
    return {fit.coefficient(Coefficient::RabbitGrowth).value,
            fit.coefficient(Coefficient::Predation).value,
            fit.coefficient(Coefficient::FoxGain).value,
            fit.coefficient(Coefficient::FoxDeath).value,
            fit.startRabbits.value,
            fit.startFoxes.value};
}
Values valuesOf(const ModelValues& m) {
    return {m.coefficients.values[0], m.coefficients.values[1], m.coefficients.values[2],
            m.coefficients.values[3], m.start.rabbits,          m.start.foxes};
}
std::array<double, 6> errorsOf(const FitResult& fit) {
    return {fit.coefficient(Coefficient::RabbitGrowth).standardError,
            fit.coefficient(Coefficient::Predation).standardError,
            fit.coefficient(Coefficient::FoxGain).standardError,
            fit.coefficient(Coefficient::FoxDeath).standardError,
            fit.startRabbits.standardError,
            fit.startFoxes.standardError};
}

std::vector<L> modelTimes(const DataSeries& series) {
    std::vector<L> times;
    for (const DataPoint& point : series.points)
        times.push_back(L(point.time) - series.points[0].time);
    return times;
}

// The residuals of both series on a scale, worked out from their definitions.
struct Fitness {
    L sumOfSquares = 0;
    L rSquaredRabbits = 0;
    L rSquaredFoxes = 0;
};

Fitness fitnessOf(const DataSeries& series, const Values& v, FitScale scale) {
    const std::vector<State> model = modelAt(v, modelTimes(series), FineStep);
    const auto onScale = [&](L x) { return scale == FitScale::Logarithms ? std::log(x) : x; };
    Fitness fitness;
    for (const bool rabbits : {true, false}) {
        std::vector<L> counts, residuals;
        for (std::size_t i = 0; i < model.size(); ++i) {
            const auto& count = rabbits ? series.points[i].rabbits : series.points[i].foxes;
            if (!count)
                continue;
            counts.push_back(onScale(*count));
            residuals.push_back(onScale(rabbits ? model[i].r : model[i].f) - counts.back());
        }
        const L mean = std::accumulate(counts.begin(), counts.end(), 0.0L) / counts.size();
        L total = 0, residual = 0;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            total += (counts[i] - mean) * (counts[i] - mean);
            residual += residuals[i] * residuals[i];
        }
        (rabbits ? fitness.rSquaredRabbits : fitness.rSquaredFoxes) = 1 - residual / total;
        fitness.sumOfSquares += residual;
    }
    return fitness;
}

// Counts of the model from known values, at the whole years from 1950 to 1970, each
// multiplied by e^noise with the noise drawn from N(0, sigma²).
DataSeries syntheticSeries(const Values& truth, L sigma = 0, unsigned seed = 0) {
    std::vector<L> times;
    for (int year = 0; year <= 20; ++year)
        times.push_back(year);
    const std::vector<State> model = modelAt(truth, times, FineStep);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, double(sigma));
    DataSeries series{"synthetic", "years", {}};
    for (std::size_t i = 0; i < times.size(); ++i) {
        const L r = model[i].r * std::exp(L(sigma > 0 ? noise(random) : 0));
        const L f = model[i].f * std::exp(L(sigma > 0 ? noise(random) : 0));
        series.points.push_back({1950 + double(times[i]), double(r), double(f)});
    }
    return series;
}

// Starting from 30, whose logarithm's exponential is not quite 30 again.
const Values Truth{0.55, 0.028, 0.024, 0.8, 30, 4};

TEST(ModelFit, RecoversTheValuesOfDataWithoutNoise) {
    const DataSeries series = syntheticSeries(Truth);
    for (const FitScale scale : {FitScale::Logarithms, FitScale::Plain}) {
        for (const bool fixedStart : {false, true}) {
            const FitResult fit = fitModel(series, {scale, fixedStart, {}});
            ASSERT_TRUE(fit.converged) << fit.verdict;
            EXPECT_FALSE(fit.verdict.empty());
            EXPECT_GT(fit.iterations, 0);
            const Values found = valuesOf(fit);
            for (std::size_t i = 0; i < found.size(); ++i)
                EXPECT_NEAR(double(found[i] / Truth[i]), 1, 1e-6)
                    << "value " << i << ", scale " << int(scale) << ", fixed " << fixedStart;
            EXPECT_LT(fit.sumOfSquares, scale == FitScale::Logarithms ? 1e-12 : 1e-9);
            EXPECT_GT(fit.rSquaredRabbits, 1 - 1e-9);
            EXPECT_GT(fit.rSquaredFoxes, 1 - 1e-9);
            if (fixedStart) {
                EXPECT_EQ(fit.startRabbits.value, series.points[0].rabbits);
                EXPECT_EQ(fit.startFoxes.value, series.points[0].foxes);
                EXPECT_EQ(fit.startRabbits.standardError, 0);
                EXPECT_EQ(fit.startFoxes.standardError, 0);
            }
        }
    }
}

TEST(ModelFit, NoisyDataLieWithinThreeStandardErrorsOfTheTruth) {
    const DataSeries series = syntheticSeries(Truth, 0.05, 1970);
    const FitResult fit = fitModel(series);
    ASSERT_TRUE(fit.converged) << fit.verdict;
    const Values found = valuesOf(fit);
    const std::array<double, 6> errors = errorsOf(fit);
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_GT(errors[i], 0) << i;
        EXPECT_LT(std::fabs(double(found[i] - Truth[i])), 3 * errors[i]) << i;
    }
    // The sum of squares and R² as the fitted model makes them.
    const Fitness expected = fitnessOf(series, found, FitScale::Logarithms);
    EXPECT_NEAR(fit.sumOfSquares / double(expected.sumOfSquares), 1, 1e-6);
    EXPECT_NEAR(fit.rSquaredRabbits, double(expected.rSquaredRabbits), 1e-8);
    EXPECT_NEAR(fit.rSquaredFoxes, double(expected.rSquaredFoxes), 1e-8);
}

// The standard errors are the spread the values really have: the values fitted to many
// noisy copies of the same data scatter by about the errors each fit reports.
TEST(ModelFit, StandardErrorsMatchTheScatterOfRepeatedFits) {
    constexpr int Copies = 24;
    std::array<std::vector<L>, 6> values;
    std::array<std::vector<double>, 6> errors;
    for (int copy = 0; copy < Copies; ++copy) {
        const FitResult fit = fitModel(syntheticSeries(Truth, 0.03, 100 + copy));
        ASSERT_TRUE(fit.converged) << copy << ": " << fit.verdict;
        for (std::size_t i = 0; i < 6; ++i) {
            values[i].push_back(valuesOf(fit)[i]);
            errors[i].push_back(errorsOf(fit)[i]);
        }
    }
    for (std::size_t i = 0; i < 6; ++i) {
        const L mean = std::accumulate(values[i].begin(), values[i].end(), 0.0L) / Copies;
        L squares = 0;
        for (const L v : values[i])
            squares += (v - mean) * (v - mean);
        const double scatter = double(std::sqrt(squares / (Copies - 1)));
        std::nth_element(errors[i].begin(), errors[i].begin() + Copies / 2, errors[i].end());
        const double reported = errors[i][Copies / 2];
        EXPECT_GT(reported / scatter, 0.6) << "value " << i;
        EXPECT_LT(reported / scatter, 1.6) << "value " << i;
    }
}

// A plain Nelder–Mead search for the least sum of squares, over the logarithms of the six
// values, restarted from its best point until it gains no more.
class NelderMead {
public:
    template <typename F> static std::vector<L> minimise(F f, std::vector<L> x, int restarts) {
        for (int i = 0; i < restarts; ++i)
            x = search(f, x, 0.05L);
        return x;
    }

private:
    template <typename F> static std::vector<L> search(F f, const std::vector<L>& start, L size) {
        const std::size_t n = start.size();
        std::vector<std::vector<L>> simplex{start};
        for (std::size_t i = 0; i < n; ++i) {
            simplex.push_back(start);
            simplex.back()[i] += size;
        }
        std::vector<L> value;
        for (const auto& x : simplex)
            value.push_back(f(x));
        const auto along = [&](const std::vector<L>& from, const std::vector<L>& to, L t) {
            std::vector<L> x(n);
            for (std::size_t j = 0; j < n; ++j)
                x[j] = from[j] + t * (to[j] - from[j]);
            return x;
        };
        for (int iteration = 0; iteration < 5000; ++iteration) {
            std::vector<std::size_t> order(n + 1);
            std::iota(order.begin(), order.end(), 0);
            std::sort(order.begin(), order.end(),
                      [&](std::size_t p, std::size_t q) { return value[p] < value[q]; });
            const std::size_t best = order[0], worst = order[n], second = order[n - 1];
            if (value[worst] - value[best] <= 1e-16L * value[best])
                break;
            std::vector<L> centre(n, 0);
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = 0; j < n; ++j)
                    centre[j] += simplex[order[i]][j] / n;
            const std::vector<L> reflected = along(centre, simplex[worst], -1);
            const L reflectedValue = f(reflected);
            if (reflectedValue < value[best]) {
                const std::vector<L> expanded = along(centre, simplex[worst], -2);
                const L expandedValue = f(expanded);
                const bool expand = expandedValue < reflectedValue;
                simplex[worst] = expand ? expanded : reflected;
                value[worst] = expand ? expandedValue : reflectedValue;
            } else if (reflectedValue < value[second]) {
                simplex[worst] = reflected;
                value[worst] = reflectedValue;
            } else {
                const bool outside = reflectedValue < value[worst];
                const std::vector<L> contracted =
                    along(centre, outside ? reflected : simplex[worst], 0.5L);
                const L contractedValue = f(contracted);
                if (contractedValue < std::min(reflectedValue, value[worst])) {
                    simplex[worst] = contracted;
                    value[worst] = contractedValue;
                } else {
                    for (std::size_t i = 1; i <= n; ++i) {
                        simplex[order[i]] = along(simplex[best], simplex[order[i]], 0.5L);
                        value[order[i]] = f(simplex[order[i]]);
                    }
                }
            }
        }
        return simplex[std::size_t(std::min_element(value.begin(), value.end()) - value.begin())];
    }
};

TEST(ModelFit, TheBuiltInSeriesFitsNoWorseThanAnIndependentSearch) {
    const DataSeries series = builtInSeriesKeyed("lynx-hare")->series();
    const Values guess = valuesOf(std::get<ModelValues>(firstGuess(series)));
    for (const FitScale scale : {FitScale::Logarithms, FitScale::Plain}) {
        const auto sumOfSquares = [&](const std::vector<L>& logValues) {
            Values v;
            for (std::size_t i = 0; i < v.size(); ++i)
                v[i] = std::exp(logValues[i]);
            const L s = fitnessOf(series, v, scale).sumOfSquares;
            return std::isfinite(s) ? s : HUGE_VALL;
        };
        std::vector<L> start;
        for (const L v : guess)
            start.push_back(std::log(v));
        std::vector<L> searched = NelderMead::minimise(sumOfSquares, start, 4);

        const FitResult fit = fitModel(series, {scale, false, {}});
        ASSERT_TRUE(fit.converged) << fit.verdict;
        const Values found = valuesOf(fit);
        std::vector<L> logFound;
        for (const L v : found)
            logFound.push_back(std::log(v));
        const L fitted = sumOfSquares(logFound);
        const L independent = sumOfSquares(searched);
        EXPECT_LE(fitted, independent * (1 + 1e-9L)) << "scale " << int(scale);
        EXPECT_NEAR(fit.sumOfSquares / double(fitted), 1, 1e-6);
        // The first guess is within a factor of 3 of the optimum.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_LT(guess[i] / found[i], 3) << i;
            EXPECT_GT(guess[i] / found[i], 1.0L / 3) << i;
        }
    }
}

TEST(ModelFit, DataItCannotFitReportNoConvergenceAndWhy) {
    DataSeries constant{"constant", "years", {}};
    for (int year = 0; year < 10; ++year)
        constant.points.push_back({double(year), 40.0, 9.0});
    const DataSeries synthetic = syntheticSeries(Truth);
    DataSeries withZero = synthetic;
    withZero.points[4].foxes = 0.0;
    DataSeries firstRowPartial = synthetic;
    firstRowPartial.points[0].rabbits.reset();
    const struct {
        const DataSeries& series;
        FitOptions options;
        const char* verdict;
    } cases[] = {
        {constant, {}, "The data are too few or vary too little to give a first guess."},
        {withZero, {}, "A count of 0 has no logarithm; fit plain squares instead."},
        {firstRowPartial,
         {FitScale::Plain, true, {}},
         "The first point needs both counts above 0 to start from."},
    };
    for (const auto& c : cases) {
        const FitResult fit = fitModel(c.series, c.options);
        EXPECT_FALSE(fit.converged) << c.verdict;
        EXPECT_EQ(fit.verdict, c.verdict);
        EXPECT_TRUE(std::isnan(fit.coefficient(Coefficient::RabbitGrowth).value)) << c.verdict;
    }
    // The same data with the zero fitted in plain squares, and without the first rabbits
    // when the start values are fitted.
    EXPECT_TRUE(fitModel(withZero, {FitScale::Plain, false, {}}).converged);
    EXPECT_TRUE(fitModel(firstRowPartial).converged);
}

// Five counts that rise and fall in no cycle of the model. The first guess takes them, and
// the model comes ever closer to them as the rabbits' growth and predation grow together
// without bound: every iteration gains a little, never so little that the solver stops,
// until it gives up at its iteration limit.
TEST(ModelFit, TheSolverGivingUpIsNoConvergenceInItsOwnWords) {
    DataSeries noCycle{"no cycle", "years", {}};
    const double counts[][2] = {{5, 5}, {3, 20}, {8, 2}, {80, 50}, {20, 8}};
    for (std::size_t i = 0; i < std::size(counts); ++i)
        noCycle.points.push_back({double(i), counts[i][0], counts[i][1]});
    const auto guess = firstGuess(noCycle);
    ASSERT_TRUE(std::holds_alternative<ModelValues>(guess));

    std::vector<FitProgress> seen;
    FitOptions options;
    options.progress = [&](const FitProgress& progress) {
        seen.push_back(progress);
        return true;
    };
    // Nothing on standard error, which a command's user would see.
    testing::internal::CaptureStderr();
    const FitResult fit = fitModel(noCycle, options);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fit.converged);
    ASSERT_FALSE(seen.empty());
    // Not stopped by the caller, who let every iteration go on: the solver's verdict, naming
    // the iterations it made.
    EXPECT_EQ(fit.verdict, "Maximum number of iterations reached. Number of iterations: " +
                               std::to_string(seen.back().iteration) + ".");
    // The values the solver ended at, to be shown: numbers, so that only converged tells a
    // caller not to take them. They fit better than the first guess and as well as the
    // solver last said.
    const Values found = valuesOf(fit);
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_TRUE(std::isfinite(double(found[i])) && found[i] > 0) << i;
    EXPECT_NE(found, valuesOf(std::get<ModelValues>(guess)));
    EXPECT_LT(fit.sumOfSquares, seen.front().sumOfSquares);
    EXPECT_NEAR(fit.sumOfSquares / seen.back().sumOfSquares, 1, 1e-9);
}

// Eight counts within a ten-thousandth of a time unit, wobbling by a thousandth: in so short
// a time the coefficients barely act, and the data cannot tell them apart.
TEST(ModelFit, ValuesTheDataDoNotDetermineHaveNoStandardError) {
    std::vector<L> times;
    for (int i = 0; i < 8; ++i)
        times.push_back(i * 1e-5L);
    const std::vector<State> model = modelAt({0.55, 0.028, 0.024, 0.8, 33, 6}, times, 1e-7L);
    DataSeries brief{"brief", "time units", {}};
    for (std::size_t i = 0; i < times.size(); ++i)
        brief.points.push_back({double(times[i]),
                                double(model[i].r * (1 + (i % 2 ? -1e-3L : 1e-3L))),
                                double(model[i].f * (1 + (i / 2 % 2 ? -1e-3L : 1e-3L)))});
    // The solver would say so on standard error too, which a command's user must not see.
    testing::internal::CaptureStderr();
    const FitResult fit = fitModel(brief);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(std::isfinite(double(valuesOf(fit)[i]))) << i;
        EXPECT_TRUE(std::isnan(errorsOf(fit)[i])) << i;
    }
}

TEST(ModelFit, ReportsEachIterationAndStopsWhenAsked) {
    const DataSeries series = builtInSeriesKeyed("lynx-hare")->series();
    std::vector<FitProgress> seen;
    FitOptions options;
    options.progress = [&](const FitProgress& progress) {
        seen.push_back(progress);
        return progress.iteration < 2;
    };
    const FitResult stopped = fitModel(series, options);
    EXPECT_FALSE(stopped.converged);
    EXPECT_FALSE(stopped.verdict.empty());
    ASSERT_EQ(seen.size(), 3u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].iteration, int(i));
        if (i > 0) {
            EXPECT_LE(seen[i].sumOfSquares, seen[i - 1].sumOfSquares);
        }
    }

    seen.clear();
    options.progress = [&](const FitProgress& progress) {
        seen.push_back(progress);
        return true;
    };
    const FitResult whole = fitModel(series, options);
    ASSERT_TRUE(whole.converged);
    ASSERT_FALSE(seen.empty());
    // Every iteration in turn; the solver may end on the last without reporting it.
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i].iteration, int(i));
    EXPECT_GE(seen.back().iteration, whole.iterations - 1);
    EXPECT_LE(seen.back().iteration, whole.iterations);
    EXPECT_NEAR(seen.back().sumOfSquares / whole.sumOfSquares, 1, 1e-9);
}

} // namespace
