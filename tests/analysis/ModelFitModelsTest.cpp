// The fit of every model, against each model's equations written out here: data made by a
// fine classic RK4 of them from known values, and sums of squares recomputed by that RK4.
#include "analysis/BuiltInSeries.h"
#include "analysis/FirstGuess.h"
#include "analysis/FitNesting.h"
#include "analysis/ModelFit.h"
#include "simulation/Models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

using L = long double;

struct State {
    L r, f;
};

// dR/dt and dF/dt of each model, with its parameters in its table's order.
State rate(Model model, const ParameterValues& p, State s) {
    const L r = s.r, f = s.f;
    switch (model) {
    case Model::LotkaVolterra:
        return {p[0] * r - p[1] * r * f, p[2] * r * f - p[3] * f};
    case Model::LogisticPrey:
        return {p[0] * r * (1 - r / p[4]) - p[1] * r * f, p[2] * r * f - p[3] * f};
    case Model::RosenzweigMacArthur: {
        const L met = r * f / (1 + p[1] * p[5] * r);
        return {p[0] * r * (1 - r / p[4]) - p[1] * met, p[2] * met - p[3] * f};
    }
    case Model::HollingIII: {
        const L met = r * r * f / (1 + p[1] * p[5] * r * r);
        return {p[0] * r * (1 - r / p[4]) - p[1] * met, p[2] * met - p[3] * f};
    }
    case Model::BeddingtonDeAngelis: {
        const L met = r * f / (1 + p[1] * p[5] * r + p[6] * f);
        return {p[0] * r * (1 - r / p[4]) - p[1] * met, p[2] * met - p[3] * f};
    }
    case Model::LeslieGower:
        return {p[0] * r * (1 - r / p[2]) - p[1] * r * f / (1 + p[1] * p[3] * r),
                p[4] * f * (1 - p[5] * f / r)};
    }
    return {};
}

State rk4(Model model, const ParameterValues& p, State s, L h) {
    const State k1 = rate(model, p, s);
    const State k2 = rate(model, p, {s.r + h / 2 * k1.r, s.f + h / 2 * k1.f});
    const State k3 = rate(model, p, {s.r + h / 2 * k2.r, s.f + h / 2 * k2.f});
    const State k4 = rate(model, p, {s.r + h * k3.r, s.f + h * k3.f});
    return {s.r + h / 6 * (k1.r + 2 * k2.r + 2 * k3.r + k4.r),
            s.f + h / 6 * (k1.f + 2 * k2.f + 2 * k3.f + k4.f)};
}

// The model at each of the series' times, by RK4 in `steps` steps between two of them.
std::vector<State> modelAt(const ModelValues& v, const DataSeries& series, int steps) {
    std::vector<State> states;
    State s{v.start.rabbits, v.start.foxes};
    for (std::size_t i = 0; i < series.points.size(); ++i) {
        if (i > 0) {
            const L h = (L(series.points[i].time) - series.points[i - 1].time) / steps;
            for (int k = 0; k < steps; ++k)
                s = rk4(v.coefficients.model, v.coefficients.values, s, h);
        }
        states.push_back(s);
    }
    return states;
}

// The sum of squares of the logarithms' residuals.
L sumOfSquares(const DataSeries& series, const ModelValues& v, int steps) {
    const std::vector<State> model = modelAt(v, series, steps);
    L sum = 0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const L dr = std::log(model[i].r) - std::log(L(*series.points[i].rabbits));
        const L df = std::log(model[i].f) - std::log(L(*series.points[i].foxes));
        sum += dr * dr + df * df;
    }
    return sum;
}

DataSeries lynxHare() {
    return builtInSeriesKeyed("lynx-hare")->series();
}

FitOptions optionsFor(Model model) {
    FitOptions options;
    options.model = {model, {}};
    return options;
}

// Counts of the model at its values, every `spacing` time units `count` times.
DataSeries syntheticSeries(const ModelValues& truth, double spacing, int count) {
    DataSeries series{"synthetic", "time units", {}};
    for (int i = 0; i < count; ++i)
        series.points.push_back({i * spacing, 1.0, 1.0});
    const std::vector<State> states = modelAt(truth, series, 400);
    for (std::size_t i = 0; i < states.size(); ++i)
        series.points[i] = {series.points[i].time, double(states[i].r), double(states[i].f)};
    return series;
}

// Each model's own first guess from counts of it without crowding or handling time, where
// the lines it draws through the rates hold: close to the truth, so that the fit starts in
// its basin. Central differences over a 30th of a cycle are good to a few per cent.
TEST(ModelFitModels, EachModelsFirstGuessComesFromItsOwnRates) {
    const double NoCrowding = 1e15;
    const struct {
        Model model;
        ParameterValues values;
        std::vector<const char*> guessed;
    } cases[] = {
        {Model::LotkaVolterra, defaultValues(Model::LotkaVolterra), {"a", "b", "c", "d"}},
        {Model::HollingIII,
         {defaultValues(Model::HollingIII)[0], defaultValues(Model::HollingIII)[1],
          defaultValues(Model::HollingIII)[2], defaultValues(Model::HollingIII)[3], NoCrowding, 0},
         {"a", "b", "c", "d"}},
        {Model::LeslieGower,
         {defaultValues(Model::LeslieGower)[0], defaultValues(Model::LeslieGower)[1], NoCrowding, 0,
          0.0002, 1000},
         {"a", "b", "s", "q"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(entryOf(c.model).name));
        const ModelValues truth{{c.model, c.values}, {110000, 100}};
        const DataSeries series = syntheticSeries(truth, 1000, 120);
        const auto guess = firstGuess(series, c.model);
        ASSERT_TRUE(std::holds_alternative<ModelValues>(guess)) << std::get<std::string>(guess);
        const Coefficients& k = std::get<ModelValues>(guess).coefficients;
        for (const char* symbol : c.guessed)
            EXPECT_NEAR(*parameter(k, symbol) / *parameter(truth.coefficients, symbol), 1, 0.05)
                << symbol;
    }
}

TEST(ModelFitModels, EachModelsFitOfTheLynxAndHareEndsNoWorseThanTheModelNestedInIt) {
    const DataSeries series = lynxHare();
    const Model chain[] = {Model::LotkaVolterra, Model::LogisticPrey, Model::RosenzweigMacArthur,
                           Model::BeddingtonDeAngelis};
    std::vector<FitResult> fits;
    for (const Model model : chain) {
        fits.push_back(fitModel(series, optionsFor(model)));
        const FitResult& fit = fits.back();
        SCOPED_TRACE(std::string(entryOf(model).name));
        ASSERT_TRUE(fit.converged) << fit.verdict;
        EXPECT_EQ(fit.model, model);
        // The sum of squares it reports is the one its values make.
        EXPECT_NEAR(fit.sumOfSquares / double(sumOfSquares(series, fit.values(), 2000)), 1, 1e-6);
    }
    // Where the larger model's optimum is the nested one's (h = 0 on these data), the two sums
    // differ only by the rounding of the two models' arithmetic.
    for (std::size_t i = 1; i < fits.size(); ++i)
        EXPECT_LE(fits[i].sumOfSquares, fits[i - 1].sumOfSquares * (1 + 1e-12))
            << entryOf(chain[i]).name << " against " << entryOf(chain[i - 1]).name;
}

TEST(ModelFitModels, TheNestedOptimumIsAStartWithTheNestedSumOfSquares) {
    const DataSeries series = lynxHare();
    const Model chain[] = {Model::LotkaVolterra, Model::LogisticPrey, Model::RosenzweigMacArthur,
                           Model::BeddingtonDeAngelis};
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        SCOPED_TRACE(std::string(entryOf(chain[i]).name));
        const FitResult nested = fitModel(series, optionsFor(chain[i - 1]));
        ASSERT_TRUE(nested.converged) << nested.verdict;
        const ModelValues start = nestingStart(chain[i], nested.values(), series);
        EXPECT_EQ(start.coefficients.model, chain[i]);
        EXPECT_EQ(start.start, nested.values().start);
        // Each shared parameter as the nested fit has it, the added one at its nesting value.
        for (const ParameterEntry& entry : entryOf(chain[i]).parameters) {
            const double value = *parameter(start.coefficients, entry.symbol);
            if (const FittedValue* shared = nested.parameter(entry.symbol))
                EXPECT_EQ(value, shared->value) << entry.symbol;
            else if (entry.symbol == "K")
                // Crowding below what the fit's integrator tells apart, at every count.
                for (const DataPoint& point : series.points)
                    EXPECT_LT(*point.rabbits / value, 1e-10);
            else
                EXPECT_EQ(value, 0) << entry.symbol;
        }
        const L nestedSum = sumOfSquares(series, nested.values(), 2000);
        EXPECT_NEAR(double(sumOfSquares(series, start, 2000) / nestedSum), 1, 1e-9);
    }
}

// Each model at a chosen point, over spans that show what it does: Lotka–Volterra's and the
// others' own cycles, damped or kept, and Leslie–Gower's swings into its stable point.
TEST(ModelFitModels, EachModelGivesBackTheValuesOfItsOwnCounts) {
    const struct {
        Model model;
        ParameterValues values;
        double spacing;
        int count;
    } cases[] = {
        {Model::LotkaVolterra, defaultValues(Model::LotkaVolterra), 2000, 30},
        {Model::LogisticPrey, defaultValues(Model::LogisticPrey), 2000, 40},
        {Model::RosenzweigMacArthur, defaultValues(Model::RosenzweigMacArthur), 2000, 40},
        {Model::HollingIII, defaultValues(Model::HollingIII), 2000, 40},
        {Model::BeddingtonDeAngelis, defaultValues(Model::BeddingtonDeAngelis), 2000, 40},
        {Model::LeslieGower, defaultValues(Model::LeslieGower), 1500, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(entryOf(c.model).name));
        const ModelValues truth{{c.model, c.values}, {60000, 150}};
        const DataSeries series = syntheticSeries(truth, c.spacing, c.count);
        const FitResult fit = fitModel(series, optionsFor(c.model));
        ASSERT_TRUE(fit.converged) << fit.verdict;
        const auto parameters = entryOf(c.model).parameters;
        for (std::size_t i = 0; i < parameters.size(); ++i)
            EXPECT_NEAR(fit.coefficients[i].value / c.values[i], 1, 1e-6) << parameters[i].symbol;
        EXPECT_NEAR(fit.startRabbits.value / truth.start.rabbits, 1, 1e-6);
        EXPECT_NEAR(fit.startFoxes.value / truth.start.foxes, 1, 1e-6);
    }
}

// A held value stays exactly as given, with no error, and is the one the fit integrates
// with: the sum of squares the fit reports is the one the test's RK4 makes of the held and
// fitted values together, and no better than the fit with nothing held.
TEST(ModelFitModels, HeldValuesStayExactlyAsGiven) {
    const DataSeries series = lynxHare();
    const struct {
        Model model;
        std::vector<std::pair<const char*, double>> held;
        bool holdRabbits;
    } cases[] = {
        {Model::LotkaVolterra, {{"b", 0.03}}, true},
        {Model::LotkaVolterra, {{"a", 0.5}, {"d", 0.75}}, false},
        // Held through the fits of the models nested in it.
        {Model::BeddingtonDeAngelis, {{"a", 0.55}}, false},
        // Held away from its nesting value: no start from the nested model.
        {Model::RosenzweigMacArthur, {{"h", 0.002}}, true},
        {Model::LeslieGower, {{"q", 3}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(entryOf(c.model).name) + " holding " + c.held.front().first);
        const FitResult free = fitModel(series, optionsFor(c.model));
        FitOptions options = optionsFor(c.model);
        options.model = defaultCoefficients(c.model);
        for (const auto& [symbol, value] : c.held) {
            setParameter(options.model, symbol, value);
            options.heldParameters[*parameterIndex(c.model, symbol)] = true;
        }
        options.start = {30.5, 7.25};
        options.heldRabbits = c.holdRabbits;
        const FitResult fit = fitModel(series, options);
        ASSERT_TRUE(fit.converged) << fit.verdict;
        const auto parameters = entryOf(c.model).parameters;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const FittedValue& value = fit.coefficients[i];
            if (options.heldParameters[i]) {
                EXPECT_EQ(value.value, options.model.values[i]) << parameters[i].symbol;
                EXPECT_EQ(value.standardError, 0) << parameters[i].symbol;
            } else {
                EXPECT_TRUE(std::isfinite(value.value) && value.value >= 0) << parameters[i].symbol;
            }
        }
        if (c.holdRabbits) {
            EXPECT_EQ(fit.startRabbits.value, 30.5);
            EXPECT_EQ(fit.startRabbits.standardError, 0);
        } else {
            EXPECT_NE(fit.startRabbits.value, 30.5);
        }
        EXPECT_NE(fit.startFoxes.value, 7.25);
        EXPECT_NE(fit.startFoxes.standardError, 0);
        EXPECT_NEAR(fit.sumOfSquares / double(sumOfSquares(series, fit.values(), 2000)), 1, 1e-6);
        EXPECT_GT(fit.sumOfSquares, free.sumOfSquares);
    }
}

TEST(ModelFitModels, AFitWithEveryValueHeldIsRefused) {
    FitOptions options = optionsFor(Model::LogisticPrey);
    options.model = defaultCoefficients(Model::LogisticPrey);
    options.heldParameters = {true, true, true, true, true};
    options.heldRabbits = true;
    options.heldFoxes = true;
    const FitResult held = fitModel(lynxHare(), options);
    EXPECT_FALSE(held.converged);
    EXPECT_EQ(held.verdict, "Every value is held: nothing is left to fit.");
    options.heldFoxes = false;
    options.fixedStart = true;
    EXPECT_EQ(fitModel(lynxHare(), options).verdict, held.verdict);
    options.heldParameters[4] = false;
    EXPECT_TRUE(fitModel(lynxHare(), options).converged);
}

} // namespace
