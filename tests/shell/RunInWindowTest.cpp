/*
 * Drives whole runs through the main window's buttons and fields and checks the model, the
 * read-outs, the focus and the idle timer against each other. Tests start a run with a click, let
 * the event loop turn until a step count is reached, and then pause, return or edit. A second
 * fixture builds on the first and samples the read-outs while steps are being taken, counting
 * those that lag behind the model.
 */
#include "shell/NumEdit.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>

namespace {

class RunInWindow : public WindowFixture {
protected:
    Population& model() { return form->population(); }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Replaces the field's text without applying it; the caller still has to press Enter or leave
    // the field. An empty text types nothing and leaves the old number selected.
    void typeInto(TIntEdit* field, const char* text) {
        click(field);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

TEST_F(RunInWindow, FullRunStopsByItselfAndTheButtonsStaySwapped) {
    click(startButton());
    EXPECT_TRUE(model().Running);
    EXPECT_EQ(focused(), pauseButton());
    ASSERT_TRUE(runUntil([&] { return model().StepCount == MaxStepCount; }, 60000));
    QApplication::processEvents();
    EXPECT_FALSE(model().Running);
    // The buttons stay as they were during the run, although the model has stopped: the user still
    // has to press Pause to get Start back.
    EXPECT_FALSE(startButton()->isEnabled());
    EXPECT_TRUE(pauseButton()->isEnabled());
    EXPECT_FALSE(form->idleTimer().isActive());
    // Each step adds 5 to the time, so 160000 corresponds to 32000 steps.
    EXPECT_EQ(timeReadout()->text(), " 160000");
    EXPECT_EQ(rabbitsReadout()->text(), " 98523");
    EXPECT_EQ(foxesReadout()->text(), " 36");

    click(pauseButton());
    EXPECT_TRUE(startButton()->isEnabled());
    // With the run already at its last step, Start swaps the buttons again but neither the model
    // nor the timer starts.
    click(startButton());
    EXPECT_FALSE(model().Running);
    EXPECT_TRUE(pauseButton()->isEnabled());
    EXPECT_FALSE(form->idleTimer().isActive());

    // Return is the way out of a finished run: it goes back to step 0, enables Start and gives it
    // the focus.
    click(returnButton());
    EXPECT_EQ(model().StepCount, 0);
    EXPECT_EQ(timeReadout()->text(), " 0");
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_EQ(focused(), startButton());
}

TEST_F(RunInWindow, ReadoutsFollowEveryStepAndPauseHoldsTheRun) {
    EXPECT_FALSE(form->idleTimer().isActive());
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().StepCount >= 100; }));
    click(pauseButton());
    const int paused = model().StepCount;
    EXPECT_EQ(timeReadout()->text(), readoutText(model().ElapsedTime));
    EXPECT_EQ(rabbitsReadout()->text(), readoutText(model().CurrentRabbits));
    EXPECT_FALSE(form->idleTimer().isActive());
    // The wait turns the event loop, so a timer left running would have time to take a step.
    QTest::qWait(50);
    EXPECT_EQ(model().StepCount, paused);
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().StepCount > paused; }));
    // Covers the records on both sides of the pause, so a step lost or repeated on resuming would
    // shift the times. Multiples of 5 are exact in a double, so plain equality is enough.
    for (int i = 1; i <= paused + 1; ++i)
        ASSERT_EQ(model().PopulationLog[std::size_t(i)].time, 5.0 * i);
}

TEST_F(RunInWindow, EnterAppliesAClampedValueAndKeepsTheFocus) {
    typeInto(foxesField(), "5000");
    QTest::keyClick(foxesField(), Qt::Key_Return);
    EXPECT_EQ(foxesField()->text(), "2000");
    EXPECT_EQ(model().StartFoxes, 2000);
    EXPECT_EQ(foxesReadout()->text(), " 2000");
    EXPECT_EQ(focused(), foxesField());

    typeInto(rabbitsField(), "1000000");
    // Key_Enter is the keypad's key, while Key_Return above is the main one; both must apply the
    // value.
    QTest::keyClick(rabbitsField(), Qt::Key_Enter);
    EXPECT_EQ(rabbitsField()->text(), "900000");
    EXPECT_EQ(rabbitsReadout()->text(), " 900000");
}

TEST_F(RunInWindow, LeavingAFieldAppliesItsValue) {
    // The first three cases all end at 0, for different reasons: below the lower limit, empty, and
    // too large for 32 bits.
    for (const auto& [typed, shown] : {std::pair<const char*, const char*>{"-5", "0"},
                                       {"", "0"},
                                       {"99999999999", "0"},
                                       {"150", "150"}}) {
        typeInto(foxesField(), typed);
        // Typing nothing would leave the old number in place, so the empty case has to clear the
        // field itself.
        if (*typed == '\0')
            foxesField()->clear();
        QTest::keyClick(foxesField(), Qt::Key_Tab);
        EXPECT_EQ(foxesField()->text(), shown) << typed;
        EXPECT_EQ(foxesReadout()->text(), QStringLiteral(" ") + shown) << typed;
    }
}

TEST_F(RunInWindow, ClickingIntoAFieldThenStartRestartsAPausedRunFromZero) {
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().StepCount >= 50; }));
    click(pauseButton());
    // Nothing is typed: entering the field and leaving it through the click on Start is enough to
    // take the run back to its beginning.
    click(rabbitsField());
    click(startButton());
    // The new run may already have taken a few steps, so the count is bounded instead of being
    // compared with 0. It had reached at least 50 before.
    EXPECT_LT(model().StepCount, 5);
    EXPECT_TRUE(model().Running);
}

TEST_F(RunInWindow, NewStartValueWhileRunningIsShownAndWaits) {
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().StepCount >= 20; }));
    typeInto(foxesField(), "3");
    QTest::keyClick(foxesField(), Qt::Key_Return);
    EXPECT_EQ(model().StartFoxes, 3);
    EXPECT_TRUE(model().Running);
    // The new value must not restart the run, so the count may not fall back; the 3 foxes show up
    // after Return.
    EXPECT_GE(model().StepCount, 20);
    click(returnButton());
    EXPECT_EQ(foxesReadout()->text(), " 3");
}

TEST_F(RunInWindow, RestoreDefaultsLeavesTheRunAlone) {
    typeInto(foxesField(), "7");
    QTest::keyClick(foxesField(), Qt::Key_Return);
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().StepCount >= 10; }));
    click(pauseButton());
    const QString time = timeReadout()->text();
    click(restoreDefaultsButton());
    EXPECT_EQ(foxesField()->text(), "200");
    EXPECT_EQ(rabbitsField()->text(), "90000");
    EXPECT_EQ(timeReadout()->text(), time);
    // The fields show 200 again, but the paused run keeps the 7 foxes it began with.
    EXPECT_EQ(model().PopulationLog[0].foxes, 7);
}

} // namespace

namespace {

// What a reader of the read-outs sees at any moment of a run: the widget's text and the
// screen reader's value must be the newest step's, whether the reader is a timer firing
// between two steps or the read-out's own paint.
class ReadoutsDuringARun : public RunInWindow {
protected:
    int samples = 0;
    // Counts read-outs, not samples, so one sample can add up to three.
    int stale = 0;

    // Compares all three read-outs with the model at this moment, without turning the event loop
    // first, so a late update is counted as stale.
    void sample() {
        const Population& m = model();
        const std::pair<QLineEdit*, double> readouts[] = {{timeReadout(), m.ElapsedTime},
                                                          {rabbitsReadout(), m.CurrentRabbits},
                                                          {foxesReadout(), m.CurrentFoxes}};
        for (const auto& [readout, value] : readouts) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(readout);
            const QString expected = readoutText(value);
            // The visible text and the accessible value are separate paths to the reader, and
            // either one being old counts.
            if (readout->text() != expected || spoken->text(QAccessible::Value) != expected)
                ++stale;
        }
        ++samples;
    }
};

// Calls back on a paint event before the watched widget handles it, so the callback sees what is
// about to be drawn.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            onPaint_();
        // False passes the event on, so the widget still paints itself.
        return false;
    }

private:
    std::function<void()> onPaint_;
};

TEST_F(ReadoutsDuringARun, EveryReaderSeesTheNewestStep) {
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [this] { sample(); });
    // The timer shares the thread with the run, so it can fire between steps but not in the middle
    // of one.
    probe.start(1);
    PaintWatcher watcher([this] { sample(); });
    rabbitsReadout()->installEventFilter(&watcher);
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().StepCount == MaxStepCount; }, 60000));
    rabbitsReadout()->removeEventFilter(&watcher);
    // Guards against an empty pass: without enough samples, a stale count of 0 would prove little.
    EXPECT_GT(samples, 50);
    EXPECT_EQ(stale, 0) << "of " << samples << " samples";
}

TEST_F(ReadoutsDuringARun, PauseReturnAndEnterShowTheStateAtOnce) {
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().StepCount >= 200; }));
    click(pauseButton());
    // Sampled straight after the click with no wait, so the click's own handling must have brought
    // the read-outs up to date.
    sample();
    click(returnButton());
    sample();
    typeInto(foxesField(), "150");
    QTest::keyClick(foxesField(), Qt::Key_Return);
    sample();
    EXPECT_EQ(foxesReadout()->text(), " 150");
    EXPECT_EQ(stale, 0);
}

} // namespace
