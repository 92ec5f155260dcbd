// The Explorer as a lab: its model panel sets the one model the program runs, its kept runs
// list every run to compare, and its run speed paces the main window's run.
#include "analysis/ConservedQuantity.h"
#include "analysis/TruePeriod.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/PhasePlaneView.h"
#include "explorer/PictureView.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/ModelPanel.h"
#include "export/PhasePlanePicture.h"
#include "export/RunsTable.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "support/ExplorerFixture.h"
#include "support/TempFolder.h"
#include "widgets/WrappedText.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QTreeWidget>

#include <cmath>
#include <functional>

namespace {

class ExplorerLab : public ExplorerFixture {
protected:
    ModelPanel* panel() const { return explorer->modelPanel(); }
    QTreeWidget* keptList() const { return explorer->keptRunsPanel()->list(); }

    // Types the text into the field and leaves it with Return, as a user enters a value.
    void enter(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void fullRun() {
        QTest::mouseClick(startButton(), Qt::LeftButton);
        ASSERT_TRUE(runUntil([&] { return window->population().full(); }, 60000));
        QApplication::processEvents();
    }
    QString description() const {
        return QAccessible::queryAccessibleInterface(explorer->phasePlane()->picture())
            ->text(QAccessible::Description);
    }
};

struct Refusal {
    const char* name;
    int field; // 0-3 the coefficients, 4 the step, 5 the tolerance, 6 and 7 the run length
               // in steps and in time units, 8 the time unit
    const char* typed;
    const char* message;
};

class RefusedValues : public ExplorerLab, public ::testing::WithParamInterface<Refusal> {};

// A value the model cannot take is refused at its field with a short message, and the
// model, the run and the title stay as they were.
TEST_P(RefusedValues, AreRefusedAtTheFieldAndChangeNothing) {
    const Refusal& r = GetParam();
    QLineEdit* field = r.field < 4    ? panel()->coefficientField(r.field)
                       : r.field == 4 ? panel()->stepField()
                       : r.field == 5 ? panel()->toleranceField()
                       : r.field == 8 ? panel()->timeUnitField()
                                      : panel()->runLengthField();
    if (r.field == 5) {
        panel()->methodChoice()->setFocus();
        QTest::keyClick(panel()->methodChoice(), Qt::Key_End);
    }
    if (r.field == 7) {
        panel()->runLengthUnit()->setFocus();
        QTest::keyClick(panel()->runLengthUnit(), Qt::Key_End);
    }
    const ModelParameters before = window->lab().model();
    const RunLength lengthBefore = window->lab().runLength();
    const QString title = window->windowTitle();
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 20; }));
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    const int steps = window->population().stepCount();
    enter(field, QString::fromLatin1(r.typed));
    EXPECT_EQ(panel()->refusal(), QString::fromLatin1(r.message));
    EXPECT_EQ(window->lab().model(), before);
    EXPECT_EQ(window->lab().runLength(), lengthBefore);
    EXPECT_EQ(window->population().stepCount(), steps);
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(field->accessibleDescription(), QString::fromLatin1(r.message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedValues,
    ::testing::Values(
        Refusal{"NegativeCoefficient", 0, "-1e-5", "A finite number, 0 or more, is needed."},
        Refusal{"NotANumber", 1, "nan", "A finite number, 0 or more, is needed."},
        Refusal{"Infinity", 2, "inf", "A finite number, 0 or more, is needed."},
        Refusal{"Text", 3, "lots", "A finite number, 0 or more, is needed."},
        Refusal{"DecimalComma", 3, "0,001", "A finite number, 0 or more, is needed."},
        Refusal{"StepOfZero", 4, "0", "A step from 0.001 to 50 time units is needed."},
        Refusal{"StepTooLarge", 4, "50.5", "A step from 0.001 to 50 time units is needed."},
        Refusal{"ToleranceTooTight", 5, "1e-15", "A tolerance from 1e-14 to 1e-2 is needed."},
        Refusal{"ToleranceTooLoose", 5, "0.5", "A tolerance from 1e-14 to 1e-2 is needed."},
        Refusal{"NoSteps", 6, "0", "A whole number of steps from 1 to 32000 is needed."},
        Refusal{"PartOfAStep", 6, "12.5", "A whole number of steps from 1 to 32000 is needed."},
        Refusal{"MoreStepsThanTheLog", 6, "32001",
                "A whole number of steps from 1 to 32000 is needed."},
        Refusal{"StepsAsText", 6, "many", "A whole number of steps from 1 to 32000 is needed."},
        Refusal{"EndAtZero", 7, "0", "An end time above 0, up to 1600000 time units, is needed."},
        Refusal{"EndBeyondEveryRun", 7, "2e6",
                "An end time above 0, up to 1600000 time units, is needed."},
        Refusal{"TimeUnitTooLong", 8, "units of forty-one letters, far too many to show",
                "A name of 1 to 40 characters on one line is needed."}),
    [](const auto& info) { return std::string(info.param.name); });

// A coefficient taken in plain or scientific notation is the model at once: the equilibrium,
// the periods and the true orbit follow, the main window says the model changed, and its run
// begins anew from time 0 with it; Defaults brings everything back.
TEST_F(ExplorerLab, AChangedCoefficientIsTheModelAndEveryFigureFollowsAtOnce) {
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 100; }));
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    const QImage before = explorer->phasePlane()->picture()->picture();
    ASSERT_TRUE(description().contains("Equilibrium: 135000 rabbits, 120 foxes."));

    enter(panel()->coefficientField(3), "1.5e-3"); // fox death d doubled
    ModelParameters changed = defaultParameters();
    changed.coefficients.values[3] = 0.0015;
    EXPECT_EQ(window->lab().model(), changed);
    EXPECT_EQ(window->windowTitle(), "Veltrane (model changed)");
    EXPECT_EQ(window->population().stepCount(), 0);
    EXPECT_EQ(window->population().parameters(), changed);
    // R* = d / c doubles; the small-oscillation period 2π/√(ad) shrinks by √2.
    const QString rStar = QString::fromStdString(
        platform::intToText(std::llround(0.0015L / defaultParameters().coefficients.values[2])));
    EXPECT_TRUE(description().contains("Equilibrium: " + rStar + " rabbits, 120 foxes."))
        << description().toStdString();
    const long double small =
        2 * M_PIl / std::sqrt(defaultParameters().coefficients.values[0] * 0.0015L);
    EXPECT_TRUE(description().contains(
        QStringLiteral("Small-oscillation period: %1 time units.").arg(std::llround(small))));
    // The true period and the true orbit are those of the new model, not kept from the old.
    const RunFigure period = truePeriod(changed.coefficients, {90000, 200});
    ASSERT_TRUE(period.value);
    EXPECT_NE(std::llround(*period.value), 30608);
    EXPECT_TRUE(description().contains(
        QStringLiteral("True period: %1 time units.").arg(std::llround(*period.value))))
        << description().toStdString();
    EXPECT_NE(explorer->phasePlane()->picture()->picture(), before);
    const auto drawnAnew = [&] {
        return phasePlanePicture(window->population(), explorer->phasePlane()->picture()->size(),
                                 comparedRuns(window->lab().archive().runs()), nullptr)
            .screenPicture;
    };
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return explorer->phasePlane()->picture()->picture() == drawnAnew(); },
                        PictureCatchUpMs));

    // The next run uses the model.
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 1; }));
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    const double r = 90000, f = 200;
    const Coefficients& k = changed.coefficients;
    EXPECT_EQ(window->population().log()[1].foxes,
              double(((k.values[2] * (long double)r) * f - k.values[3] * (long double)f) * 5 + f));

    QTest::mouseClick(panel()->defaultsButton(), Qt::LeftButton);
    EXPECT_EQ(window->lab().model(), defaultParameters());
    EXPECT_EQ(window->windowTitle(), "Veltrane");
    EXPECT_TRUE(description().contains("Equilibrium: 135000 rabbits, 120 foxes."));
    EXPECT_EQ(panel()->coefficientField(3)->text(), "0.00075");
}

// A coefficient reads to four significant digits; its hint, the field being edited and a copy
// of it hold the exact value, and leaving the field untouched leaves the model's exact value.
// Only a value typed in is the model's: -0 typed is 0.
TEST_F(ExplorerLab, CoefficientsReadToFourDigitsAndStayExactUntilRetyped) {
    ReadableNumberField* a = panel()->coefficientField(0);
    const QString exact =
        QString::fromStdString(platform::shortestText(defaultParameters().coefficients.values[0]));
    ASSERT_EQ(exact, "6.666666666666667e-05");
    EXPECT_EQ(a->text(), "6.667e-05");
    EXPECT_TRUE(a->toolTip().endsWith("\nExact value: " + exact)) << a->toolTip().toStdString();

    QTest::mouseClick(a, Qt::LeftButton);
    ASSERT_TRUE(a->hasFocus());
    EXPECT_EQ(a->text(), exact);
    a->selectAll();
    QTest::keySequence(a, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), exact);
    QTest::keyClick(a, Qt::Key_Return);
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_FALSE(a->hasFocus());
    EXPECT_EQ(window->lab().model(), defaultParameters());
    EXPECT_EQ(window->windowTitle(), "Veltrane");
    EXPECT_EQ(a->text(), "6.667e-05");

    enter(a, "6.667e-05");
    EXPECT_EQ(window->lab().model().coefficients.values[0], 6.667e-05);
    enter(panel()->coefficientField(3), "-0");
    EXPECT_EQ(window->lab().model().coefficients.values[3], 0);
    EXPECT_FALSE(std::signbit(window->lab().model().coefficients.values[3]));
    QTest::keyClick(panel()->coefficientField(3), Qt::Key_Tab);
    EXPECT_EQ(panel()->coefficientField(3)->text(), "0");
}

// The time unit named is the model's: the figures count in it, the field shows the program's
// own units by their words and takes them back, and nothing typed is the program's units.
TEST_F(ExplorerLab, TheTimeUnitNamedIsTheModelsAndItsFiguresCountInIt) {
    const long double small = 2 * M_PIl /
                              std::sqrt(defaultParameters().coefficients.values[0] *
                                        defaultParameters().coefficients.values[3]);
    const QString period = QString::number(std::llround(small));
    const struct {
        const char* typed;
        const char* unit;
        const char* shown;
    } cases[] = {
        {"weeks", "weeks", "weeks"},
        {"  Fortnights ", "Fortnights", "Fortnights"},
        {"YEARS", "years", "years"},
        {"", "time units", "time units"},
        {"time units", "time units", "time units"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* field = panel()->timeUnitField();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        enter(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(window->lab().model().timeUnit, c.unit);
        EXPECT_EQ(panel()->timeUnitField()->text(), c.shown);
        EXPECT_TRUE(panel()->refusal().isEmpty());
        // A run length given as an end time counts in it too.
        QComboBox* lengthUnit = panel()->runLengthUnit();
        EXPECT_EQ(lengthUnit->itemText(lengthUnit->findData(int(RunLength::Unit::EndTime))),
                  c.shown);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return description().contains(
                    QStringLiteral("Small-oscillation period: %1 %2.").arg(period, c.shown));
            },
            PictureCatchUpMs))
            << description().toStdString();
    }
    enter(panel()->timeUnitField(), "weeks");
    EXPECT_EQ(window->windowTitle(), "Veltrane (model changed)");
    QTest::mouseClick(panel()->defaultsButton(), Qt::LeftButton);
    EXPECT_EQ(window->lab().model(), defaultParameters());
    EXPECT_EQ(panel()->timeUnitField()->text(), "time units");
}

TEST_F(ExplorerLab, TheMethodAndItsToleranceAreTheModelsToo) {
    QComboBox* method = panel()->methodChoice();
    EXPECT_FALSE(panel()->toleranceField()->isEnabled());
    method->setFocus();
    QTest::keyClick(method, Qt::Key_End);
    EXPECT_EQ(window->lab().model().method, Method::Rk45);
    EXPECT_TRUE(panel()->toleranceField()->isEnabled());
    enter(panel()->toleranceField(), "1e-6");
    EXPECT_EQ(window->lab().model().tolerance, 1e-6);
    enter(panel()->stepField(), "0.5");
    EXPECT_EQ(window->lab().model().step, 0.5);
    fullRun();
    EXPECT_EQ(window->population().newest().time, 16000);
    EXPECT_TRUE(window->population().internalSteps());
}

// Every run that ends, or is left after a step, is kept with its figures; Run Now keeps a
// full run of the present model at once; twelve at most, the oldest going first.
TEST_F(ExplorerLab, KeepsRunsUpToTwelveAndRunNowKeepsOneAtOnce) {
    fullRun();
    ASSERT_EQ(keptList()->topLevelItemCount(), 1);
    EXPECT_TRUE(keptList()->topLevelItem(0)->text(0).startsWith(
        "#1 euler, step 5, 90000 rabbits, 200 foxes"));
    EXPECT_EQ(keptList()->topLevelItem(0)->text(1), "+3.87 %");
    EXPECT_EQ(keptList()->topLevelItem(0)->text(3), "30608");
    EXPECT_EQ(keptList()->topLevelItem(0)->text(4), "0.82 %");
    // Return after the end keeps nothing more; a run left after a step is kept.
    QTest::mouseClick(returnButton(), Qt::LeftButton);
    EXPECT_EQ(keptList()->topLevelItemCount(), 1);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 10; }));
    QTest::mouseClick(returnButton(), Qt::LeftButton);
    // A run that stops is shown on the next pass of the event loop.
    QApplication::processEvents();
    EXPECT_EQ(keptList()->topLevelItemCount(), 2);

    enter(panel()->coefficientField(0), "1e-4");
    QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
    ASSERT_EQ(keptList()->topLevelItemCount(), 3);
    EXPECT_TRUE(keptList()->topLevelItem(2)->text(0).endsWith(", a 0.0001"))
        << keptList()->topLevelItem(2)->text(0).toStdString();
    EXPECT_TRUE(keptList()->topLevelItem(2)->toolTip(0).endsWith(", a 1e-04"))
        << keptList()->topLevelItem(2)->toolTip(0).toStdString();
    const KeptRun& made = window->lab().archive().runs().back();
    EXPECT_EQ(made.records.size(), std::size_t(MaxStepCount + 1));
    EXPECT_EQ(made.parameters.coefficients.values[0], 1e-4);

    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
    ASSERT_EQ(keptList()->topLevelItemCount(), 12);
    EXPECT_TRUE(keptList()->topLevelItem(0)->text(0).startsWith("#4 "));
    EXPECT_TRUE(keptList()->topLevelItem(11)->text(0).startsWith("#15 "));

    // Hidden, a run leaves the pictures; removed or cleared, the list.
    const QImage shown = explorer->phasePlane()->picture()->picture();
    keptList()->topLevelItem(11)->setCheckState(0, Qt::Unchecked);
    QApplication::processEvents();
    EXPECT_FALSE(window->lab().archive().runs().back().shown);
    EXPECT_NE(explorer->phasePlane()->picture()->picture(), shown);
    keptList()->setCurrentItem(keptList()->topLevelItem(0));
    QTest::mouseClick(explorer->keptRunsPanel()->removeButton(), Qt::LeftButton);
    EXPECT_EQ(keptList()->topLevelItemCount(), 11);
    EXPECT_TRUE(keptList()->topLevelItem(0)->text(0).startsWith("#5 "));
    QTest::mouseClick(explorer->keptRunsPanel()->clearButton(), Qt::LeftButton);
    EXPECT_EQ(keptList()->topLevelItemCount(), 0);
    EXPECT_FALSE(explorer->keptRunsPanel()->saveButton()->isEnabled());
}

// Save Runs writes every kept run in long form, each number reading back to the state the
// run logged.
TEST_F(ExplorerLab, SaveRunsWritesEveryKeptRunInLongForm) {
    enter(panel()->stepField(), "2.5");
    QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
    QTest::mouseClick(panel()->defaultsButton(), Qt::LeftButton);
    QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
    TempFolder folder;
    const QString path = folder.path("runs.csv");
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(explorer->keptRunsPanel()->saveButton(), Qt::LeftButton);
    const QList<QByteArray> lines = TempFolder::read(path).split('\n');
    ASSERT_EQ(lines.size(), 2 + 2 * (MaxStepCount + 1));
    EXPECT_EQ(lines[0], "run,method,step,a,b,c,d,time,rabbits,foxes\r");
    const std::deque<KeptRun>& runs = window->lab().archive().runs();
    for (const auto& [line, run, record] :
         {std::tuple{1, 0, 0}, std::tuple{1 + MaxStepCount, 0, MaxStepCount},
          std::tuple{2 + MaxStepCount + 12345, 1, 12345}}) {
        const QList<QByteArray> fields = lines[line].chopped(1).split(',');
        ASSERT_EQ(fields.size(), 10) << line;
        const KeptRun& kept = runs[std::size_t(run)];
        EXPECT_EQ(fields[0].toInt(), kept.number);
        EXPECT_EQ(fields[1], "euler");
        EXPECT_EQ(fields[2].toDouble(), kept.parameters.step);
        EXPECT_EQ(fields[3].toDouble(), kept.parameters.coefficients.values[0]);
        EXPECT_EQ(fields[7].toDouble(), kept.records[std::size_t(record)].time);
        EXPECT_EQ(fields[8].toDouble(), kept.records[std::size_t(record)].rabbits);
        EXPECT_EQ(fields[9].toDouble(), kept.records[std::size_t(record)].foxes);
    }
}

// The start values every run from time 0 takes are in view, to the digits a class reads and
// exactly in the hint, wherever they were set; Defaults brings back the program's own run,
// its start values with its model.
TEST_F(ExplorerLab, ShowsTheStartValuesAndDefaultsRestoresThemWithTheModel) {
    const auto shown = [&] { return panel()->startValues()->text().toStdString(); };
    // As Use These, a sweep's run or a session sets them, in a handler.
    const auto set = [&](PhasePoint start) {
        platform::runHandler([&] { window->lab().setStartValues(start); });
    };
    EXPECT_EQ(shown(), "Start values: 90000 rabbits, 200 foxes");
    for (const auto& [start, text] :
         {std::pair{PhasePoint{34.6, 6.4}, "Start values: 34.6 rabbits, 6.4 foxes"},
          std::pair{PhasePoint{34.60242465001503, 5.844506139677892},
                    "Start values: 34.6 rabbits, 5.845 foxes"},
          std::pair{PhasePoint{1e300, 0.125}, "Start values: 1e+300 rabbits, 0.125 foxes"},
          std::pair{PhasePoint{100000, 2000}, "Start values: 100000 rabbits, 2000 foxes"}}) {
        set(start);
        EXPECT_EQ(shown(), text);
        EXPECT_TRUE(panel()->startValues()->toolTip().endsWith(
            QStringLiteral("Exactly %1 rabbits and %2 foxes.")
                .arg(QString::fromStdString(platform::shortestText(start.rabbits)),
                     QString::fromStdString(platform::shortestText(start.foxes)))))
            << panel()->startValues()->toolTip().toStdString();
    }
    QTest::mouseClick(foxesField(), Qt::LeftButton);
    foxesField()->selectAll();
    QTest::keyClicks(foxesField(), "150");
    QTest::keyClick(foxesField(), Qt::Key_Return);
    EXPECT_EQ(shown(), "Start values: 100000 rabbits, 150 foxes");

    set({34.6, 6.4});
    enter(panel()->coefficientField(0), "1e-4");
    QTest::mouseClick(panel()->defaultsButton(), Qt::LeftButton);
    EXPECT_EQ(window->lab().model(), defaultParameters());
    EXPECT_EQ(window->lab().startValues(), DefaultStart);
    EXPECT_EQ(window->population().first().rabbits, DefaultStart.rabbits);
    EXPECT_EQ(window->population().first().foxes, DefaultStart.foxes);
    EXPECT_EQ(shown(), "Start values: 90000 rabbits, 200 foxes");
    EXPECT_EQ(rabbitsField()->text(), "90000");
    EXPECT_TRUE(rabbitsField()->toolTip().isEmpty());
}

// After a run has filled its log, Start is disabled and Pause enabled, as the run left them.
// A reset from the Explorer then leaves them as Return does, so that the next run can start.
TEST_F(ExplorerLab, AResetAfterAFinishedRunFreesStartAsReturnDoes) {
    const std::pair<const char*, std::function<void()>> resets[] = {
        {"a changed coefficient", [&] { enter(panel()->coefficientField(1), "2e-7"); }},
        {"start values set, as by Use These",
         [&] {
             platform::runHandler([&] {
                 window->lab().setModel(window->lab().model());
                 window->lab().setStartValues({34.6, 6.4});
             });
         }},
        {"a run length", [&] { enter(panel()->runLengthField(), "20000"); }},
        {"Defaults", [&] { QTest::mouseClick(panel()->defaultsButton(), Qt::LeftButton); }}};
    for (const auto& [name, reset] : resets) {
        SCOPED_TRACE(name);
        fullRun();
        ASSERT_FALSE(startButton()->isEnabled());
        ASSERT_TRUE(pauseButton()->isEnabled());
        reset();
        EXPECT_EQ(window->lab().runControl().state(), RunState::Ready);
        EXPECT_FALSE(pauseButton()->isEnabled());
        EXPECT_EQ(window->focusWidget(), startButton());
        // The next case starts a run.
        ASSERT_TRUE(startButton()->isEnabled());
    }
}

// Paced, a full run takes its time: at each frame the steps that are due, the read-outs
// exact, and the run can be paused on the way.
TEST_F(ExplorerLab, ARunPacedToAMinuteCanBeWatchedAndPaused) {
    QComboBox* speed = explorer->runSpeed();
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_End);
    EXPECT_EQ(window->runSeconds(), 60);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    QTest::qWait(300);
    const int steps = window->population().stepCount();
    // 533 steps a second: far fewer than a full run after a fraction of a second.
    EXPECT_GT(steps, 0);
    EXPECT_LT(steps, 2000);
    EXPECT_EQ(timeReadout()->text(),
              QString::fromStdString(
                  " " + platform::intToText(std::llround(window->population().newest().time))));
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    const int paused = window->population().stepCount();
    QTest::qWait(100);
    EXPECT_EQ(window->population().stepCount(), paused);
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_Home);
    EXPECT_EQ(window->runSeconds(), 0);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().full(); }, 30000));
}

} // namespace
