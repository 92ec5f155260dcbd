/*
 * Tests the figures drawn from a predator-prey run: the drift of its orbit, the measured period,
 * the small-oscillation period and the summary text that lists them. A model on a fake view is
 * advanced, restarted from chosen numbers or given a hand-written log, and the figures are then
 * computed from it. A separate calculation in long double supplies expected values, next to some
 * fixed texts. Runs for which a figure is undefined form a parameter table and must give a dash
 * with a reason.
 */
#include "simulation/PhasePlaneFigures.h"
#include "graph/PhasePlane.h"
#include "support/FakePopulationView.h"
#include "support/StartedModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The figures worked out here from their definitions, straight from the log and the
// coefficients: H evaluated as written, peaks found by a plain loop.
struct Expected {
    // The four coefficients put the equilibrium at d / c rabbits and a / b foxes, which is 135000
    // and 120 for the default model.
    long double a, b, c, d;

    explicit Expected(const Population& model)
        : a(model.RabbitGrowthCoef), b(model.PredationCoef), c(model.FoxGainCoef),
          d(model.FoxDeathCoef) {}

    // The exact solution of the predator-prey equations keeps this value constant along an orbit.
    // Both numbers must be above zero for the logarithms.
    long double H(long double R, long double F) const {
        return c * R - d * std::log(R) + b * F - a * std::log(F);
    }
    // The height of H above its lowest value, which it has at the equilibrium. It is zero there,
    // so a run that starts there gives drift() nothing to divide by.
    long double E(const PopulationRecord& r) const {
        return H(r.rabbits, r.foxes) - H(d / c, a / b);
    }

    std::string drift(const Population& model) const {
        // StepCount is the index of the newest record, not the number of records. A newest value
        // 1.0387 times the first gives "+3.87 %".
        const long double ratio =
            E(model.PopulationLog[std::size_t(model.StepCount)]) / E(model.PopulationLog[0]) - 1;
        char text[32];
        std::snprintf(text, sizeof text, "%+.2Lf %%", ratio * 100);
        return text;
    }
    std::string measuredPeriod(const Population& model) const {
        const PopulationLog& log = model.PopulationLog;
        std::vector<double> peaks;
        // The bounds keep both neighbours, i - 1 and i + 1, within the run.
        for (std::size_t i = 1; i < std::size_t(model.StepCount); ++i)
            if (log[i].rabbits > log[i - 1].rabbits && log[i].rabbits >= log[i + 1].rabbits)
                peaks.push_back(log[i].time);
        // Needs a run with at least two peaks, since the last two are read unchecked. Peaks at
        // 100, 300 and 600 give 300, the latest gap and not an average.
        return std::to_string(std::lround(peaks.back() - peaks[peaks.size() - 2]));
    }
};

int peakCount(const Population& model) {
    const PopulationLog& log = model.PopulationLog;
    int peaks = 0;
    // Counts by the same condition as measuredPeriod; a true comparison adds 1.
    for (std::size_t i = 1; i < std::size_t(model.StepCount); ++i)
        peaks += log[i].rabbits > log[i - 1].rabbits && log[i].rabbits >= log[i + 1].rabbits;
    return peaks;
}

// The cases of the table below set their runs up through it.
class PhasePlaneFiguresTest : public ::testing::Test {
public:
    FakePopulationView view;
    // Declared after the view it is started with, so it is destroyed before that view.
    std::unique_ptr<Population> model = startedModel(view);

    void startFrom(double rabbits, double foxes) {
        model->StartRabbits = rabbits;
        model->StartFoxes = foxes;
        // Comes after the two assignments, so that the run begins anew from them.
        model->ResetSimulation();
    }
    // A log written record by record, as no start in the fields' ranges can make it.
    void writeRun(const std::vector<PhasePoint>& states) {
        // Records lie 5 time units apart. They are assigned by index, so the log must already be
        // long enough, and older records behind the last one written stay in place.
        for (std::size_t i = 0; i < states.size(); ++i)
            model->PopulationLog[i] = {5.0 * double(i), states[i].rabbits, states[i].foxes};
        model->StepCount = int(states.size()) - 1;
    }
};

TEST_F(PhasePlaneFiguresTest, FullRunFromTheDefaults) {
    advance(*model, MaxStepCount);
    const Expected expected(*model);
    const PhasePlaneFigures figures = phasePlaneFigures(*model);
    EXPECT_EQ(figures.drift.text(), "+3.87 %");
    EXPECT_EQ(figures.drift.text(), expected.drift(*model));
    EXPECT_EQ(figures.measuredPeriod.text(), expected.measuredPeriod(*model));
    // Close to the equilibrium the period is 2π / √(ad). It depends on the coefficients alone, not
    // on the start or the length of the run.
    EXPECT_EQ(figures.smallOscillationPeriod.text(),
              std::to_string(std::lround(2 * M_PIl / std::sqrt(expected.a * expected.d))));
    EXPECT_EQ(figures.smallOscillationPeriod.text(), "28099");

    EXPECT_EQ(runSummary(*model), "steps: 32000\n"
                                  "time: 160000\n"
                                  "rabbits: 98523\n"
                                  "foxes: 36\n"
                                  "equilibrium rabbits: 135000\n"
                                  "equilibrium foxes: 120\n"
                                  "small-oscillation period: 28099\n"
                                  "measured period: " +
                                      expected.measuredPeriod(*model) +
                                      "\n"
                                      "drift: +3.87 %\n");
}

struct UndefinedCase {
    const char* name;
    std::function<void(PhasePlaneFiguresTest&)> run;
    // Both reasons are the exact texts expected; a null one asks for a defined figure.
    const char* driftReason; // null: the drift is defined
    const char* periodReason;
};

class UndefinedFigures : public PhasePlaneFiguresTest,
                         public ::testing::WithParamInterface<UndefinedCase> {};

TEST_P(UndefinedFigures, ShowADashAndTheReason) {
    GetParam().run(*this);
    const PhasePlaneFigures figures = phasePlaneFigures(*model);
    const auto expectFigure = [](const Figure& figure, const char* reason) {
        if (!reason) {
            EXPECT_TRUE(figure.defined()) << figure.reason;
            return;
        }
        EXPECT_EQ(figure.text(), "\u2014");
        EXPECT_EQ(figure.reason, reason);
    };
    expectFigure(figures.drift, GetParam().driftReason);
    expectFigure(figures.measuredPeriod, GetParam().periodReason);
    // Stays defined in each case, because the runs change the log and the start but not the
    // coefficients.
    EXPECT_EQ(figures.smallOscillationPeriod.text(), "28099");
    const std::string summary = runSummary(*model);
    // A value that is not finite would be printed as one of these words if it reached the summary
    // as a number.
    for (const char* word : {"nan", "inf", "NaN", "Inf"})
        EXPECT_EQ(summary.find(word), std::string::npos) << summary;
}

// The last argument names each test after its case, so the names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, UndefinedFigures,
    ::testing::Values(
        UndefinedCase{"StartAtTheEquilibrium",
                      [](PhasePlaneFiguresTest& t) {
                          t.startFrom(135000, 120);
                          advance(*t.model, MaxStepCount);
                      },
                      "start at the equilibrium", "start at the equilibrium"},
        UndefinedCase{"NoFoxes",
                      [](PhasePlaneFiguresTest& t) {
                          t.startFrom(90000, 0);
                          advance(*t.model, MaxStepCount);
                      },
                      "foxes at or below zero", "foxes at or below zero"},
        UndefinedCase{"RabbitsDrivenBelowZero",
                      [](PhasePlaneFiguresTest& t) {
                          // Only the third state is below zero, while the first and the newest are
                          // positive, so looking at the two ends of the log would not be enough.
                          t.writeRun({{90000, 200}, {400, 900}, {-20, 1200}, {3000, 800}});
                      },
                      "rabbits at or below zero", "rabbits at or below zero"},
        UndefinedCase{"TooShortForAPeak", [](PhasePlaneFiguresTest& t) { advance(*t.model, 100); },
                      nullptr, "fewer than two peaks"},
        UndefinedCase{"OnePeakOnly",
                      [](PhasePlaneFiguresTest& t) {
                          // 5000 steps cover 25000 time units, less than one small oscillation of
                          // 28099. The count confirms that the run really has one peak and not
                          // none.
                          advance(*t.model, 5000);
                          EXPECT_EQ(peakCount(*t.model), 1);
                      },
                      nullptr, "fewer than two peaks"}),
    [](const auto& info) { return std::string(info.param.name); });

// A peak rises above the record before it and is not below the record after it; the last
// record is no peak, whatever follows it.
TEST_F(PhasePlaneFiguresTest, PeaksOnPlateausCountOnceAndTheNewestRecordNever) {
    // The peaks are record 1 at time 5 and record 5 at time 25, each the first of its plateau,
    // which gives 20. If the newest record, at time 40, counted, the result would be 15.
    writeRun({{1000, 100},
              {2000, 100},
              {2000, 100},
              {1000, 100},
              {2000, 100},
              {3000, 100},
              {3000, 100},
              {1000, 100},
              {5000, 100}});
    EXPECT_EQ(phasePlaneFigures(*model).measuredPeriod.text(), "20");
    // The newest record is now number 3, but number 4 still holds 2000 rabbits from the run above.
    // Code that read past the newest record would take 3000 for a second peak.
    writeRun({{1000, 100}, {2000, 100}, {1000, 100}, {3000, 100}});
    EXPECT_EQ(phasePlaneFigures(*model).measuredPeriod.reason, "fewer than two peaks");
}

TEST_F(PhasePlaneFiguresTest, DriftIsInHundredthsOfAPercentWithASign) {
    // One step from a start near the equilibrium barely grows the orbit.
    startFrom(135000, 121);
    // The plus sign must appear even when the growth rounds to zero.
    advance(*model, 1);
    EXPECT_EQ(phasePlaneFigures(*model).drift.text(), "+0.00 %");
    EXPECT_EQ(phasePlaneFigures(*model).drift.text(), Expected(*model).drift(*model));
    // A newest state nearer the equilibrium than the start: the orbit shrank.
    writeRun({{90000, 200}, {120000, 150}});
    EXPECT_EQ(phasePlaneFigures(*model).drift.text().front(), '-');
    EXPECT_EQ(phasePlaneFigures(*model).drift.text(), Expected(*model).drift(*model));
}

} // namespace
