// The run length in the Explorer's model panel: steps or an end time, where the window's run,
// Run Now's and the sweeps' runs end, and what the time plot spans.
#include "explorer/PictureView.h"
#include "explorer/TimePlotView.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/ModelPanel.h"
#include "explorer/sweep/SweepView.h"
#include "export/PhasePlanePicture.h"
#include "export/TimePlotPicture.h"
#include "lab/SweepJob.h"
#include "support/ExplorerFixture.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTabWidget>

namespace {

class ExplorerRunLength : public ExplorerFixture {
protected:
    ModelPanel* panel() const { return explorer->modelPanel(); }

    void enter(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The unit chosen from the keyboard, as a user picks it.
    void chooseUnit(Qt::Key key) {
        panel()->runLengthUnit()->setFocus();
        QTest::keyClick(panel()->runLengthUnit(), key);
    }
    void runToTheEnd() {
        QTest::mouseClick(startButton(), Qt::LeftButton);
        ASSERT_TRUE(runUntil([&] { return window->population().ended(); }, 60000));
        QApplication::processEvents();
    }
    QString runEnd() const { return panel()->runEnd()->text(); }
};

// A number of steps is where the window's run ends, and Run Now's; the time plot spans it;
// a sweep's runs are as long.
TEST_F(ExplorerRunLength, StepsEndTheWindowsRunRunNowsAndASweeps) {
    EXPECT_EQ(runEnd(), "Run: 32000 steps, to time 160000");
    enter(panel()->runLengthField(), "1000");
    EXPECT_EQ(window->lab().runLength(), (RunLength{RunLength::Unit::Steps, 1000}));
    EXPECT_EQ(runEnd(), "Run: 1000 steps, to time 5000");
    runToTheEnd();
    EXPECT_EQ(window->population().stepCount(), 1000);
    EXPECT_EQ(window->population().newest().time, 5000);
    EXPECT_FALSE(window->population().leftRangeAt());
    EXPECT_EQ(window->lab().runControl().state(), RunState::Finished);
    ASSERT_EQ(window->lab().archive().runs().size(), 1u) << "the run that ended is kept";
    EXPECT_EQ(window->lab().archive().runs().back().records.size(), 1001u);

    const QSize size = explorer->timePlot()->picture()->size();
    const auto kept = comparedRuns(window->lab().archive().runs());
    const QImage spanningTheLength =
        timePlotPicture(window->population(), size, kept, nullptr, 1000).screenPicture;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return explorer->timePlot()->picture()->picture() == spanningTheLength; },
        PictureCatchUpMs));
    EXPECT_NE(spanningTheLength,
              timePlotPicture(window->population(), size, kept, nullptr).screenPicture);

    QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
    ASSERT_EQ(window->lab().archive().runs().size(), 2u);
    EXPECT_EQ(window->lab().archive().runs().back().records.size(), 1001u);

    explorer->views()->setCurrentWidget(explorer->sweepView());
    QTest::mouseClick(explorer->sweepView()->runButton(), Qt::LeftButton);
    ASSERT_TRUE(window->lab().sweep().job);
    EXPECT_EQ(window->lab().sweep().job->plan().steps, 1000);
}

// An end time is reached in as many steps of the model's width as it takes, anew when the
// step changes; the unit can change without changing the run; Defaults brings the full run
// back.
TEST_F(ExplorerRunLength, AnEndTimeIsReachedAtAnyStep) {
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 20; }));
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    const int steps = window->population().stepCount();
    chooseUnit(Qt::Key_End);
    EXPECT_EQ(window->lab().runLength(), (RunLength{RunLength::Unit::EndTime, 160000}));
    EXPECT_EQ(panel()->runLengthField()->text(), "160000");
    EXPECT_EQ(window->population().stepCount(), steps) << "the same run, in other words";

    // 2002 / 5 is 400.4: the run ends at the first step past it.
    enter(panel()->runLengthField(), "2002");
    EXPECT_EQ(window->population().stepCount(), 0);
    EXPECT_EQ(window->population().plannedSteps(), 401);
    EXPECT_EQ(runEnd(), "Run: 401 steps, to time 2005");
    enter(panel()->stepField(), "10");
    EXPECT_EQ(window->population().plannedSteps(), 201);
    EXPECT_EQ(runEnd(), "Run: 201 steps, to time 2010");
    runToTheEnd();
    EXPECT_EQ(window->population().newest().time, 2010);

    // Beyond what the log holds at this step, the run says where it stops.
    enter(panel()->runLengthField(), "1e6");
    EXPECT_EQ(window->population().plannedSteps(), MaxStepCount);
    EXPECT_EQ(runEnd(), "Run: 32000 steps, to time 320000, short of 1000000: a run holds at most "
                        "32000 steps");
    chooseUnit(Qt::Key_Home);
    EXPECT_EQ(window->lab().runLength(), (RunLength{RunLength::Unit::Steps, 32000}));

    enter(panel()->runLengthField(), "77");
    QTest::mouseClick(panel()->defaultsButton(), Qt::LeftButton);
    EXPECT_EQ(window->lab().runLength(), FullRun);
    EXPECT_EQ(window->population().plannedSteps(), MaxStepCount);
    EXPECT_EQ(panel()->runLengthField()->text(), "32000");
    EXPECT_EQ(panel()->runLengthUnit()->currentIndex(), 0);
    EXPECT_EQ(runEnd(), "Run: 32000 steps, to time 160000");
}

// A run paced to a minute takes the minute over its run length: 600 steps go at ten a
// second, not at the full run's pace.
TEST_F(ExplorerRunLength, APacedRunTakesItsTimeOverItsLength) {
    enter(panel()->runLengthField(), "600");
    explorer->runSpeed()->setFocus();
    QTest::keyClick(explorer->runSpeed(), Qt::Key_End);
    ASSERT_EQ(window->runSeconds(), 60);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(startButton(), Qt::LeftButton);
    QTest::qWait(300);
    const int steps = window->population().stepCount();
    const qint64 elapsed = clock.elapsed();
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    EXPECT_GT(steps, 0);
    EXPECT_LE(steps, 600 * elapsed / 60000 + 1) << "after " << elapsed << " ms";
}

} // namespace
