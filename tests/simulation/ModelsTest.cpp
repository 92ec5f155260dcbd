// Every model against its equations written out here, independently of the models' own
// files: first steps of Euler and RK4, a full adaptive run against a fine RK4 of the test's
// own, the nesting of the models into one another, and their equilibria.
#include "simulation/Models.h"
#include "simulation/StateRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

using L = long double;

// Populations and their rates of change share this type, so what a Field returns can go straight
// into plus as a slope. Long double keeps the reference's own rounding well below the tolerances
// where the type is wider than double.
struct State {
    L r, f;
};
using Values = std::map<std::string, L>;
using Field = std::function<State(const Values&, State)>;

// The six models' right-hand sides as the textbooks write them.
State lotkaVolterra(const Values& p, State s) {
    return {p.at("a") * s.r - p.at("b") * s.r * s.f, p.at("c") * s.r * s.f - p.at("d") * s.f};
}
State logisticPrey(const Values& p, State s) {
    return {p.at("a") * s.r * (1 - s.r / p.at("K")) - p.at("b") * s.r * s.f,
            p.at("c") * s.r * s.f - p.at("d") * s.f};
}
// The response leaves out b, which is multiplied in afterwards for the rabbits' loss, while c
// takes its place for the foxes' gain. With h at 0 the denominator is 1 and the logistic model
// remains.
State hollingTypeII(const Values& p, State s) {
    const L response = s.r / (1 + p.at("b") * p.at("h") * s.r);
    return {p.at("a") * s.r * (1 - s.r / p.at("K")) - p.at("b") * response * s.f,
            p.at("c") * response * s.f - p.at("d") * s.f};
}
// Rabbits enter squared above and below the line, so b and c are rates per rabbit squared here and
// their defaults are smaller by a factor of the rabbit count.
State hollingTypeIII(const Values& p, State s) {
    const L response = s.r * s.r / (1 + p.at("b") * p.at("h") * s.r * s.r);
    return {p.at("a") * s.r * (1 - s.r / p.at("K")) - p.at("b") * response * s.f,
            p.at("c") * response * s.f - p.at("d") * s.f};
}
// Foxes add to the denominator and so lower each other's catch. With i at 0 this is hollingTypeII
// term for term, which the nesting test relies on.
State interference(const Values& p, State s) {
    const L response = s.r / (1 + p.at("b") * p.at("h") * s.r + p.at("i") * s.f);
    return {p.at("a") * s.r * (1 - s.r / p.at("K")) - p.at("b") * response * s.f,
            p.at("c") * response * s.f - p.at("d") * s.f};
}
// The foxes have no c or d: they grow at rate s towards r / q, the number the rabbits can carry.
// Dividing by s.r means this can't be evaluated with no rabbits.
State leslieGower(const Values& p, State s) {
    const L response = s.r / (1 + p.at("b") * p.at("h") * s.r);
    return {p.at("a") * s.r * (1 - s.r / p.at("K")) - p.at("b") * response * s.f,
            p.at("s") * s.f * (1 - p.at("q") * s.f / s.r)};
}

// The order of symbols matters, since the first test compares them with the model's parameter
// table index by index. The field looks its values up by these same symbols, and at() throws if
// one is missing.
struct ModelCase {
    Model model;
    const char* name;
    std::vector<std::string> symbols;
    Field field;
};
const ModelCase Cases[] = {
    {Model::LotkaVolterra, "lotka-volterra", {"a", "b", "c", "d"}, lotkaVolterra},
    {Model::LogisticPrey, "logistic-prey", {"a", "b", "c", "d", "K"}, logisticPrey},
    {Model::RosenzweigMacArthur,
     "rosenzweig-macarthur",
     {"a", "b", "c", "d", "K", "h"},
     hollingTypeII},
    {Model::HollingIII, "holling-iii", {"a", "b", "c", "d", "K", "h"}, hollingTypeIII},
    {Model::BeddingtonDeAngelis,
     "beddington-deangelis",
     {"a", "b", "c", "d", "K", "h", "i"},
     interference},
    {Model::LeslieGower, "leslie-gower", {"a", "b", "K", "h", "s", "q"}, leslieGower},
};

// Reads back the doubles the model itself holds and widens them, so the reference works from the
// same rounded coefficients and not from more exact ones. The lookup is dereferenced unchecked
// because the symbols come from the entry of k's own model.
Values valuesOf(const Coefficients& k) {
    Values values;
    for (const ParameterEntry& entry : entryOf(k.model).parameters)
        values[std::string(entry.symbol)] = *parameter(k, entry.symbol);
    return values;
}

// The tolerance stays at its default; the adaptive test sets its own afterwards.
ModelParameters parametersOf(Model model, Method method, double step) {
    ModelParameters parameters;
    parameters.coefficients = defaultCoefficients(model);
    parameters.method = method;
    parameters.step = step;
    return parameters;
}

// Drops the extra bits of long double, so that the reference's next step starts from doubles, as a
// stored state does.
State rounded(State s) {
    return {L(double(s.r)), L(double(s.f))};
}
State plus(State s, L h, State k) {
    return {s.r + h * k.r, s.f + h * k.f};
}
// The classic four stages: slopes at the start, twice at the middle and at the end, weighted 1, 2,
// 2, 1 over 6. The equations don't depend on time, so no time is passed along.
State rk4Step(const Field& field, const Values& p, State s, L h) {
    const State k1 = field(p, s);
    const State k2 = field(p, plus(s, h / 2, k1));
    const State k3 = field(p, plus(s, h / 2, k2));
    const State k4 = field(p, plus(s, h, k3));
    return {s.r + h / 6 * (k1.r + 2 * k2.r + 2 * k3.r + k4.r),
            s.f + h / 6 * (k1.f + 2 * k2.f + 2 * k3.f + k4.f)};
}
State eulerStep(const Field& field, const Values& p, State s, L h) {
    return plus(s, h, field(p, s));
}

// The start is not among the states: states[0] is the population after the first step. A run that
// leaves the range can give fewer states than steps, so callers check the size before they index.
std::vector<PhasePoint> statesOf(const ModelParameters& parameters, PhasePoint start, int steps) {
    std::vector<PhasePoint> states;
    runStates(parameters, start, steps, [&](int, PhasePoint state) { states.push_back(state); });
    return states;
}

// The tolerance is relative to the expected value, population by population, so the few foxes are
// held as tightly as the many rabbits. An expected value of 0 allows no deviation at all.
void expectNear(PhasePoint actual, State expected, L relative, const std::string& what) {
    EXPECT_NEAR(actual.rabbits, double(expected.r), double(relative * std::fabs(expected.r)))
        << what;
    EXPECT_NEAR(actual.foxes, double(expected.f), double(relative * std::fabs(expected.f))) << what;
}

TEST(EveryModel, HasItsNameItsSymbolsAndDefaultsInsideTheirRanges) {
    // A model added to the program's table without a row in Cases stops the test here, so the
    // other tests can't pass over it silently.
    ASSERT_EQ(modelTable().size(), std::size(Cases));
    std::set<std::string_view> names;
    for (const ModelCase& c : Cases) {
        const ModelEntry& entry = entryOf(c.model);
        EXPECT_EQ(entry.name, c.name);
        EXPECT_EQ(modelNamed(c.name), c.model);
        // insert reports false for a name already in the set, which catches two models sharing
        // one.
        EXPECT_TRUE(names.insert(entry.name).second) << c.name;
        // Has to be an ASSERT: the loop below indexes both lists by the same i.
        ASSERT_EQ(entry.parameters.size(), c.symbols.size()) << c.name;
        for (std::size_t i = 0; i < c.symbols.size(); ++i) {
            EXPECT_EQ(entry.parameters[i].symbol, c.symbols[i]) << c.name;
            EXPECT_TRUE(isParameterValue(entry.parameters[i], entry.parameters[i].defaultValue))
                << c.name << " " << c.symbols[i];
        }
        EXPECT_EQ(entry.equations.size(), 2u) << c.name;
    }
    EXPECT_FALSE(modelNamed("lotka_volterra"));
}

// At 90000 rabbits and 200 foxes the rates come to 6 rabbits born and 10 eaten, 0.1 foxes born and
// 0.15 dying per unit of time, before any capacity or saturation term. The models share these
// numbers so that their runs can be compared.
TEST(EveryModel, TakesTheProgramsBaseRatesAtTheDefaultStart) {
    const L rabbits = 90000, foxes = 200;
    for (const ModelCase& c : Cases) {
        const Values p = valuesOf(defaultCoefficients(c.model));
        // Holling type III counts rabbits squared in its response.
        const L per = c.model == Model::HollingIII ? rabbits * rabbits : rabbits;
        EXPECT_DOUBLE_EQ(double(p.at("a")), double(6 / rabbits)) << c.name;
        EXPECT_DOUBLE_EQ(double(p.at("b")), double(10 / per / foxes)) << c.name;
        // Leslie-Gower has neither c nor d, so its fox rates are left out here.
        if (p.count("c")) {
            EXPECT_DOUBLE_EQ(double(p.at("c")), double(0.1L / per / foxes)) << c.name;
            EXPECT_DOUBLE_EQ(double(p.at("d")), double(0.15L / foxes)) << c.name;
        }
    }
}

TEST(EveryModel, TakesItsFirstStepsAsItsEquationsSay) {
    const PhasePoint start = DefaultStart;
    for (const ModelCase& c : Cases)
        for (const auto& [method, step] : {std::pair{Method::Euler, 5.0}, {Method::Rk4, 50.0}}) {
            const ModelParameters parameters = parametersOf(c.model, method, step);
            const Values p = valuesOf(parameters.coefficients);
            const std::vector<PhasePoint> states = statesOf(parameters, start, 3);
            ASSERT_EQ(states.size(), 3u) << c.name;
            // The reference goes on from its own last state and never takes over the model's, so a
            // deviation in step 1 still shows in steps 2 and 3.
            State s{start.rabbits, start.foxes};
            for (int i = 0; i < 3; ++i) {
                // Rounding after each step, not within it, is what lets the tolerance be as narrow
                // as 1e-13.
                s = rounded(method == Method::Euler ? eulerStep(c.field, p, s, step)
                                                    : rk4Step(c.field, p, s, step));
                expectNear(states[std::size_t(i)], s, 1e-13L,
                           std::string(c.name) + " " + std::string(nameOf(method)) + " step " +
                               std::to_string(i + 1));
            }
        }
}

// The adaptive method over a long stretch against a fine RK4 here: a wrong term moves the
// populations by far more than the tolerance allows.
TEST(EveryModel, RunsAdaptivelyAsAFineRk4OfItsEquations) {
    // 400 steps of 25 cover 10000 units of time. The reference takes 100 steps within each, so its
    // h is 0.25 and it makes 40000 steps.
    const int steps = 400;
    const double width = 25;
    for (const ModelCase& c : Cases) {
        ModelParameters parameters = parametersOf(c.model, Method::Rk45, width);
        parameters.tolerance = 1e-11;
        const Values p = valuesOf(parameters.coefficients);
        const std::vector<PhasePoint> states = statesOf(parameters, DefaultStart, steps);
        ASSERT_EQ(states.size(), std::size_t(steps)) << c.name;
        // Unlike in the first-steps test, the reference is not rounded between steps: over 40000
        // of them the roundings would add up, and only the final state is compared.
        State s{DefaultStart.rabbits, DefaultStart.foxes};
        const int finer = 100;
        for (int i = 0; i < steps * finer; ++i)
            s = rk4Step(c.field, p, s, L(width) / finer);
        expectNear(states.back(), s, 1e-7L, c.name);
    }
}

// Each model with its extra term switched off is the model it extends: the same first steps.
TEST(TheModels, NestInOneAnother) {
    // The entries of set switch off the wider model's extra term. They may name only parameters
    // the narrower model lacks, or the copying below would overwrite them.
    struct Nesting {
        const char* what;
        Model wider;
        std::vector<std::pair<const char*, double>> set;
        Model narrower;
    } const nestings[] = {
        {"no handling time", Model::RosenzweigMacArthur, {{"h", 0}}, Model::LogisticPrey},
        {"no interference", Model::BeddingtonDeAngelis, {{"i", 0}}, Model::RosenzweigMacArthur},
        {"a boundless capacity", Model::LogisticPrey, {{"K", 1e300}}, Model::LotkaVolterra},
    };
    for (const Nesting& n : nestings)
        for (const MethodName& method : methodNames()) {
            // Running every method shows that the models agree in each integrator's stages, not
            // just in the plain Euler step.
            ModelParameters wider = parametersOf(n.wider, method.method, 5);
            ModelParameters narrower = parametersOf(n.narrower, method.method, 5);
            for (const auto& [symbol, value] : n.set)
                ASSERT_TRUE(setParameter(wider.coefficients, symbol, value));
            // The shared parameters are taken from the narrower model, so the comparison holds
            // even where the two models have different defaults, as they may for K. With K at
            // 1e300, r / K is about 1e-295 and 1 - r / K is exactly 1.
            for (const ParameterEntry& entry : entryOf(n.narrower).parameters)
                ASSERT_TRUE(setParameter(wider.coefficients, entry.symbol,
                                         *parameter(narrower.coefficients, entry.symbol)));
            const std::vector<PhasePoint> a = statesOf(wider, DefaultStart, 20);
            const std::vector<PhasePoint> b = statesOf(narrower, DefaultStart, 20);
            ASSERT_EQ(a.size(), b.size()) << n.what;
            for (std::size_t i = 0; i < a.size(); ++i)
                expectNear(a[i], {b[i].rabbits, b[i].foxes}, 1e-12L,
                           std::string(n.what) + " " + std::string(method.name));
        }
}

// At the closed-form equilibrium neither population changes, by the equations here; the
// defaults put it where each model's behaviour shows.
TEST(EveryModel, HasItsEquilibriumWhereNothingChanges) {
    // For Lotka-Volterra the foxes rest where r = d / c = 0.15 * 90000 / 0.1 = 135000, and the
    // rabbits where f = a / b = 6 * 200 / 10 = 120. A capacity leaves the fox equation alone, so
    // the logistic model keeps 135000 and only its foxes drop, to 66.
    const std::map<Model, std::pair<double, double>> near = {
        {Model::LotkaVolterra, {135000, 120}},         {Model::LogisticPrey, {135000, 66}},
        {Model::RosenzweigMacArthur, {216000, 143.2}}, {Model::HollingIII, {139427, 103.6}},
        {Model::BeddingtonDeAngelis, {249872, 156.8}}, {Model::LeslieGower, {139145, 139.1}},
    };
    for (const ModelCase& c : Cases) {
        const Coefficients k = defaultCoefficients(c.model);
        const Values p = valuesOf(k);
        // The model is chosen at run time but equilibrium is a static member of its type, so
        // withModel hands the lambda a tag carrying that type as M.
        const auto rest = withModel(
            c.model, [&]<typename M>(std::type_identity<M>) { return M::equilibrium(k.values); });
        // Puts the model's closed form into the equations of this file, so a mistake in either
        // shows as a change that isn't near zero.
        const State change = c.field(p, {rest[0], rest[1]});
        // Against the size of each population's own growth or death term there.
        const L foxTerm = rest[1] * (p.count("d") ? p.at("d") : p.at("s"));
        // Rounding keeps the change from being exactly 0, so it is measured against the births a *
        // r, one of the large terms that cancel there.
        EXPECT_LT(std::fabs(change.r), 1e-12L * p.at("a") * rest[0]) << c.name;
        EXPECT_LT(std::fabs(change.f), 1e-12L * foxTerm) << c.name;
        EXPECT_NEAR(double(rest[0]), near.at(c.model).first, 0.001 * near.at(c.model).first)
            << c.name;
        EXPECT_NEAR(double(rest[1]), near.at(c.model).second, 0.001 * near.at(c.model).second)
            << c.name;
    }
}

TEST(LeslieGower, LeavesTheRangeWhereTheRabbitsAreGone) {
    ModelParameters parameters = parametersOf(Model::LeslieGower, Method::Euler, 5);
    for (const Method method : {Method::Euler, Method::Rk4, Method::Rk45}) {
        parameters.method = method;
        // With no rabbits the fox term divides by zero: 200 foxes give an infinite quotient, no
        // foxes give 0 / 0. Both starts have to end the run at its first step.
        for (const PhasePoint start : {PhasePoint{0, 200}, PhasePoint{0, 0}}) {
            const StateRunEnd end = runStates(parameters, start, 10, [](int, PhasePoint) {});
            EXPECT_EQ(end.leftRangeAt, 1) << nameOf(method);
            // The single record left is the start, as the step that left the range isn't recorded.
            const RecordedRun recorded = recordRun(parameters, start, 10);
            EXPECT_EQ(recorded.records.size(), 1u);
            // Euler's step stays at no rabbits; the others' stages divide by them first.
            if (method == Method::Euler) {
                EXPECT_EQ(end.rangeExit, RangeExit::RabbitsGone);
                EXPECT_EQ(recorded.end.rangeExit, RangeExit::RabbitsGone);
            }
        }
    }
    // Eaten to below zero by a step far too large, as in any model.
    ASSERT_TRUE(setParameter(parameters.coefficients, "b", 2e-3));
    // Without handling time the catch doesn't saturate: 2e-3 * 90000 * 200 = 36000 rabbits per
    // unit of time, or 180000 in a step of 5. That is twice as many as there are, while births add
    // at most 30.
    ASSERT_TRUE(setParameter(parameters.coefficients, "h", 0));
    // The loop above left the method at Rk45.
    parameters.method = Method::Euler;
    const StateRunEnd eaten = runStates(parameters, DefaultStart, 10, [](int, PhasePoint) {});
    EXPECT_EQ(eaten.leftRangeAt, 1);
    EXPECT_EQ(eaten.rangeExit, RangeExit::RabbitsBelowZero);
    // Other models keep a population died out in range.
    const StateRunEnd gone = runStates(parametersOf(Model::RosenzweigMacArthur, Method::Euler, 5),
                                       {0, 200}, 10, [](int, PhasePoint) {});
    // Here no rabbits make the response 0 / 1 = 0, so they stay at 0 and the foxes die off without
    // any division by zero.
    EXPECT_FALSE(gone.leftRangeAt);
}

} // namespace
