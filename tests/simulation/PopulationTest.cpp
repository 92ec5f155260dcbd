/*
 * Runs the program's population model with a fake observer attached and checks its records, the
 * readouts and the drawing calls that reach the observer. Most tests start the model, advance it
 * some steps and compare the newest record or the log with values worked out by hand or by a
 * second evaluation in the test. The log has room for MaxStepCount steps after the start, and
 * tests that fill it also check the end of a run. Where only later output matters, the observer's
 * readouts are cleared first.
 */
#include "simulation/Population.h"
#include "graph/GraphDrawing.h"
#include "support/FakeRunObserver.h"
#include "support/StartedModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The model exists only after startUp, so a test calls that before steps, rabbits or foxes, which
// dereference it unchecked.
class PopulationTest : public ::testing::Test {
protected:
    // Declared before the model and therefore destroyed after it, since the model holds it as an
    // observer.
    FakeRunObserver view;
    std::unique_ptr<Population> model;

    // The program's model from the given start values.
    void startUp(double rabbits = 90000, double foxes = 200) {
        model = startedModel(view, {rabbits, foxes});
    }
    void steps(int count) { advance(*model, count); }
    double rabbits() const { return model->newest().rabbits; }
    double foxes() const { return model->newest().foxes; }
    // Exact equality is fine: the times are whole multiples of 5, which a double holds without
    // rounding.
    void expectTimeOfNewest() const { EXPECT_EQ(model->newest().time, 5.0 * model->stepCount()); }
};

TEST_F(PopulationTest, StartShowsTheStartState) {
    startUp();
    EXPECT_EQ(model->stepCount(), 0);
    EXPECT_EQ(model->first().rabbits, 90000);
    EXPECT_EQ(model->first().foxes, 200);
    EXPECT_EQ(view.readoutWrites, (std::vector<std::string>{"T: 0", "R: 90000", "F: 200"}));
    EXPECT_EQ(view.canvas.calls.at(3),
              RecordingCanvas::rectangleCall(0, 0, GraphPictureWidth, GraphPictureHeight));
    expectTimeOfNewest();
}

TEST(ModelParameters, DefaultsAreTheProgramsSystem) {
    const ModelParameters defaults = defaultParameters();
    // The coefficients are worked out in long double and rounded once. Dividing in double
    // throughout could differ in the last bit, and these comparisons are exact.
    EXPECT_EQ(defaults.coefficients.values[0], double(6.0L / 90000));
    EXPECT_EQ(defaults.coefficients.values[1], double(10.0L / 90000 / 200));
    EXPECT_EQ(defaults.coefficients.values[2], double(0.1L / 90000 / 200));
    EXPECT_EQ(defaults.coefficients.values[3], double(0.15L / 200));
    EXPECT_EQ(defaults.step, 5);
    EXPECT_EQ(defaults.method, Method::Euler);
}

TEST_F(PopulationTest, FirstTwoStepsFromTheDefaults) {
    startUp();
    view.readoutWrites.clear();
    steps(1);
    // From 90000 and 200 the rabbits change by (6 - 10) * 5 = -20 and the foxes by (0.1 - 0.15) *
    // 5 = -0.25. The readout shows whole numbers, so 199.75 foxes appear as 200.
    EXPECT_EQ(rabbits(), 89980.0);
    EXPECT_EQ(foxes(), 199.75);
    EXPECT_EQ(view.readoutWrites, (std::vector<std::string>{"T: 5", "R: 89980", "F: 200"}));
    steps(1);
    EXPECT_NEAR(rabbits(), 89960.0669, 5e-5);
    EXPECT_NEAR(foxes(), 199.5002, 5e-5);
    EXPECT_EQ(model->newest().time, 10);
    expectTimeOfNewest();
}

TEST_F(PopulationTest, FullRunFromTheDefaults) {
    startUp();
    double lowest = 1e9, highest = 0;
    for (int i = 0; i < MaxStepCount; ++i) {
        ASSERT_TRUE(model->advance()) << "stopped early at step " << i;
        lowest = std::min(lowest, foxes());
        highest = std::max(highest, foxes());
    }
    EXPECT_TRUE(model->full());
    EXPECT_EQ(model->stepCount(), 32000);
    EXPECT_EQ(model->newest().time, 160000);
    EXPECT_NEAR(rabbits(), 98523.42, 0.005);
    EXPECT_NEAR(foxes(), 36.156, 0.0005);
    EXPECT_NEAR(lowest, 19.07, 0.005);
    EXPECT_NEAR(highest, 377.9, 0.05);
    EXPECT_EQ(view.time, " 160000");
    EXPECT_EQ(view.rabbits, " 98523");
    EXPECT_EQ(view.foxes, " 36");
    expectTimeOfNewest();

    // The segment ending at record 32000 is never drawn on screen: 799 segments.
    const auto segments = std::count(view.canvas.calls.begin(), view.canvas.calls.end(),
                                     std::string("PenColor FF0000"));
    // The last segment drawn ends at record 31960, and 31960 / 799 = 40 records to a segment.
    EXPECT_EQ(segments, 799);
    EXPECT_EQ(view.canvas.calls.back(),
              "LineTo 856," + std::to_string(foxY(model->log()[31960].foxes, 1)));
}

TEST_F(PopulationTest, StepOnAFullLogDoesNothing) {
    startUp();
    steps(MaxStepCount);
    // A copy, so that it can't change along with the log. The log's last place is the newest
    // record only because the run is full.
    const PopulationRecord last = model->log().back();
    view.readoutWrites.clear();
    EXPECT_FALSE(model->advance());
    EXPECT_EQ(model->stepCount(), MaxStepCount);
    EXPECT_EQ(model->log().back().rabbits, last.rabbits);
    EXPECT_TRUE(view.readoutWrites.empty());
}

// An independent evaluation of the step with a 64-bit significand; the model must match
// it to the bit over a whole run.
TEST_F(PopulationTest, RunMatchesAnExtendedPrecisionEvaluationBitForBit) {
    startUp(123456, 789);
    steps(MaxStepCount);
    const long double a = 6.0L / 90000, b = 10.0L / 90000 / 200, c = 0.1L / 90000 / 200,
                      d = 0.15L / 200;
    // The coefficients are rounded to double before the run, as the model stores them; the
    // products below are extended again because R and F are long double.
    const double ca = double(a), cb = double(b), cc = double(c), cd = double(d);
    double r = 123456, f = 789;
    bool differsFromDoubles = false;
    double rd = r, fd = f;
    for (int n = 0; n < MaxStepCount; ++n) {
        // Both new values come from the old pair, kept in R and F, so assigning r first doesn't
        // disturb f. Rounding happens once per step, at the final conversion, and the grouping of
        // the products matters to the last bit.
        const long double R = r, F = f;
        r = double((ca * R - (cb * R) * F) * 5 + r);
        f = double(((cc * R) * F - cd * F) * 5 + f);
        // Held back until fd is updated, which still needs the old rd.
        const double nextRd = (ca * rd - (cb * rd) * fd) * 5 + rd;
        fd = ((cc * rd) * fd - cd * fd) * 5 + fd;
        rd = nextRd;
        ASSERT_EQ(model->log()[std::size_t(n + 1)].rabbits, r) << "record " << n + 1;
        ASSERT_EQ(model->log()[std::size_t(n + 1)].foxes, f) << "record " << n + 1;
        // The plain double run is a control: if it never departed from the extended one, a model
        // computing in double would pass too. Where long double is no wider than double, the check
        // below fails.
        differsFromDoubles = differsFromDoubles || rd != r || fd != f;
    }
    EXPECT_TRUE(differsFromDoubles) << "the run cannot tell extended from double precision";
}

struct StartCase {
    const char* name;
    double rabbits;
    double foxes;
    double rabbitsAfterOneStep;
    double foxesAfterOneStep;
};

// Joins the fixture with the parameter interface, so startUp and steps work as in the other tests.
class StartValues : public PopulationTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartValues, KeepTheDefaultCoefficients) {
    const StartCase& c = GetParam();
    startUp(c.rabbits, c.foxes);
    steps(1);
    EXPECT_DOUBLE_EQ(rabbits(), c.rabbitsAfterOneStep);
    EXPECT_DOUBLE_EQ(foxes(), c.foxesAfterOneStep);
}

// Half the rabbits halve births and catches: (3 - 5) * 5 = -10 rabbits and (0.05 - 0.15) * 5 =
// -0.5 foxes. Without foxes a step multiplies the rabbits by 1 + 5 * 6 / 90000 = 1 + 1 / 3000;
// without rabbits it multiplies the foxes by 1 - 5 * 0.15 / 200 = 0.99625.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartValues,
    ::testing::Values(StartCase{"halfTheRabbits", 45000, 200, 45000 - 10, 200 - 0.5},
                      StartCase{"noFoxes", 900000, 0, 900000 * (1 + 1.0 / 3000), 0},
                      StartCase{"noRabbits", 0, 200, 0, 200 * 0.99625},
                      StartCase{"nothing", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopulationTest, WithoutFoxesTheRabbitsGrowGeometrically) {
    startUp(900000, 0);
    steps(MaxStepCount);
    EXPECT_EQ(foxes(), 0);
    // The expected end is 900000 * (1 + 1 / 3000) ^ 32000, about 3.854e10: nothing limits growth
    // in the default model.
    EXPECT_NEAR(rabbits() / 3.854e10, 1, 0.0005);
}

TEST_F(PopulationTest, WithoutRabbitsTheFoxesDie) {
    startUp(0, 2000);
    steps(1000);
    EXPECT_EQ(rabbits(), 0);
    EXPECT_NEAR(foxes(), 2000 * std::pow(0.99625, 1000), 1e-9);
}

TEST_F(PopulationTest, StartingAgainKeepsOlderRecordsAndTellsTheObserver) {
    startUp();
    steps(100);
    const double old = model->log()[50].rabbits;
    view.readoutWrites.clear();
    model->start(defaultParameters(), {1000, 20});
    EXPECT_EQ(model->stepCount(), 0);
    // Starting again resets the count but doesn't wipe the log, so records past stepCount belong
    // to the earlier run.
    EXPECT_EQ(model->log()[50].rabbits, old);
    EXPECT_EQ(view.readoutWrites, (std::vector<std::string>{"T: 0", "R: 1000", "F: 20"}));
}

TEST_F(PopulationTest, AnObserverRemovedHearsNoMore) {
    startUp();
    model->removeObserver(view);
    view.readoutWrites.clear();
    steps(3);
    EXPECT_TRUE(view.readoutWrites.empty());
    // The model goes on stepping with no one listening.
    EXPECT_EQ(model->stepCount(), 3);
}

} // namespace
