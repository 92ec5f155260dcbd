/*
 * Checks the drift and period figures of a run, and their texts in the summary, against values
 * worked out again here in long double. A fixture keeps a view over the current log, taken either
 * from a model that really ran or from records written by hand, and hands it to runFigures. That
 * view must be taken again whenever the log changes, which the fixture's set-up methods do.
 * Parameterised cases cover runs whose figures are undefined; the plain tests cover rounding,
 * signs, huge percentages and very short periods.
 */
#include "analysis/RunFigures.h"
#include "export/FigureText.h"
#include "export/RunSummary.h"
#include "support/StartedModel.h"

#include <gtest/gtest.h>

#include <charconv>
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

    // The coefficients are read by position: values[0] to values[3] are a, b, c and d.
    explicit Expected(const Coefficients& k)
        : a(k.values[0]), b(k.values[1]), c(k.values[2]), d(k.values[3]) {}

    // This quantity stays constant along an exact Lotka-Volterra orbit, so any change in it comes
    // from the stepping. Both populations must be above zero for the logarithms.
    long double H(long double R, long double F) const {
        return c * R - d * std::log(R) + b * F - a * std::log(F);
    }
    // H is least at the equilibrium (d/c, a/b), so the difference is zero there and grows with the
    // size of the orbit.
    long double E(const PopulationRecord& r) const {
        return H(r.rabbits, r.foxes) - H(d / c, a / b);
    }

    // Compares only the two ends of the log: if E goes from 2 to 2.0774, the ratio is 0.0387 and
    // the text "+3.87 %". The first record must not be the equilibrium, where the divisor is zero.
    std::string drift(std::span<const PopulationRecord> log) const {
        const long double ratio = E(log.back()) / E(log.front()) - 1;
        char text[32];
        std::snprintf(text, sizeof text, "%+.2Lf %%", ratio * 100);
        return text;
    }
    // Takes the time between the last two peaks, not a mean over all of them. The log must hold at
    // least two, as the index size() - 2 would wrap round otherwise.
    std::string measuredPeriod(std::span<const PopulationRecord> log) const {
        std::vector<double> peaks;
        // Written as i + 1 < size() because size() - 1 would wrap to a huge number for an empty
        // log.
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
    // The order of these members matters: records is initialised from model, so model has to be
    // declared before it.
    const Coefficients k = defaultParameters().coefficients;
    std::unique_ptr<Population> model = startedModel();
    std::vector<PopulationRecord> written;
    std::span<const PopulationRecord> records = model->records();

    // The old model goes away with its log, so the view is taken from the new one at once.
    void startFrom(double rabbits, double foxes) {
        model = startedModel(nullptr, {rabbits, foxes});
        records = model->records();
    }
    // Stepping adds records and may move the log's storage, so a view taken earlier can't be kept.
    void run(int steps) {
        advance(*model, steps);
        records = model->records();
    }
    // A log written record by record, as no start in the fields' ranges can make it.
    void writeRun(const std::vector<PhasePoint>& states) {
        // Records lie 5 time units apart, at 0, 5, 10 and so on. The view then points into
        // written, and a non-empty written also tells the undefined cases that the log doesn't
        // belong to the model.
        written.clear();
        for (std::size_t i = 0; i < states.size(); ++i)
            written.push_back({5.0 * double(i), states[i].rabbits, states[i].foxes});
        records = written;
    }
    // The coefficients are the defaults whatever the log holds, so hand-written states are judged
    // against the equilibrium 135000, 120.
    RunFigures figures() const { return runFigures(k, records); }
};

// Fixed texts and independently computed ones are both compared, so an error shared by the two
// calculations would still show. The small-oscillation period is 2π/√(a·d) = 2π/√(5e-8), about
// 28099.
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

    // The whole text is compared, so the order of the lines and the form of each number count too.
    // The time is 32000 steps of 5, and the equilibrium is d/c = 135000 and a/b = 120.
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
    // Receives the fixture itself, so a case can start, run or write its log before the figures
    // are taken.
    std::function<void(RunFiguresTest&)> run;
    const char* driftReason; // null: the drift is defined
    const char* periodReason;
};

class UndefinedFigures : public RunFiguresTest,
                         public ::testing::WithParamInterface<UndefinedCase> {};

TEST_P(UndefinedFigures, ShowADashAndTheReason) {
    GetParam().run(*this);
    const RunFigures figures = this->figures();
    // A defined figure is only checked for having a value. An undefined one must have no value, be
    // shown as a dash and give exactly the expected reason.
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
        // Undefined figures must not reach the summary as the text of a floating-point NaN or
        // infinity.
        const std::string summary = runSummary(*model);
        for (const char* word : {"nan", "inf", "NaN", "Inf"})
            EXPECT_EQ(summary.find(word), std::string::npos) << summary;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UndefinedFigures,
    ::testing::Values(UndefinedCase{"StartAtTheEquilibrium",
                                    [](RunFiguresTest& t) {
                                        // This is exactly d/c and a/b, so the orbit has no size
                                        // and the drift would divide by zero.
                                        t.startFrom(135000, 120);
                                        t.run(MaxStepCount);
                                    },
                                    "start at the equilibrium", "start at the equilibrium"},
                      UndefinedCase{"NoFoxes",
                                    [](RunFiguresTest& t) {
                                        // Without foxes, the logarithm of the fox count has no
                                        // finite value from the first record on.
                                        t.startFrom(90000, 0);
                                        t.run(MaxStepCount);
                                    },
                                    "foxes at or below zero", "foxes at or below zero"},
                      UndefinedCase{
                          "RabbitsDrivenBelowZero",
                          [](RunFiguresTest& t) {
                              // Only the third record is below zero, while the first and last,
                              // which the drift compares, are positive. One such record anywhere
                              // is enough to make both figures undefined.
                              t.writeRun({{90000, 200}, {400, 900}, {-20, 1200}, {3000, 800}});
                          },
                          "rabbits at or below zero", "rabbits at or below zero"},
                      UndefinedCase{"TooShortForAPeak", [](RunFiguresTest& t) { t.run(100); },
                                    nullptr, "fewer than two peaks"},
                      UndefinedCase{"OnePeakOnly",
                                    [](RunFiguresTest& t) {
                                        // 5000 steps of 5 are 25000 time units, less than one
                                        // small-oscillation period of 28099. The count below makes
                                        // sure that the case really has one peak rather than none.
                                        t.run(5000);
                                        EXPECT_EQ(peakCount(t.records), 1);
                                    },
                                    nullptr, "fewer than two peaks"}),
    [](const auto& info) { return std::string(info.param.name); });

// A peak rises above the record before it and is not below the record after it; the last
// record is no peak, whatever follows it.
TEST_F(RunFiguresTest, PeaksOnPlateausCountOnceAndTheNewestRecordNever) {
    // The peaks are the first records of the two plateaus, at indices 1 and 5, so at times 5 and
    // 25, and the period is 20. The final 5000 has no record after it and is left out.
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
    // Only the 2000 counts. Taking the final 3000 as a second peak would give a period of 10
    // instead of a reason.
    writeRun({{1000, 100}, {2000, 100}, {1000, 100}, {3000, 100}});
    EXPECT_EQ(figures().measuredPeriod.reason, "fewer than two peaks");
}

TEST_F(RunFiguresTest, DriftIsInHundredthsOfAPercentWithASign) {
    // One step from a start near the equilibrium barely grows the orbit.
    startFrom(135000, 121);
    // An Euler step enlarges a small orbit by about step²·a·d = 25 · 5e-8 = 1.25e-6 of its size,
    // or 0.000125 %, which rounds to zero but keeps the plus sign.
    run(1);
    EXPECT_EQ(driftText(figures().drift), "+0.00 %");
    EXPECT_EQ(driftText(figures().drift), Expected(k).drift(records));
    // A newest state nearer the equilibrium than the start: the orbit shrank.
    writeRun({{90000, 200}, {120000, 150}});
    EXPECT_EQ(driftText(figures().drift).front(), '-');
    EXPECT_EQ(driftText(figures().drift), Expected(k).drift(records));
}

// Percentages at the edge of 64-bit hundredths and beyond it keep every digit and their
// sign: the hundredths written here by printf, the point put in before the last two.
TEST(PercentText, WritesEveryDigitBeyondTheRangeOf64Bits) {
    // Multiplying by 10000 gives hundredths of a percent, printed as a whole number. The point can
    // be put in only because every ratio below yields more than two digits.
    const auto expected = [](long double ratio) {
        char digits[64];
        std::snprintf(digits, sizeof digits, "%.0Lf", std::fabs(ratio * 10000));
        std::string text = digits;
        text.insert(text.size() - 2, ".");
        return (ratio < 0 ? "-" : "+") + text + " %";
    };
    // Times 10000, the first two values are 9223372036854775807, the largest signed 64-bit
    // integer, and one more than that. The others lie well beyond on both sides.
    for (const long double ratio :
         {922337203685477.5807L, 922337203685477.5808L, -922337203685477.5808L, 1e15L, -1e15L,
          12345678901234567.891L, 3.25e20L, -7.5e24L}) {
        SCOPED_TRACE(double(ratio));
        EXPECT_EQ(percentText(ratio), expected(ratio));
    }
    EXPECT_EQ(percentText(1e15L), "+100000000000000000.00 %");
    // The sign follows the rounded value: -0.4 hundredths round to zero and are written with a
    // plus, while -0.6 round to -1 and keep the minus.
    EXPECT_EQ(percentText(-0.00004L), "+0.00 %");
    EXPECT_EQ(percentText(-0.00006L), "-0.01 %");
}

// u − 1 − ln u for u = 1 + x, by its series where the two nearly cancel.
long double offEquilibrium(long double x) {
    // Far enough from zero the subtraction keeps its digits. Nearer, x and ln(1 + x) agree in
    // their leading digits and the difference would lose them.
    if (std::fabs(x) > 1e-3L)
        return x - std::log1p(x);
    long double sum = 0;
    long double power = x;
    // Adds the terms -x²/2, x³/3, -x⁴/4 and so on up to k = 11; the negated sum is x²/2 - x³/3 +
    // x⁴/4 and so on. For x up to 1e-3 the terms left out are far below the precision of a long
    // double.
    for (int k = 2; k < 12; ++k) {
        power *= -x;
        sum += power / k;
    }
    return -sum;
}

// A start a few millionths of a rabbit from the equilibrium has an orbit of next to no size:
// the Euler run's grows by quadrillions of percent, and its drift says so, with its sign.
TEST(DriftNearTheEquilibrium, IsWrittenWithItsSignAndSize) {
    // These coefficients move the equilibrium to 405000 rabbits and 360 foxes. With step 50 a
    // small orbit grows by about 2500 · 4.5e-7 = 0.001125 of its size a step, roughly e^36 times
    // over 32000 steps.
    ModelParameters parameters = defaultParameters();
    parameters.coefficients.values[0] = 0.0002;
    parameters.coefficients.values[3] = 0.00225;
    parameters.step = 50;
    Population model;
    model.start(parameters, {405000.000004, 360});
    advance(model, MaxStepCount);

    const Coefficients& k = parameters.coefficients;
    // Divided in long double, because rounding 405000 to a double may shift it by about 3e-11.
    // Against an offset of 4e-6 that error would already exceed the 1e-6 allowed below.
    const long double rabbitsAtRest = (long double)k.values[3] / k.values[2];
    const long double foxesAtRest = (long double)k.values[0] / k.values[1];
    // The same energy as H minus its value at rest, rewritten with each population relative to its
    // equilibrium. This form avoids subtracting two nearly equal values of H.
    const auto size = [&](const PopulationRecord& r) {
        return k.values[3] * offEquilibrium((r.rabbits - rabbitsAtRest) / rabbitsAtRest) +
               k.values[0] * offEquilibrium((r.foxes - foxesAtRest) / foxesAtRest);
    };
    const long double ratio = size(model.newest()) / size(model.first()) - 1;
    // Guards the test's purpose: if the growth were smaller, the text would not go beyond 64-bit
    // hundredths.
    ASSERT_GT(ratio * 10000, 9.3e18L) << "hundredths beyond the 64-bit range";

    const std::string drift = driftText(runFigures(k, model.records()).drift);
    // The shortest form, "+0.00 %", has seven characters, so the indices counted from the end
    // below stay inside the text.
    ASSERT_GE(drift.size(), 7u);
    EXPECT_EQ(drift.front(), '+');
    EXPECT_EQ(drift.substr(drift.size() - 2), " %");
    EXPECT_EQ(drift[drift.size() - 5], '.');
    long double shown = 0;
    // from_chars accepts no leading plus, so reading starts after the sign. It must stop exactly
    // at the space before the percent sign.
    const char* digits = drift.data() + 1;
    const auto read = std::from_chars(digits, drift.data() + drift.size() - 2, shown);
    EXPECT_EQ(read.ptr, drift.data() + drift.size() - 2);
    EXPECT_NEAR(double(shown / (ratio * 100)), 1.0, 1e-6) << drift;
    EXPECT_NE(runSummary(model).find("drift: " + drift + "\n"), std::string::npos);
}

// Times and periods to four significant digits, whole from 1000 on as the populations are.
TEST(TimeText, KeepsFourSignificantDigitsAndWholeNumbersFrom1000) {
    // Halves go to the even neighbour: 1000.5 gives 1000 and 1001.5 gives 1002. 999.96 rounds up
    // into the whole numbers, trailing zeros are dropped, and 1e-7 is written without an exponent.
    const struct {
        long double value;
        const char* text;
    } cases[] = {{30608.4L, "30608"},
                 {1000.5L, "1000"},
                 {1001.5L, "1002"},
                 {999.96L, "1000"},
                 {999.94L, "999.9"},
                 {123.456L, "123.5"},
                 {6.6L, "6.6"},
                 {6.62318L, "6.623"},
                 {20, "20"},
                 {0, "0"},
                 {0.0123456L, "0.01235"},
                 {1e-7L, "0.0000001"}};
    for (const auto& c : cases)
        EXPECT_EQ(timeText(c.value), c.text) << double(c.value);
}

// A system a thousand times faster than the program's: its periods are a few time units, and
// each keeps its digits, the true ones worked out here, the measured one from the log's peaks.
TEST(FiguresOfAFastSystem, KeepTheirDigits) {
    // The equilibrium is 900 rabbits and 100 foxes, and 3333 steps of 0.01 cover 33.33 time units,
    // about five periods of 6.623.
    ModelParameters parameters = defaultParameters();
    parameters.coefficients = {Model::LotkaVolterra, {1, 0.01, 0.001, 0.9}};
    parameters.step = 0.01;
    Population model;
    model.start(parameters, {1000, 80});
    advance(model, 3333);
    // Four significant digits by printf agree with the period text here because these periods are
    // well below 1000, where whole numbers begin.
    const auto shown = [](long double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4Lg", value);
        return std::string(text);
    };
    const long double smallOscillation = 2 * M_PIl / std::sqrt(0.9L);
    std::vector<double> peaks;
    const std::span<const PopulationRecord> log = model.records();
    for (std::size_t i = 1; i + 1 < log.size(); ++i)
        if (log[i].rabbits > log[i - 1].rabbits && log[i].rabbits >= log[i + 1].rabbits)
            peaks.push_back(log[i].time);
    // Stops here with fewer than two peaks, since the index size() - 2 below would wrap round.
    ASSERT_GE(peaks.size(), 2u);
    const long double measured = (long double)peaks.back() - peaks[peaks.size() - 2];

    EXPECT_EQ(periodText(smallOscillationPeriod(parameters.coefficients)), "6.623");
    EXPECT_EQ(periodText(smallOscillationPeriod(parameters.coefficients)), shown(smallOscillation));
    EXPECT_EQ(periodText(runFigures(parameters.coefficients, log).measuredPeriod), shown(measured));
    const std::string summary = runSummary(model);
    // The line breaks on both sides make the search match a whole line, not the end of a longer
    // label or number.
    EXPECT_NE(summary.find("\ntime: 33.33\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\nsmall-oscillation period: 6.623\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\nmeasured period: " + shown(measured) + "\n"), std::string::npos)
        << summary;
}

} // namespace
