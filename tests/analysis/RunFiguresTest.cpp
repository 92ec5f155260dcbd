#include "analysis/RunFigures.h"
#include "export/FigureText.h"
#include "export/RunSummary.h"
#include "support/StartedModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace {

// The figures worked out here from their definitions, straight from the log and the
// coefficients: H evaluated as written, peaks found by a plain loop.
struct Expected {
    long double a, b, c, d;

    explicit Expected(const Coefficients& k)
        : a(k.rabbitGrowth), b(k.predation), c(k.foxGain), d(k.foxDeath) {}

    long double H(long double R, long double F) const {
        return c * R - d * std::log(R) + b * F - a * std::log(F);
    }
    long double E(const PopulationRecord& r) const {
        return H(r.rabbits, r.foxes) - H(d / c, a / b);
    }

    std::string drift(std::span<const PopulationRecord> log) const {
        const long double ratio = E(log.back()) / E(log.front()) - 1;
        char text[32];
        std::snprintf(text, sizeof text, "%+.2Lf %%", ratio * 100);
        return text;
    }
    std::string measuredPeriod(std::span<const PopulationRecord> log) const {
        std::vector<double> peaks;
        for (std::size_t i = 1; i + 1 < log.size(); ++i)
            if (log[i].rabbits > log[i - 1].rabbits && log[i].rabbits >= log[i + 1].rabbits)
                peaks.push_back(log[i].time);
        return std::to_string(std::lround(peaks.back() - peaks[peaks.size() - 2]));
    }
};

int peakCount(std::span<const PopulationRecord> log) {
    int peaks = 0;
    for (std::size_t i = 1; i + 1 < log.size(); ++i)
        peaks += log[i].rabbits > log[i - 1].rabbits && log[i].rabbits >= log[i + 1].rabbits;
    return peaks;
}

// The cases of the table below set their runs up through it.
class RunFiguresTest : public ::testing::Test {
public:
    const Coefficients k = defaultParameters().coefficients;
    std::unique_ptr<Population> model = startedModel();
    std::vector<PopulationRecord> written;
    std::span<const PopulationRecord> records = model->records();

    void startFrom(double rabbits, double foxes) {
        model = startedModel(nullptr, {rabbits, foxes});
        records = model->records();
    }
    void run(int steps) {
        advance(*model, steps);
        records = model->records();
    }
    // A log written record by record, as no start in the fields' ranges can make it.
    void writeRun(const std::vector<PhasePoint>& states) {
        written.clear();
        for (std::size_t i = 0; i < states.size(); ++i)
            written.push_back({5.0 * double(i), states[i].rabbits, states[i].foxes});
        records = written;
    }
    RunFigures figures() const { return runFigures(k, records); }
};

TEST_F(RunFiguresTest, FullRunFromTheDefaults) {
    run(MaxStepCount);
    const Expected expected(k);
    const RunFigures figures = this->figures();
    EXPECT_EQ(driftText(figures.drift), "+3.87 %");
    EXPECT_EQ(driftText(figures.drift), expected.drift(records));
    EXPECT_EQ(periodText(figures.measuredPeriod), expected.measuredPeriod(records));
    EXPECT_EQ(periodText(smallOscillationPeriod(k)),
              std::to_string(std::lround(2 * M_PIl / std::sqrt(expected.a * expected.d))));
    EXPECT_EQ(periodText(smallOscillationPeriod(k)), "28099");

    EXPECT_EQ(runSummary(*model), "steps: 32000\n"
                                  "time: 160000\n"
                                  "rabbits: 98523\n"
                                  "foxes: 36\n"
                                  "equilibrium rabbits: 135000\n"
                                  "equilibrium foxes: 120\n"
                                  "small-oscillation period: 28099\n"
                                  "measured period: " +
                                      expected.measuredPeriod(records) +
                                      "\n"
                                      "drift: +3.87 %\n"
                                      "true period: 30608\n"
                                      "half-step change: 0.82 %\n"
                                      "method: euler\n"
                                      "step: 5\n"
                                      "a: 6.666666666666667e-05\n"
                                      "b: 5.555555555555555e-07\n"
                                      "c: 5.555555555555556e-09\n"
                                      "d: 0.00075\n");
}

struct UndefinedCase {
    const char* name;
    std::function<void(RunFiguresTest&)> run;
    const char* driftReason; // null: the drift is defined
    const char* periodReason;
};

class UndefinedFigures : public RunFiguresTest,
                         public ::testing::WithParamInterface<UndefinedCase> {};

TEST_P(UndefinedFigures, ShowADashAndTheReason) {
    GetParam().run(*this);
    const RunFigures figures = this->figures();
    const auto expectFigure = [](const RunFigure& figure, const std::string& text,
                                 const char* reason) {
        if (!reason) {
            EXPECT_TRUE(figure.value) << figure.reason;
            return;
        }
        EXPECT_FALSE(figure.value);
        EXPECT_EQ(textOrDash(text), "\u2014");
        EXPECT_EQ(figure.reason, reason);
    };
    expectFigure(figures.drift, driftText(figures.drift), GetParam().driftReason);
    expectFigure(figures.measuredPeriod, periodText(figures.measuredPeriod),
                 GetParam().periodReason);
    // A run written record by record has no model to summarise.
    if (written.empty()) {
        const std::string summary = runSummary(*model);
        for (const char* word : {"nan", "inf", "NaN", "Inf"})
            EXPECT_EQ(summary.find(word), std::string::npos) << summary;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UndefinedFigures,
    ::testing::Values(UndefinedCase{"StartAtTheEquilibrium",
                                    [](RunFiguresTest& t) {
                                        t.startFrom(135000, 120);
                                        t.run(MaxStepCount);
                                    },
                                    "start at the equilibrium", "start at the equilibrium"},
                      UndefinedCase{"NoFoxes",
                                    [](RunFiguresTest& t) {
                                        t.startFrom(90000, 0);
                                        t.run(MaxStepCount);
                                    },
                                    "foxes at or below zero", "foxes at or below zero"},
                      UndefinedCase{
                          "RabbitsDrivenBelowZero",
                          [](RunFiguresTest& t) {
                              t.writeRun({{90000, 200}, {400, 900}, {-20, 1200}, {3000, 800}});
                          },
                          "rabbits at or below zero", "rabbits at or below zero"},
                      UndefinedCase{"TooShortForAPeak", [](RunFiguresTest& t) { t.run(100); },
                                    nullptr, "fewer than two peaks"},
                      UndefinedCase{"OnePeakOnly",
                                    [](RunFiguresTest& t) {
                                        t.run(5000);
                                        EXPECT_EQ(peakCount(t.records), 1);
                                    },
                                    nullptr, "fewer than two peaks"}),
    [](const auto& info) { return std::string(info.param.name); });

// A peak rises above the record before it and is not below the record after it; the last
// record is no peak, whatever follows it.
TEST_F(RunFiguresTest, PeaksOnPlateausCountOnceAndTheNewestRecordNever) {
    writeRun({{1000, 100},
              {2000, 100},
              {2000, 100},
              {1000, 100},
              {2000, 100},
              {3000, 100},
              {3000, 100},
              {1000, 100},
              {5000, 100}});
    EXPECT_EQ(periodText(figures().measuredPeriod), "20");
    writeRun({{1000, 100}, {2000, 100}, {1000, 100}, {3000, 100}});
    EXPECT_EQ(figures().measuredPeriod.reason, "fewer than two peaks");
}

TEST_F(RunFiguresTest, DriftIsInHundredthsOfAPercentWithASign) {
    // One step from a start near the equilibrium barely grows the orbit.
    startFrom(135000, 121);
    run(1);
    EXPECT_EQ(driftText(figures().drift), "+0.00 %");
    EXPECT_EQ(driftText(figures().drift), Expected(k).drift(records));
    // A newest state nearer the equilibrium than the start: the orbit shrank.
    writeRun({{90000, 200}, {120000, 150}});
    EXPECT_EQ(driftText(figures().drift).front(), '-');
    EXPECT_EQ(driftText(figures().drift), Expected(k).drift(records));
}

} // namespace
