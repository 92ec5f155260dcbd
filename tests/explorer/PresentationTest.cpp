#include "explorer/PhasePlaneView.h"
#include "explorer/PictureView.h"
#include "explorer/PresentationPicture.h"
#include "explorer/PresentationScale.h"
#include "explorer/PresentationWindow.h"
#include "explorer/TimePlotView.h"
#include "explorer/sweep/SweepPlotView.h"
#include "explorer/sweep/SweepView.h"
#include "export/TimeUnitWords.h"
#include "graph/PresentedGraphDrawing.h"
#include "mainwindow/GraphMenu.h"
#include "platform/Beep.h"
#include "platform/ErrorReport.h"
#include "platform/RasterCanvas.h"
#include "support/ExplorerFixture.h"
#include "support/PixelDifference.h"

#include <QComboBox>
#include <QCursor>
#include <QScreen>
#include <QTabWidget>

#include <cmath>

namespace {

// The full-screen view that is open; none when none is.
PresentationWindow* openPresentation() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<PresentationWindow*>(window); open && open->isVisible())
            return open;
    return nullptr;
}

// A read-out as the window's own show it: a space, then the value rounded half to even.
QString readout(double value) {
    return QStringLiteral(" %1").arg(qint64(std::nearbyint(value)));
}

// Waits until the view shows the picture, and says where it differs if it never does.
std::string differenceAfterFrames(const PresentationWindow& view, const QImage& expected) {
    if (QTest::qWaitFor([&] { return view.picture()->picture() == expected; }, PictureCatchUpMs))
        return "";
    return sample::pixelDifference(view.picture()->picture(), expected);
}

class PresentationTest : public WindowFixture {
protected:
    const Population& model() const { return window->population(); }

    PresentationWindow* pressF11(QWidget* control) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F11);
        PresentationWindow* view = openPresentation();
        if (view && !QTest::qWaitForWindowExposed(view))
            ADD_FAILURE() << "the view was never exposed";
        return view;
    }

    void runTo(int steps) {
        QTest::mouseClick(startButton(), Qt::LeftButton);
        ASSERT_TRUE(runUntil([&] { return model().stepCount() >= steps; }));
        if (window->lab().runControl().running())
            QTest::mouseClick(pauseButton(), Qt::LeftButton);
    }

    // The window's run drawn whole at the view's size and scale, as nobody draws it but this
    // test: a growing picture must end as the one drawn at once.
    QImage runDrawnWhole(const PresentationWindow& view) const {
        const QSize size = view.picture()->size();
        const int scale = view.scale();
        const QSize layoutSize = layoutSizeAt(size, scale);
        const PresentedGraphLayout layout =
            presentedGraphLayout(model().plannedSteps() * model().parameters().step,
                                 layoutSize.width(), layoutSize.height());
        platform::RasterCanvas canvas(size.width(), size.height(),
                                      view.picture()->devicePixelRatioF());
        const platform::RasterCanvas::Batch batch(canvas);
        DrawPresentedGraphFrame(canvas, scale, layoutSize.width(), layoutSize.height(), layout,
                                drawnTimeUnit(model().parameters().timeUnit));
        PlotPresentedCurves(canvas, scale, layout, model().records(), 0, model().stepCount());
        return canvas.image();
    }

    void expectReadoutsOfNewest(const PresentationWindow& view, const char* moment) {
        const PopulationRecord& newest = model().newest();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return view.timeReadout()->text() == readout(newest.time) &&
                   view.foxesReadout()->text() == readout(newest.foxes) &&
                   view.rabbitsReadout()->text() == readout(newest.rabbits);
        })) << moment
            << ": " << view.timeReadout()->text().toStdString() << " "
            << view.foxesReadout()->text().toStdString() << " "
            << view.rabbitsReadout()->text().toStdString();
    }
};

// F11 from any control, and the graph's menu, show the run on the whole screen; F11 and
// Escape leave it, and the window is as it was: its size, its picture, its focus.
TEST_F(PresentationTest, F11AnywhereShowsTheRunFullScreenAndLeavesTheWindowAsItWas) {
    int beeps = 0;
    const platform::BeepHook previousBeep = platform::setBeepHook([&] { ++beeps; });
    const QImage before = window->grab().toImage();
    QWidget* const controls[] = {startButton(), foxesField(), rabbitsField(), graph(),
                                 creditsLine()};
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        for (QWidget* control : controls) {
            PresentationWindow* view = pressF11(control);
            ASSERT_NE(view, nullptr) << control->accessibleName().toStdString();
            EXPECT_TRUE(view->windowState() & Qt::WindowFullScreen);
            EXPECT_EQ(view->geometry(), window->screen()->geometry());
            EXPECT_EQ(view->scale(), presentationScale(view->geometry().size()));
            EXPECT_TRUE(view->readouts()->isVisible());
            QTest::keyClick(view, leave);
            EXPECT_EQ(openPresentation(), nullptr) << control->accessibleName().toStdString();
            QApplication::setActiveWindow(window.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            EXPECT_EQ(focused(), control);
        }
    }
    platform::setBeepHook(previousBeep);
    EXPECT_EQ(beeps, 0) << "F11 in a start field is no character it refuses";
    EXPECT_EQ(window->size(), QSize(913, 303));
    EXPECT_EQ(foxesField()->text(), "200");
    EXPECT_EQ(window->grab().toImage(), before);

    QAction* entry = window->graphMenu()->fullScreenAction();
    EXPECT_EQ(entry->text(), "&Full Screen");
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F11));
    entry->trigger();
    PresentationWindow* view = openPresentation();
    ASSERT_NE(view, nullptr);
    // One at a time: asked again, the new view replaces the open one.
    entry->trigger();
    QApplication::processEvents();
    PresentationWindow* again = openPresentation();
    EXPECT_NE(again, nullptr);
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        open += qobject_cast<PresentationWindow*>(top) && top->isVisible();
    EXPECT_EQ(open, 1);
    again->close();
}

// The view grows with the run at the display's rate, with the newest state in its
// read-outs, and ends as the picture drawn whole; Return, a new start value and a new model
// draw it anew.
TEST_F(PresentationTest, FollowsTheRunAndEndsAsItsPictureDrawnWhole) {
    PresentationWindow* view = pressF11(startButton());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(differenceAfterFrames(*view, runDrawnWhole(*view)), "") << "at the start";
    expectReadoutsOfNewest(*view, "at the start");

    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 500; }));
    const QImage early = view->picture()->picture();
    ASSERT_TRUE(runUntil([&] { return view->picture()->picture() != early; }, PictureCatchUpMs));
    EXPECT_TRUE(window->lab().runControl().running()) << "it grows while the run goes on";
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    EXPECT_EQ(differenceAfterFrames(*view, runDrawnWhole(*view)), "") << "paused";
    expectReadoutsOfNewest(*view, "paused");

    runTo(MaxStepCount);
    EXPECT_EQ(differenceAfterFrames(*view, runDrawnWhole(*view)), "") << "after a full run";
    expectReadoutsOfNewest(*view, "after a full run");

    QTest::mouseClick(returnButton(), Qt::LeftButton);
    EXPECT_EQ(differenceAfterFrames(*view, runDrawnWhole(*view)), "") << "after Return";
    expectReadoutsOfNewest(*view, "after Return");

    runTo(3000);
    QTest::mouseClick(returnButton(), Qt::LeftButton);
    foxesField()->setFocus();
    foxesField()->selectAll();
    QTest::keyClicks(foxesField(), "60");
    QTest::keyClick(foxesField(), Qt::Key_Return);
    ASSERT_EQ(model().log()[0].foxes, 60);
    runTo(2000);
    EXPECT_EQ(differenceAfterFrames(*view, runDrawnWhole(*view)), "")
        << "a shorter run from another start";

    ModelParameters model = window->lab().model();
    model.step = 50;
    model.timeUnit = "years";
    window->lab().setModel(model);
    runTo(1000);
    EXPECT_EQ(differenceAfterFrames(*view, runDrawnWhole(*view)), "")
        << "another step, its time in years";

    // The time axis spans the run's length: 2000 steps of 50 end at time 100000.
    window->lab().setRunLength({RunLength::Unit::Steps, 2000});
    ASSERT_EQ(this->model().plannedSteps(), 2000);
    runTo(2000);
    EXPECT_EQ(differenceAfterFrames(*view, runDrawnWhole(*view)), "") << "a shorter run length";
    view->close();
}

// Space and Home are the window's run buttons, as they stand: the run goes on, stops and
// goes back to time 0 without the view's leaving the screen.
TEST_F(PresentationTest, SpaceStartsAndPausesTheRunAndHomeTakesItBack) {
    PresentationWindow* view = pressF11(startButton());
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_TRUE(window->lab().runControl().running());
    EXPECT_TRUE(pauseButton()->isEnabled());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 100; }));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(window->lab().runControl().state(), RunState::Paused);
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_FALSE(pauseButton()->isEnabled());
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(window->lab().runControl().state(), RunState::Ready);
    EXPECT_EQ(model().stepCount(), 0);
    EXPECT_EQ(openPresentation(), view);
    expectReadoutsOfNewest(*view, "back at time 0");
    // At the run's end Pause is the button the window offers, and Space presses it.
    QTest::keyClick(view, Qt::Key_Space);
    ASSERT_TRUE(runUntil([&] { return !window->lab().runControl().running(); }));
    ASSERT_EQ(window->lab().runControl().state(), RunState::Finished);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_FALSE(pauseButton()->isEnabled());
    EXPECT_EQ(model().stepCount(), MaxStepCount);
    view->close();
}

// Each frame draws only the records logged since the last and repaints only where it drew:
// drawn a step at a time, where each step moves the curves by more than a pixel, the picture
// and the screen are still the picture drawn at once.
TEST_F(PresentationTest, FrameByFrameIsThePictureDrawnAtOnce) {
    PresentationWindow* view = pressF11(startButton());
    ASSERT_NE(view, nullptr);
    ModelParameters model = window->lab().model();
    model.step = 50;
    window->lab().setModel(model);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    for (int step = 0; step < 600; ++step) {
        platform::runHandler([&] { window->onIdle(); });
        view->follow();
        // The frame is painted before the next, as the display's rate paints it.
        QCoreApplication::sendPostedEvents(view, QEvent::UpdateRequest);
    }
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    const QImage whole = runDrawnWhole(*view);
    EXPECT_EQ(sample::pixelDifference(view->picture()->picture(), whole), "");
    // What the screen shows, each frame having repainted only the columns it drew in.
    QApplication::processEvents();
    const qreal ratio = view->devicePixelRatioF();
    const QRect area(view->picture()->mapTo(view, QPoint(0, 0)) * ratio,
                     view->picture()->size() * ratio);
    const QImage shown = view->screen()->grabWindow(view->winId()).toImage().copy(area);
    EXPECT_EQ(sample::pixelDifference(shown, whole), "");
    view->close();
}

class PresentedPictureTest : public ExplorerFixture {
protected:
    // The picture as the Explorer shows it, drawn whole at the view's size and scale by this
    // test.
    static QImage drawnWhole(PictureFrame& frame, const PresentationWindow& view) {
        const QSize size = view.picture()->size();
        const GraphPicture picture = frame.graphPictureAt(layoutSizeAt(size, view.scale()));
        platform::RasterCanvas canvas(size.width(), size.height(),
                                      view.picture()->devicePixelRatioF());
        const platform::RasterCanvas::Batch batch(canvas);
        picture.draw(canvas, view.scale());
        return canvas.image();
    }
};

// Each picture's Full Screen button shows it on the whole screen, drawn anew at the screen's
// size; the pictures of the run have its read-outs with them, the sweep plot has none.
TEST_F(PresentedPictureTest, FullScreenShowsEachPictureDrawnAtTheScreensSize) {
    struct Shown {
        PictureFrame* frame;
        int tab;
        bool readouts;
    };
    const Shown pictures[] = {{explorer->phasePlane(), 0, true},
                              {explorer->timePlot(), 0, true},
                              {explorer->sweepView()->plot(), 1, false}};
    for (const Shown& shown : pictures) {
        explorer->views()->setCurrentIndex(shown.tab);
        QTest::mouseClick(shown.frame->fullScreenButton(), Qt::LeftButton);
        PresentationWindow* view = openPresentation();
        ASSERT_NE(view, nullptr) << shown.frame->metaObject()->className();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        EXPECT_EQ(view->geometry(), explorer->screen()->geometry());
        EXPECT_EQ(view->readouts()->isVisible(), shown.readouts);
        EXPECT_EQ(view->picture()->accessibleName(), shown.frame->picture()->accessibleName());
        EXPECT_EQ(differenceAfterFrames(*view, drawnWhole(*shown.frame, *view)), "")
            << shown.frame->metaObject()->className();
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_EQ(openPresentation(), nullptr);
    }
}

// F11 in the Explorer shows the picture that holds the focus, else the one under the
// pointer, else the first one on the tab shown.
TEST_F(PresentedPictureTest, F11ShowsThePictureInFocusOrUnderThePointer) {
    const auto presentedBy = [&](QWidget* focus) -> QString {
        QApplication::setActiveWindow(explorer);
        if (!QTest::qWaitForWindowActive(explorer))
            return "the Explorer never became active";
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F11);
        PresentationWindow* view = openPresentation();
        if (!view)
            return "nothing";
        const QString name = view->picture()->accessibleName();
        view->close();
        return name;
    };
    const QString phasePlane = explorer->phasePlane()->picture()->accessibleName();
    const QString timePlot = explorer->timePlot()->picture()->accessibleName();
    QCursor::setPos(explorer->mapToGlobal(QPoint(-50, -50)));
    EXPECT_EQ(presentedBy(explorer->timePlot()->copyButton()), timePlot);
    EXPECT_EQ(presentedBy(explorer->runSpeed()), phasePlane);
    QCursor::setPos(explorer->timePlot()->mapToGlobal(explorer->timePlot()->rect().center()));
    EXPECT_EQ(presentedBy(explorer->runSpeed()), timePlot);
    QCursor::setPos(explorer->mapToGlobal(QPoint(-50, -50)));
    explorer->views()->setCurrentIndex(1);
    EXPECT_EQ(presentedBy(explorer->runSpeed()),
              explorer->sweepView()->plot()->picture()->accessibleName());
}

// The phase plane shown full screen follows the Explorer's as the run grows, and ends drawn
// as the Explorer shows it.
TEST_F(PresentedPictureTest, FollowsTheExplorersPictureAsTheRunGrows) {
    PhasePlaneView* plane = explorer->phasePlane();
    QTest::mouseClick(plane->fullScreenButton(), Qt::LeftButton);
    PresentationWindow* view = openPresentation();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    const QImage atStart = view->picture()->picture();
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return view->picture()->picture() != atStart; }, 5000));
    ASSERT_TRUE(runUntil([&] { return !window->lab().runControl().running(); }));
    EXPECT_EQ(differenceAfterFrames(*view, drawnWhole(*plane, *view)), "");
    EXPECT_EQ(view->timeReadout()->text(), readout(window->population().newest().time));
    view->close();
}

} // namespace
