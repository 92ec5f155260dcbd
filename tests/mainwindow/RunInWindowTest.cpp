/*
 * Drives the main window's run with real mouse and key events and checks that the model, the run
 * buttons, the start value fields, the read-outs and the graph agree. The tests follow one
 * pattern: click or type, let the event loop turn until the model reaches a given state, then
 * compare what the widgets show with the model or with values worked out in the test. The model
 * steps while events are handled, so a test that needs a fixed step count pauses the run first and
 * copies the count before events turn again. The later fixtures build on the helpers of the first:
 * one walks a table of run states and commands, the other samples the read-outs in the middle of a
 * run.
 */
#include "graph/HeadlessGraph.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "support/PixelDifference.h"
#include "support/WindowFixture.h"
#include "widgets/IntegerField.h"
#include "widgets/Readouts.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace {

class RunInWindow : public WindowFixture {
protected:
    // Refers to the live model, so two calls with events handled between them can give different
    // step counts. Copy a number that has to outlast a wait.
    const Population& model() { return window->population(); }
    bool running() { return window->runControl().running(); }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // The text is selected first so that the keys replace it instead of adding to it. An empty
    // text sends no key and leaves the old number standing. Nothing here applies the value: the
    // caller sends Return, Enter or Tab for that.
    void typeInto(IntegerField* field, const char* text) {
        click(field);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

TEST_F(RunInWindow, FullRunStopsByItselfAndTheButtonsStaySwapped) {
    click(startButton());
    EXPECT_TRUE(running());
    EXPECT_EQ(focused(), pauseButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() == MaxStepCount; }, 60000));
    // The wait ends on the step count alone, so the events still pending are handled before the
    // end of the run is checked.
    QApplication::processEvents();
    EXPECT_FALSE(running());
    EXPECT_FALSE(startButton()->isEnabled());
    EXPECT_TRUE(pauseButton()->isEnabled());
    EXPECT_FALSE(window->idleTimer().isActive());
    // A step takes 5 units of time, so 160000 is the time of step 32000, the last one.
    EXPECT_EQ(timeReadout()->text(), " 160000");
    EXPECT_EQ(rabbitsReadout()->text(), " 98523");
    EXPECT_EQ(foxesReadout()->text(), " 36");

    // Start at the end swaps the buttons; the next idle pass finds the end and steps no
    // further.
    click(pauseButton());
    EXPECT_TRUE(startButton()->isEnabled());
    click(startButton());
    EXPECT_TRUE(pauseButton()->isEnabled());
    EXPECT_FALSE(startButton()->isEnabled());
    ASSERT_TRUE(runUntil([&] { return !window->idleTimer().isActive(); }));
    EXPECT_FALSE(running());
    EXPECT_EQ(model().stepCount(), MaxStepCount);
    EXPECT_EQ(timeReadout()->text(), " 160000");

    click(returnButton());
    EXPECT_EQ(model().stepCount(), 0);
    EXPECT_EQ(timeReadout()->text(), " 0");
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_EQ(focused(), startButton());
}

// The lynx and hare model fitted, in Euler steps of 5 years: Euler written out here takes
// the hares below zero at the third step. The read-outs stop at the second, the last state
// in range, and the results' hint says where and why the run left it; a new run clears it.
TEST_F(RunInWindow, ReadoutsStopAtTheLastStateInRangeAndTheirHintSaysWhere) {
    using L = long double;
    // Starts from the defaults and replaces the coefficients alone, so the run keeps the default
    // time step, which the loop below writes out as 5.
    ModelParameters fitted = defaultParameters();
    fitted.coefficients = {
        Model::LotkaVolterra,
        {0.540158991496955, 0.027165357181665996, 0.023694638305108554, 0.79638604157654}};
    const PhasePoint start{34.60242465001503, 5.844506139677892};
    const Coefficients& k = fitted.coefficients;
    L r = start.rabbits, f = start.foxes;
    std::vector<std::pair<L, L>> states;
    // In round numbers the states are 34.6 rabbits and 5.8 foxes, then 100.6 and 6.5, then 283.0
    // and 58.4. The next step gives about -1196 rabbits, so the loop ends with three states kept,
    // for times 0, 5 and 10.
    while (r >= 0 && f >= 0) {
        states.emplace_back(r, f);
        // The new rabbits wait in nextR because the foxes' line still needs the old ones;
        // assigning r here would change the result. The sums are done in long double and rounded
        // to double once a step, and the read-outs are compared with these rounded values.
        const L nextR = double((k.values[0] * r - (k.values[1] * r) * f) * 5 + r);
        f = double(((k.values[2] * r) * f - k.values[3] * f) * 5 + f);
        r = nextR;
    }
    ASSERT_EQ(states.size(), 3u);
    platform::runHandler([&] {
        window->setModel(fitted);
        window->setStartValues(start);
    });
    click(startButton());
    // This run leaves the range long before the log is full, so a wait for MaxStepCount would run
    // out of time.
    ASSERT_TRUE(runUntil([&] { return model().ended(); }));
    QApplication::processEvents();
    EXPECT_EQ(timeReadout()->text(), " 10");
    EXPECT_EQ(rabbitsReadout()->text(), readoutText(double(states.back().first)));
    EXPECT_EQ(foxesReadout()->text(), readoutText(double(states.back().second)));
    EXPECT_EQ(resultsPanel()->toolTip(), "The run left the range at step 3, time 15: rabbits "
                                         "below zero. The read-outs show the last state in range.");
    click(returnButton());
    EXPECT_EQ(resultsPanel()->toolTip(), "");
}

// The run buttons after each command a user can give in each state of the run: which is
// enabled and which has the focus. A run that ends by itself, or a new start value, leaves
// them as they were.
struct ButtonsCase {
    // Also the suffix of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    RunState from;
    // Must be one of the strings that give() compares with; it does nothing for another.
    const char* command;
    RunState to;
    // Pause is expected to be the opposite, so a case cannot describe both buttons enabled or both
    // disabled.
    bool startEnabled;
    const char* focus;
};

class RunButtons : public RunInWindow, public ::testing::WithParamInterface<ButtonsCase> {
protected:
    // Reaches the state through the buttons, as a user would, so the buttons and the focus are
    // also as that state leaves them. A failed assertion in here returns from this helper alone;
    // the test's own check of the state is what stops it from going on.
    void bringTo(RunState state) {
        if (state == RunState::Ready)
            return;
        click(startButton());
        if (state != RunState::Finished) {
            ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 10; }));
            if (state == RunState::Paused)
                click(pauseButton());
            return;
        }
        ASSERT_TRUE(runUntil([&] { return model().full(); }, 60000));
        QApplication::processEvents();
    }
    // The start value 150 differs from the default of 200 foxes, so Return applies a real change.
    // It is typed with the focus in the field, which is where the table expects the focus to stay.
    void give(const std::string& command) {
        if (command == "Start")
            click(startButton());
        else if (command == "Pause")
            click(pauseButton());
        else if (command == "Return")
            click(returnButton());
        else if (command == "StartField") {
            typeInto(foxesField(), "150");
            QTest::keyClick(foxesField(), Qt::Key_Return);
        }
    }
    QString focusName() const {
        const QWidget* widget = focused();
        if (widget == startButton())
            return "Start";
        if (widget == pauseButton())
            return "Pause";
        if (widget == foxesField())
            return "field";
        return "other";
    }
};

TEST_P(RunButtons, FollowTheCommand) {
    const ButtonsCase& c = GetParam();
    bringTo(c.from);
    ASSERT_EQ(window->runControl().state(), c.from);
    give(c.command);
    EXPECT_EQ(window->runControl().state(), c.to);
    EXPECT_EQ(startButton()->isEnabled(), c.startEnabled);
    EXPECT_EQ(pauseButton()->isEnabled(), !c.startEnabled);
    EXPECT_EQ(focusName(), c.focus);
}

using S = RunState;
// The state alone does not decide the buttons. A new start value takes both a paused and a
// finished run to Ready, but Start is enabled after the first and disabled after the second,
// because the field leaves the buttons as it found them. Pause at the end is the reverse: the
// state stays Finished while the buttons swap.
INSTANTIATE_TEST_SUITE_P(
    StateTable, RunButtons,
    ::testing::Values(
        ButtonsCase{"StartWhenReady", S::Ready, "Start", S::Running, false, "Pause"},
        ButtonsCase{"StartWhenPaused", S::Paused, "Start", S::Running, false, "Pause"},
        ButtonsCase{"PauseWhenRunning", S::Running, "Pause", S::Paused, true, "Start"},
        ButtonsCase{"PauseAtTheEnd", S::Finished, "Pause", S::Finished, true, "Start"},
        ButtonsCase{"ReturnWhenRunning", S::Running, "Return", S::Ready, true, "Start"},
        ButtonsCase{"ReturnWhenPaused", S::Paused, "Return", S::Ready, true, "Start"},
        ButtonsCase{"ReturnAtTheEnd", S::Finished, "Return", S::Ready, true, "Start"},
        ButtonsCase{"StartValueWhenPaused", S::Paused, "StartField", S::Ready, true, "field"},
        ButtonsCase{"StartValueAtTheEnd", S::Finished, "StartField", S::Ready, false, "field"},
        ButtonsCase{"StartValueWhenRunning", S::Running, "StartField", S::Running, false, "field"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunInWindow, ReadoutsFollowEveryStepAndPauseHoldsTheRun) {
    EXPECT_FALSE(window->idleTimer().isActive());
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 100; }));
    click(pauseButton());
    const int paused = model().stepCount();
    EXPECT_EQ(timeReadout()->text(), readoutText(model().newest().time));
    EXPECT_EQ(rabbitsReadout()->text(), readoutText(model().newest().rabbits));
    EXPECT_FALSE(window->idleTimer().isActive());
    // The event loop turns during this wait, so a run that was still going would step here.
    QTest::qWait(50);
    EXPECT_EQ(model().stepCount(), paused);
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() > paused; }));
    // Goes one record past the pause to show that the resumed run neither starts again nor leaves
    // a gap: after a pause at step 100, record 101 must have time 505. The wait above guarantees
    // that this record exists.
    for (int i = 1; i <= paused + 1; ++i)
        ASSERT_EQ(model().log()[std::size_t(i)].time, 5.0 * i);
}

// The graph draws a run's segments only when it is next looked at: shown on the screen or
// read, it holds every segment of the steps made, as a graph drawn step by step does; and an
// empty graph covers the segments that waited.
TEST_F(RunInWindow, TheGraphHoldsEverySegmentOfTheStepsMadeWheneverItIsLookedAt) {
    // Gives the picture to compare with: a second model with the same parameters and start values,
    // run for the given number of steps with a graph watching. The graph is added before start()
    // so that it is told of the start too. The values are read at the time of the call, so call it
    // before changing them in the window.
    const auto drawnStepByStep = [&](int steps) {
        HeadlessGraph graph;
        Population population;
        population.addObserver(graph);
        population.start(model().parameters(), window->runControl().startValues());
        advance(population, steps);
        return graph.picture();
    };
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 1000; }));
    click(pauseButton());
    const int paused = model().stepCount();
    // grab() paints the widget, which tests the way to the screen; the next comparison reads
    // picture() instead, without painting.
    EXPECT_EQ(sample::pixelDifference(graph()->grab().toImage(), drawnStepByStep(paused)), "");

    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= paused + 200; }));
    click(pauseButton());
    EXPECT_EQ(sample::pixelDifference(graph()->picture(), drawnStepByStep(model().stepCount())),
              "");

    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= paused + 400; }));
    click(returnButton());
    EXPECT_EQ(sample::pixelDifference(graph()->grab().toImage(), drawnStepByStep(0)), "");
}

TEST_F(RunInWindow, EnterAppliesAClampedValueAndKeepsTheFocus) {
    typeInto(foxesField(), "5000");
    QTest::keyClick(foxesField(), Qt::Key_Return);
    EXPECT_EQ(foxesField()->text(), "2000");
    EXPECT_EQ(window->runControl().startValues().foxes, 2000);
    EXPECT_EQ(foxesReadout()->text(), " 2000");
    EXPECT_EQ(focused(), foxesField());

    // Key_Enter is the key on the number pad and Key_Return the one on the main keyboard; both
    // must apply the value.
    typeInto(rabbitsField(), "1000000");
    QTest::keyClick(rabbitsField(), Qt::Key_Enter);
    EXPECT_EQ(rabbitsField()->text(), "900000");
    EXPECT_EQ(rabbitsReadout()->text(), " 900000");
}

TEST_F(RunInWindow, LeavingAFieldAppliesItsValue) {
    // A number too large for a 32-bit integer becomes 0, not the upper limit, unlike 5000, which
    // is brought down to 2000.
    for (const auto& [typed, shown] : {std::pair<const char*, const char*>{"-5", "0"},
                                       {"", "0"},
                                       {"99999999999", "0"},
                                       {"150", "150"}}) {
        typeInto(foxesField(), typed);
        // Typing an empty text sends no keys, so the field has to be emptied directly.
        if (*typed == '\0')
            foxesField()->clear();
        QTest::keyClick(foxesField(), Qt::Key_Tab);
        EXPECT_EQ(foxesField()->text(), shown) << typed;
        EXPECT_EQ(foxesReadout()->text(), QStringLiteral(" ") + shown) << typed;
    }
}

// Nothing is typed: a visit to the field is enough to make Start begin again instead of going on
// from step 50 or later. The bound is 5 and not 0 because the new run may already have made a step
// or two.
TEST_F(RunInWindow, ClickingIntoAFieldThenStartRestartsAPausedRunFromZero) {
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 50; }));
    click(pauseButton());
    click(rabbitsField());
    click(startButton());
    EXPECT_LT(model().stepCount(), 5);
    EXPECT_TRUE(running());
}

// The new value is stored at once, but the run keeps its steps and its own start; the read-out is
// checked for the 3 after Return has reset the model.
TEST_F(RunInWindow, NewStartValueWhileRunningIsShownAndWaits) {
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 20; }));
    typeInto(foxesField(), "3");
    QTest::keyClick(foxesField(), Qt::Key_Return);
    EXPECT_EQ(window->runControl().startValues().foxes, 3);
    EXPECT_TRUE(running());
    EXPECT_GE(model().stepCount(), 20);
    click(returnButton());
    EXPECT_EQ(foxesReadout()->text(), " 3");
}

// Start values set from elsewhere, as a session, a fit's Use These or a sweep's run sets
// them: a field shows what it can hold, and notes the value itself where it cannot; leaving
// the fields or pressing Enter without typing keeps the values exactly; a number typed
// replaces them.
TEST_F(RunInWindow, AStartValueTheFieldCannotHoldIsNotedAndKeptUntilOneIsTyped) {
    struct Held {
        PhasePoint start;
        const char* rabbitsShown;
        const char* foxesShown;
        // One flag serves both fields, so a row must not pair a value its field can hold with one
        // it cannot.
        bool whole; // both in their fields' ranges and whole
    };
    for (const Held& held :
         {Held{{34.6, 6.4}, "35", "6", false}, Held{{1e300, 2000.5}, "900000", "2000", false},
          Held{{120000, 150}, "120000", "150", true}}) {
        SCOPED_TRACE(::testing::Message()
                     << held.start.rabbits << " rabbits, " << held.start.foxes << " foxes");
        window->setStartValues(held.start);
        EXPECT_EQ(rabbitsField()->text(), held.rabbitsShown);
        EXPECT_EQ(foxesField()->text(), held.foxesShown);
        for (const auto& [field, value] : {std::pair{rabbitsField(), held.start.rabbits},
                                           std::pair{foxesField(), held.start.foxes}}) {
            EXPECT_EQ(field->font().italic(), !held.whole);
            if (held.whole)
                EXPECT_TRUE(field->toolTip().isEmpty()) << field->toolTip().toStdString();
            else
                EXPECT_TRUE(field->toolTip().contains(
                    QString::fromStdString(platform::shortestText(value))))
                    << field->toolTip().toStdString();
        }

        // Return and Tab go to both fields without a digit typed. The assertion on the focus
        // proves that the Tabs did leave the fields, and the exact comparisons after it that a
        // shown 35 was not written back over 34.6.
        click(foxesField());
        QTest::keyClick(foxesField(), Qt::Key_Return);
        QTest::keyClick(foxesField(), Qt::Key_Tab);
        QTest::keyClick(rabbitsField(), Qt::Key_Return);
        QTest::keyClick(rabbitsField(), Qt::Key_Tab);
        ASSERT_EQ(focused(), timeReadout());
        EXPECT_EQ(window->startValues(), held.start);
        EXPECT_EQ(model().first().rabbits, held.start.rabbits);
        EXPECT_EQ(model().first().foxes, held.start.foxes);
    }

    window->setStartValues({34.6, 6.4});
    // The field already shows 35 for 34.6, so the typed text equals the shown one. It must still
    // count as typed and make the value exactly 35, while the foxes keep their 6.4 and its note.
    typeInto(rabbitsField(), "35");
    QTest::keyClick(rabbitsField(), Qt::Key_Return);
    EXPECT_EQ(window->startValues(), (PhasePoint{35, 6.4}));
    EXPECT_TRUE(rabbitsField()->toolTip().isEmpty());
    EXPECT_FALSE(rabbitsField()->font().italic());
    EXPECT_FALSE(foxesField()->toolTip().isEmpty());
}

// The run starts with 7 foxes so that its first record can be told from the restored default of
// 200.
TEST_F(RunInWindow, RestoreDefaultsLeavesTheRunAlone) {
    typeInto(foxesField(), "7");
    QTest::keyClick(foxesField(), Qt::Key_Return);
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 10; }));
    click(pauseButton());
    const QString time = timeReadout()->text();
    click(restoreDefaultsButton());
    EXPECT_EQ(foxesField()->text(), "200");
    EXPECT_EQ(rabbitsField()->text(), "90000");
    EXPECT_EQ(timeReadout()->text(), time);
    EXPECT_EQ(model().log()[0].foxes, 7);
}

} // namespace

namespace {

// What a reader of the read-outs sees at any moment of a run: the widget's text and the
// screen reader's value must be the newest step's, whether the reader is a timer firing
// between two steps or the read-out's own paint.
class ReadoutsDuringARun : public RunInWindow {
protected:
    int samples = 0;
    int stale = 0;

    // Compares the three read-outs with the model's newest record. No events are handled in
    // between, so the model cannot step during the comparison. One call adds at most three to
    // stale, since a read-out wrong in both text and spoken value counts once.
    void sample() {
        const Population& m = model();
        const std::pair<QLineEdit*, double> readouts[] = {{timeReadout(), m.newest().time},
                                                          {rabbitsReadout(), m.newest().rabbits},
                                                          {foxesReadout(), m.newest().foxes}};
        for (const auto& [readout, value] : readouts) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(readout);
            const QString expected = readoutText(value);
            if (readout->text() != expected || spoken->text(QAccessible::Value) != expected)
                ++stale;
        }
        ++samples;
    }
};

class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {}
    // Called before the watched widget gets the event, so the sample is taken ahead of the
    // painting. Returning false lets the event go on; true would swallow it and the read-out would
    // not be painted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            onPaint_();
        return false;
    }

private:
    std::function<void()> onPaint_;
};

TEST_F(ReadoutsDuringARun, EveryReaderSeesTheNewestStep) {
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [this] { sample(); });
    probe.start(1);
    PaintWatcher watcher([this] { sample(); });
    rabbitsReadout()->installEventFilter(&watcher);
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() == MaxStepCount; }, 60000));
    rabbitsReadout()->removeEventFilter(&watcher);
    // Without enough samples, a count of zero stale read-outs would prove nothing.
    EXPECT_GT(samples, 50);
    EXPECT_EQ(stale, 0) << "of " << samples << " samples";
}

// No wait stands between a command and its sample, so the read-outs must be right as soon as the
// command returns.
TEST_F(ReadoutsDuringARun, PauseReturnAndEnterShowTheStateAtOnce) {
    click(startButton());
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 200; }));
    click(pauseButton());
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
