// Step in the Explorer: the main window's run one step at a time, the step shown in the
// phase plane as an arrow along the tangent at its start.
#include "analysis/TrueOrbit.h"
#include "explorer/PhasePlaneView.h"
#include "explorer/PictureView.h"
#include "export/PhasePlanePicture.h"
#include "graph/PhasePlaneDrawing.h"
#include "platform/ErrorReport.h"
#include "platform/RasterCanvas.h"
#include "support/ExplorerFixture.h"
#include "support/PixelDifference.h"

#include <QAccessible>

#include <cmath>

namespace {

class ExplorerStep : public ExplorerFixture {
protected:
    QPushButton* stepButton() const { return explorer->stepButton(); }
    void step() {
        QTest::mouseClick(stepButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    QString description() const {
        return QAccessible::queryAccessibleInterface(explorer->phasePlane()->picture())
            ->text(QAccessible::Description);
    }
    // The phase plane of the window's run as the Explorer draws it, with the step given along
    // the tangent or none.
    QImage drawnWith(std::optional<TangentStep> tangent) const {
        const Population& run = window->population();
        PhasePlane plane = phasePlaneOf(
            shownRunOf(run),
            trueOrbit(run.parameters().coefficients, {run.first().rabbits, run.first().foxes}),
            comparedRuns(window->lab().archive().runs()));
        plane.tangentStep = tangent;
        const QSize size = explorer->phasePlane()->picture()->size();
        platform::RasterCanvas canvas(size.width(), size.height());
        {
            const platform::RasterCanvas::Batch batch(canvas);
            DrawPhasePlane(canvas, platform::ScreenScale, size.width(), size.height(), plane);
        }
        return canvas.image();
    }
    bool shows(const QImage& picture) const {
        return QTest::qWaitFor(
            [&] { return explorer->phasePlane()->picture()->picture() == picture; },
            PictureCatchUpMs);
    }
};

// Each Step takes one step of the window's run and leaves it paused, as Pause does; the
// phase plane shows the step just taken from its start along the rates there, times the
// step, beside the run the method took.
TEST_F(ExplorerStep, ShowsTheStepJustTakenAlongTheTangentAtItsStart) {
    ModelParameters model = defaultParameters();
    model.method = Method::Rk4;
    model.step = 50;
    platform::runHandler([&] { window->lab().setModel(model); });
    for (int i = 0; i < 3; ++i)
        step();
    EXPECT_EQ(window->population().stepCount(), 3);
    EXPECT_EQ(window->lab().runControl().state(), RunState::Paused);
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_FALSE(pauseButton()->isEnabled());
    EXPECT_EQ(timeReadout()->text().trimmed(), "150");

    const PopulationRecord from = window->population().records()[2];
    const Coefficients& k = model.coefficients;
    const long double r = from.rabbits, f = from.foxes;
    const PhasePoint along{double(r + 50 * (k.values[0] * r - k.values[1] * r * f)),
                           double(f + 50 * (k.values[2] * r * f - k.values[3] * f))};
    const PopulationRecord& reached = window->population().newest();
    ASSERT_NE(along, (PhasePoint{reached.rabbits, reached.foxes})) << "RK4 bends off the tangent";
    const QImage withArrow = drawnWith(TangentStep{{from.rabbits, from.foxes}, along});
    EXPECT_TRUE(shows(withArrow)) << sample::pixelDifference(
        explorer->phasePlane()->picture()->picture(), withArrow);
    const auto whole = [](double count) { return QString::number(std::llrint(count)); };
    EXPECT_TRUE(description().contains(
        QStringLiteral("The arrow: the last step along the tangent at its start, from %1 rabbits "
                       "and %2 foxes to %3 and %4; the run's method reached %5 and %6.")
            .arg(whole(from.rabbits), whole(from.foxes), whole(along.rabbits), whole(along.foxes),
                 whole(reached.rabbits), whole(reached.foxes))))
        << description().toStdString();

    // Once the run goes on, or back to time 0, there is no single step to show.
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 30; }));
    step();
    EXPECT_FALSE(window->lab().running()) << "Step pauses a run that goes on";
    EXPECT_EQ(window->lab().singleStepFrom(), window->population().stepCount() - 1);
    QTest::mouseClick(returnButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(shows(drawnWith(std::nullopt)));
    EXPECT_FALSE(description().contains("The arrow"));
}

// Explicit Euler's step is the step along the tangent, so its arrow ends on the newest state;
// at the run's end Step is offered no more.
TEST_F(ExplorerStep, EulersArrowEndsOnTheNewestStateAndTheRunsEndStopsIt) {
    platform::runHandler([&] { window->lab().setRunLength({RunLength::Unit::Steps, 2}); });
    step();
    const PopulationRecord& first = window->population().records()[0];
    const PopulationRecord& newest = window->population().newest();
    EXPECT_TRUE(shows(
        drawnWith(TangentStep{{first.rabbits, first.foxes}, {newest.rabbits, newest.foxes}})));
    EXPECT_TRUE(stepButton()->isEnabled());
    step();
    EXPECT_EQ(window->lab().runControl().state(), RunState::Finished);
    EXPECT_FALSE(stepButton()->isEnabled());
}

} // namespace
