/*
 * Steps a rabbit and fox model by hand against a recording view and compares its values, log,
 * read-outs and graph calls with numbers worked out separately. A test first brings the model to
 * time 0 through the fixture, then advances it and looks at the newest record, which StepCount
 * indexes. Stepping works whether or not Running is set, so just the full-run test sets it. A
 * parameterized suite reuses the fixture for other start values, and the last test covers the
 * rounding of read-out text alone.
 */
#include "simulation/Population.h"
#include "graph/GraphDrawing.h"
#include "support/FakePopulationView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

class PopulationTest : public ::testing::Test {
protected:
    // Declared before the model, which is built with it, so the view is constructed first and
    // destroyed last.
    FakePopulationView view;
    std::unique_ptr<Population> model = std::make_unique<Population>(view);

    // The start-up set-up, with other start values set after the coefficients.
    void startUp(double rabbits = 90000, double foxes = 200) {
        // The coefficients must match the default start values, so the given ones go in only
        // afterwards. The reset comes last because it carries them into the current state and
        // record 0.
        model->setStartValuesToDefaults();
        model->setUpCoefficients();
        model->StartRabbits = rabbits;
        model->StartFoxes = foxes;
        model->ResetSimulation();
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i)
            model->AdvanceOneStep();
    }
    void expectInvariant() const {
        const PopulationRecord& newest = model->PopulationLog[std::size_t(model->StepCount)];
        EXPECT_EQ(model->ElapsedTime, newest.time);
        EXPECT_EQ(model->CurrentRabbits, newest.rabbits);
        EXPECT_EQ(model->CurrentFoxes, newest.foxes);
        EXPECT_EQ(model->ElapsedTime, 5.0 * model->StepCount);
    }
};

TEST_F(PopulationTest, StartUpShowsTheDefaultStartState) {
    startUp();
    EXPECT_EQ(model->StepCount, 0);
    EXPECT_FALSE(model->Running);
    EXPECT_EQ(model->PopulationLog[0].rabbits, 90000);
    EXPECT_EQ(model->PopulationLog[0].foxes, 200);
    EXPECT_EQ(view.readoutWrites, (std::vector<std::string>{"T: 0", "R: 90000", "F: 200"}));
    EXPECT_EQ(view.canvas.calls.at(3), "Rectangle 0,0,909,189");
    expectInvariant();
}

TEST_F(PopulationTest, CoefficientsComeFromTheDefaults) {
    startUp();
    // The quotients are formed in long double and rounded once to double, so exact equality also
    // catches an extra rounding.
    EXPECT_EQ(model->RabbitGrowthCoef, double(6.0L / 90000));
    EXPECT_EQ(model->PredationCoef, double(10.0L / 90000 / 200));
    EXPECT_EQ(model->FoxGainCoef, double(0.1L / 90000 / 200));
    EXPECT_EQ(model->FoxDeathCoef, double(0.15L / 200));
}

TEST_F(PopulationTest, FirstTwoStepsFromTheDefaults) {
    startUp();
    view.readoutWrites.clear();
    steps(1);
    // From the default state growth is 6 and predation 10, so rabbits change by (6 - 10) * 5 =
    // -20. Foxes change by (0.1 - 0.15) * 5 = -0.25, and 199.75 reads as 200.
    EXPECT_EQ(model->CurrentRabbits, 89980.0);
    EXPECT_EQ(model->CurrentFoxes, 199.75);
    EXPECT_EQ(view.readoutWrites, (std::vector<std::string>{"T: 5", "R: 89980", "F: 200"}));
    steps(1);
    EXPECT_NEAR(model->CurrentRabbits, 89960.0669, 5e-5);
    EXPECT_NEAR(model->CurrentFoxes, 199.5002, 5e-5);
    EXPECT_EQ(model->ElapsedTime, 10);
    expectInvariant();
}

TEST_F(PopulationTest, FullRunFromTheDefaults) {
    startUp();
    model->Running = true;
    double lowest = 1e9, highest = 0;
    for (int i = 0; i < MaxStepCount; ++i) {
        // Checked before each step, so a run that ends early is reported with its step; only the
        // last step may clear Running.
        ASSERT_TRUE(model->Running) << "stopped early at step " << i;
        model->AdvanceOneStep();
        lowest = std::min(lowest, model->CurrentFoxes);
        highest = std::max(highest, model->CurrentFoxes);
    }
    EXPECT_FALSE(model->Running);
    EXPECT_EQ(model->StepCount, 32000);
    EXPECT_EQ(model->ElapsedTime, 160000);
    EXPECT_NEAR(model->CurrentRabbits, 98523.42, 0.005);
    EXPECT_NEAR(model->CurrentFoxes, 36.156, 0.0005);
    EXPECT_NEAR(lowest, 19.07, 0.005);
    EXPECT_NEAR(highest, 377.9, 0.05);
    EXPECT_EQ(view.time, " 160000");
    EXPECT_EQ(view.rabbits, " 98523");
    EXPECT_EQ(view.foxes, " 36");
    expectInvariant();

    // The segment ending at record 32000 is never drawn on screen: 799 segments.
    const auto segments = std::count(view.canvas.calls.begin(), view.canvas.calls.end(),
                                     std::string("PenColor FF0000"));
    // 799 segments of 40 records reach record 31960, whose fox count the last LineTo must show.
    EXPECT_EQ(segments, 799);
    EXPECT_EQ(view.canvas.calls.back(),
              "LineTo 856," + std::to_string(foxY(model->PopulationLog[31960].foxes, 1)));
}

TEST_F(PopulationTest, StepOnAFullLogDoesNothing) {
    startUp();
    steps(MaxStepCount);
    // A copy, because a reference would compare the record with itself.
    const PopulationRecord last = model->PopulationLog.back();
    view.readoutWrites.clear();
    steps(1);
    EXPECT_EQ(model->StepCount, MaxStepCount);
    EXPECT_EQ(model->PopulationLog.back().rabbits, last.rabbits);
    EXPECT_TRUE(view.readoutWrites.empty());
}

// An independent evaluation of the step with a 64-bit significand; the model must match
// it to the bit over a whole run.
TEST_F(PopulationTest, RunMatchesAnExtendedPrecisionEvaluationBitForBit) {
    startUp(123456, 789);
    steps(MaxStepCount);
    const long double a = 6.0L / 90000, b = 10.0L / 90000 / 200, c = 0.1L / 90000 / 200,
                      d = 0.15L / 200;
    const double ca = double(a), cb = double(b), cc = double(c), cd = double(d);
    double r = 123456, f = 789;
    bool differsFromDoubles = false;
    double rd = r, fd = f;
    for (int n = 0; n < MaxStepCount; ++n) {
        // Both new values come from the old pair, kept in R and F. Each expression stays in long
        // double and is rounded once on storing; the grouping of the products matters, since
        // another order could round differently.
        const long double R = r, F = f;
        r = double((ca * R - (cb * R) * F) * 5 + r);
        f = double(((cc * R) * F - cd * F) * 5 + f);
        // The same step in plain double, with nextRd keeping the old rabbits for the fox line. If
        // this series never left the other one, a match would not show which precision the model
        // uses.
        const double nextRd = (ca * rd - (cb * rd) * fd) * 5 + rd;
        fd = ((cc * rd) * fd - cd * fd) * 5 + fd;
        rd = nextRd;
        ASSERT_EQ(model->PopulationLog[std::size_t(n + 1)].rabbits, r) << "record " << n + 1;
        ASSERT_EQ(model->PopulationLog[std::size_t(n + 1)].foxes, f) << "record " << n + 1;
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

class StartValues : public PopulationTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartValues, KeepTheDefaultCoefficients) {
    const StartCase& c = GetParam();
    startUp(c.rabbits, c.foxes);
    steps(1);
    EXPECT_DOUBLE_EQ(model->CurrentRabbits, c.rabbitsAfterOneStep);
    EXPECT_DOUBLE_EQ(model->CurrentFoxes, c.foxesAfterOneStep);
}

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
    EXPECT_EQ(model->CurrentFoxes, 0);
    // 900000 * (1 + 1/3000)^32000 is about 3.854e10; dividing by it makes the tolerance relative.
    EXPECT_NEAR(model->CurrentRabbits / 3.854e10, 1, 0.0005);
}

TEST_F(PopulationTest, WithoutRabbitsTheFoxesDie) {
    startUp(0, 2000);
    steps(1000);
    EXPECT_EQ(model->CurrentRabbits, 0);
    EXPECT_NEAR(model->CurrentFoxes, 2000 * std::pow(0.99625, 1000), 1e-9);
}

TEST_F(PopulationTest, ResetKeepsOlderRecordsAndStartsAgain) {
    startUp();
    steps(100);
    const double old = model->PopulationLog[50].rabbits;
    model->ResetSimulation();
    EXPECT_EQ(model->StepCount, 0);
    // A reset does not clear the log, so records above StepCount are left over from the earlier
    // run.
    EXPECT_EQ(model->PopulationLog[50].rabbits, old);
    expectInvariant();
}

TEST(ReadoutText, IsASpaceAndTheValueRoundedHalfToEven) {
    // Ties go to the even neighbour: 198.5 falls to 198 while 199.5 rises to 200.
    EXPECT_EQ(readoutText(198.5), QStringLiteral(" 198"));
    EXPECT_EQ(readoutText(199.5), QStringLiteral(" 200"));
    EXPECT_EQ(readoutText(0), QStringLiteral(" 0"));
    EXPECT_EQ(readoutText(-3.5), QStringLiteral(" -4"));
    EXPECT_EQ(readoutText(3.854e10), QStringLiteral(" 38540000000"));
}

} // namespace
