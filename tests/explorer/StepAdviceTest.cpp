// The Explorer says when the window's run shows its step too large for the model, and its
// buttons make the proposal the model: a run that left the range, and explicit Euler
// drifting by more than 1 % over one true period.
#include "analysis/TruePeriod.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/StepAdvicePanel.h"
#include "platform/ErrorReport.h"
#include "support/ExplorerFixture.h"
#include "widgets/WrappedText.h"

#include <QTreeWidget>

#include <cmath>

namespace {

using L = long double;

// The lynx and hare model as the fit of the built-in series gives it, from its fitted start.
const Coefficients Lynx{
    Model::LotkaVolterra,
    {0.540158991496955, 0.027165357181665996, 0.023694638305108554, 0.79638604157654}};
const PhasePoint LynxStart{34.60242465001503, 5.844506139677892};

// What the true system conserves along an orbit, written out here.
L conserved(const Coefficients& k, double r, double f) {
    return L(k.values[2]) * r - L(k.values[3]) * std::log(L(r)) + L(k.values[1]) * f -
           L(k.values[0]) * std::log(L(f));
}

class StepAdviceInExplorer : public ExplorerFixture {
protected:
    StepAdvicePanel* advice() const { return explorer->stepAdvice(); }

    // The model and start values set, the run made to its end with Start.
    void runToTheEnd(const ModelParameters& model, PhasePoint start) {
        platform::runHandler([&] {
            window->setModel(model);
            window->setStartValues(start);
        });
        // A run that ended by itself leaves Start disabled until Pause.
        if (!startButton()->isEnabled())
            QTest::mouseClick(pauseButton(), Qt::LeftButton);
        QTest::mouseClick(startButton(), Qt::LeftButton);
        ASSERT_TRUE(runUntil([&] { return window->population().ended(); }, 60000));
        ASSERT_TRUE(runUntil([&] { return !window->running(); }));
        QApplication::processEvents();
    }
    // Each button's caption, "" for one hidden.
    std::pair<QString, QString> buttons() const {
        return {advice()->smallerStepButton()->isVisible() ? advice()->smallerStepButton()->text()
                                                           : QString(),
                advice()->adaptiveButton()->isVisible() ? advice()->adaptiveButton()->text()
                                                        : QString()};
    }
};

ModelParameters model(Coefficients k, Method method, double step) {
    ModelParameters parameters = defaultParameters();
    parameters.coefficients = k;
    parameters.method = method;
    parameters.step = step;
    return parameters;
}

// The fitted model in Euler steps of 5 years takes the hares below zero at the third step:
// the Explorer says where and why, and proposes a tenth of the step and the adaptive method;
// the adaptive method, applied, keeps the next run in range.
TEST_F(StepAdviceInExplorer, ARunThatLeftTheRangeIsSaidAndTheAdaptiveMethodApplied) {
    runToTheEnd(model(Lynx, Method::Euler, 5), LynxStart);
    ASSERT_EQ(window->population().leftRangeAt(), 3);
    ASSERT_TRUE(advice()->isVisible());
    EXPECT_EQ(advice()->message()->text(),
              "The run left the range at step 3, time 15: rabbits below zero. A smaller step or "
              "the adaptive method may keep it in range.");
    EXPECT_EQ(buttons(), std::pair(QString("Use Step 0.5"), QString("Use the Adaptive Method")));

    QTest::mouseClick(advice()->adaptiveButton(), Qt::LeftButton);
    EXPECT_EQ(window->model(), model(Lynx, Method::Rk45, 5));
    EXPECT_FALSE(advice()->isVisible());
    runToTheEnd(window->model(), LynxStart);
    EXPECT_FALSE(window->population().leftRangeAt());
    EXPECT_FALSE(advice()->isVisible());
}

// A run kept with Run Now while the window's run stands at time 0 is judged as the window's
// run would be: the advice shows, and the kept run's label says where and why it left.
TEST_F(StepAdviceInExplorer, ARunKeptWithRunNowIsJudgedWhileTheWindowsRunStandsAtItsStart) {
    platform::runHandler([&] {
        window->setModel(model(Lynx, Method::Euler, 5));
        window->setStartValues(LynxStart);
    });
    QApplication::processEvents();
    ASSERT_EQ(window->population().stepCount(), 0);
    EXPECT_FALSE(advice()->isVisible());
    QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(window->population().stepCount(), 0);
    ASSERT_TRUE(advice()->isVisible());
    EXPECT_EQ(advice()->message()->text(),
              "The run left the range at step 3, time 15: rabbits below zero. A smaller step or "
              "the adaptive method may keep it in range.");
    const QTreeWidgetItem* kept = explorer->keptRunsPanel()->list()->topLevelItem(0);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(
        kept->toolTip(0).endsWith("\nLeft the range at step 3, time 15: rabbits below zero."))
        << kept->toolTip(0).toStdString();

    QTest::mouseClick(advice()->smallerStepButton(), Qt::LeftButton);
    EXPECT_EQ(window->model(), model(Lynx, Method::Euler, 0.5));
    EXPECT_FALSE(advice()->isVisible());
}

// The program's own model drifts 0.72 % a period in Euler steps of 5, within the bound; at
// steps of 10 it drifts twice as much, which the Explorer says, its figure the one the
// conserved quantity written out here gives. The step it proposes, applied, brings the drift
// within 1 %.
TEST_F(StepAdviceInExplorer, EulersDriftBeyondTheBoundIsSaidAndTheSmallerStepApplied) {
    const Coefficients k = defaultParameters().coefficients;
    const L period = *truePeriod(k, DefaultStart).value;
    const auto driftPerPeriod = [&] {
        const PopulationRecord& end = window->population().newest();
        const L rest =
            conserved(k, double(k.values[3] / k.values[2]), double(k.values[0] / k.values[1]));
        const L grown = (conserved(k, end.rabbits, end.foxes) - rest) /
                        (conserved(k, DefaultStart.rabbits, DefaultStart.foxes) - rest);
        return std::pow(grown, period / end.time) - 1;
    };

    runToTheEnd(model(k, Method::Euler, 5), DefaultStart);
    EXPECT_LT(driftPerPeriod(), 0.01L);
    EXPECT_FALSE(advice()->isVisible());

    runToTheEnd(model(k, Method::Euler, 10), DefaultStart);
    const L drift = driftPerPeriod();
    ASSERT_GT(drift, 0.01L);
    ASSERT_TRUE(advice()->isVisible());
    const QString percent = QString::number(double(drift * 100), 'f', 2);
    EXPECT_EQ(advice()->message()->text(),
              QStringLiteral("Euler's orbit drifts +%1 % over one true period of %2, more than 1 "
                             "%: the step of 10 is too large for the model.")
                  .arg(percent)
                  .arg(std::llrint(period)));
    EXPECT_EQ(buttons(), std::pair(QString("Use Step 5"), QString("Use the Adaptive Method")));

    QTest::mouseClick(advice()->smallerStepButton(), Qt::LeftButton);
    EXPECT_EQ(window->model(), model(k, Method::Euler, 5));
    runToTheEnd(window->model(), DefaultStart);
    EXPECT_LT(driftPerPeriod(), 0.01L);
    EXPECT_FALSE(advice()->isVisible());
}

// The adaptive method gives up a step of a model far too stiff for its tolerance after its
// bound of internal steps: the Explorer says so and proposes a smaller step, which needs
// fewer; the adaptive method is no proposal to itself.
TEST_F(StepAdviceInExplorer, TheAdaptiveMethodGivingUpIsSaidWithItsReason) {
    ModelParameters stiff =
        model({Model::LotkaVolterra, {1000, 0.01, 0.01, 1000}}, Method::Rk45, 50);
    stiff.tolerance = 1e-14;
    runToTheEnd(stiff, DefaultStart);
    ASSERT_TRUE(advice()->isVisible());
    EXPECT_EQ(advice()->message()->text(),
              "The run left the range at step 1, time 50: the adaptive method needed more than "
              "100000 internal steps for one step. A smaller step may keep it in range.");
    EXPECT_EQ(buttons(), std::pair(QString("Use Step 5"), QString()));
}

// While the run goes on the advice waits: what it would say of the run so far may not hold
// at its end.
TEST_F(StepAdviceInExplorer, SaysNothingWhileTheRunGoesOn) {
    runToTheEnd(model(Lynx, Method::Euler, 5), LynxStart);
    ASSERT_TRUE(advice()->isVisible());
    platform::runHandler([&] {
        window->setModel(model(defaultParameters().coefficients, Method::Euler, 10));
        window->setStartValues(DefaultStart);
    });
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 100; }));
    ASSERT_TRUE(window->running());
    EXPECT_FALSE(advice()->isVisible());
}

} // namespace
