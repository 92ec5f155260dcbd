// The Explorer's Sweep tab: many full runs of the present model off the window's thread, one
// figure of each plotted, a run chosen from the plot or the table made the model and kept.
#include "analysis/SweepFigure.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/PictureView.h"
#include "explorer/panels/ModelPanel.h"
#include "explorer/sweep/SweepAxisFields.h"
#include "explorer/sweep/SweepPlotView.h"
#include "explorer/sweep/SweepView.h"
#include "export/GraphFormats.h"
#include "export/SweepPlotPicture.h"
#include "graph/SweepPlotLayout.h"
#include "lab/SweepJob.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "support/BuiltProgram.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"
#include "support/WithoutCreationDate.h"
#include "widgets/NumberCellDelegate.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QPointer>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include <cmath>

namespace {

class ExplorerSweep : public WindowFixture {
protected:
    ExplorerWindow* explorer = nullptr;
    SweepView* view = nullptr;

    void SetUp() override {
        WindowFixture::SetUp();
        explorer = showExplorer(*window, window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
        view = explorer->sweepView();
        explorer->views()->setCurrentWidget(view);
        QApplication::processEvents();
    }

    // Types the text into the field and leaves it with Tab, as a user enters a value.
    static void enter(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    static void setAxis(SweepAxisFields* fields, const char* quantity, const QString& from,
                        const QString& to, int runs, bool logarithmic = false) {
        QComboBox* choice = fields->quantityChoice();
        choice->setCurrentIndex(choice->findData(int(*sweepQuantityNamed(quantity))));
        ASSERT_GE(choice->currentIndex(), 0) << quantity;
        enter(fields->fromField(), from);
        enter(fields->toField(), to);
        fields->countField()->setValue(runs);
        fields->logarithmicBox()->setChecked(logarithmic);
    }

    // Five fox counts by four rabbit counts, as the command line's
    // --sweep foxes=100:300:5 --sweep rabbits=60000:120000:4.
    void chooseTwentyRuns() {
        setAxis(view->firstAxis(), "foxes", "100", "300", 5);
        view->secondAxisBox()->setChecked(true);
        setAxis(view->secondAxis(), "rabbits", "60000", "120000", 4);
    }

    bool sweepEnded() const {
        return view->sweep() && view->sweep()->ended() && view->runButton()->isEnabled();
    }

    void runSweep() {
        QTest::mouseClick(view->runButton(), Qt::LeftButton);
        ASSERT_NE(view->sweep(), nullptr) << view->status()->text().toStdString();
        ASSERT_TRUE(runUntil([&] { return sweepEnded(); }, 60000));
    }

    // Accepts the next save dialog with the name.
    static void acceptNextSaveDialog(const QString& name) {
        QTimer::singleShot(0, [name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

    // The middle of a run's point or cell on the picture, from the plot area and the rule
    // that puts each value in the middle of its own of equal slots.
    QPoint placeOf(int across, int acrossCount, int up = 0, int upCount = 1) const {
        const SweepPlotView* plot = view->plot();
        const QSize size = plot->picture()->size();
        const SweepPlotLayout layout =
            sweepPlotLayout(plot->shownPlot(), size.width(), size.height());
        const double x = layout.left + (across + 0.5) * (layout.right - layout.left) / acrossCount;
        const double y = layout.bottom - (up + 0.5) * (layout.bottom - layout.top) / upCount;
        return {int(x), int(y)};
    }
};

// The sweep runs while the window's event loop goes on turning: the click returns before the
// runs are done, timers fire all along, and the progress bar shows the runs as they come.
TEST_F(ExplorerSweep, ComputesOffTheWindowsThreadWithProgress) {
    setAxis(view->firstAxis(), "foxes", "1", "2000", 40);
    view->secondAxisBox()->setChecked(true);
    setAxis(view->secondAxis(), "rabbits", "10000", "900000", 25);
    QTest::mouseClick(view->runButton(), Qt::LeftButton);
    ASSERT_NE(view->sweep(), nullptr);
    EXPECT_FALSE(view->sweep()->ended());
    EXPECT_FALSE(view->runButton()->isEnabled());
    EXPECT_TRUE(view->cancelButton()->isEnabled());
    int turns = 0;
    bool sawPartway = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++turns;
        const int shown = view->progress()->value();
        sawPartway = sawPartway || (shown > 0 && shown < 1000);
    });
    ticker.start(1);
    ASSERT_TRUE(runUntil([&] { return sweepEnded(); }, 60000));
    // A few turns at least: a machine busy with other work may give the window's thread
    // little time while every core computes runs.
    EXPECT_GT(turns, 3);
    EXPECT_TRUE(sawPartway);
    EXPECT_EQ(view->progress()->value(), 1000);
    EXPECT_EQ(view->progress()->maximum(), 1000);
    EXPECT_EQ(view->status()->text(), "1000 runs done.");
    EXPECT_EQ(view->runsTable()->model()->rowCount(), 1000);
    EXPECT_EQ(view->plot()->shownPlot().figures.size(), 1000u);
}

// Each run's figures are those of a run of its values made directly, the base of the grid
// being the window's model and start values; the plot shows the chosen figure of each, the
// table every figure.
TEST_F(ExplorerSweep, FiguresAreThoseOfTheSameRunsMadeDirectly) {
    chooseTwentyRuns();
    runSweep();
    const SweepJob& sweep = *view->sweep();
    ASSERT_EQ(sweep.done().size(), 20u);
    for (const int index : {0, 7, 13, 19}) {
        const SweepPoint point{window->model(),
                               {60000.0 + 20000 * (index % 4), 100.0 + 50 * (index / 4)}};
        EXPECT_EQ(sweep.plan().pointAt(index), point) << index;
        const RunNumbers direct = runNumbers(point, MaxStepCount);
        const RunNumbers& swept = sweep.done()[std::size_t(index)];
        for (const SweepFigureName& figure : sweepFigureNames())
            EXPECT_EQ(figureOf(swept, figure.figure), figureOf(direct, figure.figure))
                << index << " " << figure.name;
        EXPECT_EQ(swept.leftRangeAt, direct.leftRangeAt);

        const double drift = view->plot()->shownPlot().figures[std::size_t(index)];
        EXPECT_EQ(drift, *direct.driftPercent) << index;
        // Foxes, rabbits, then the figures in the table's order: drift is the tenth column.
        const QAbstractItemModel* table = view->runsTable()->model();
        EXPECT_EQ(table->data(table->index(index, 9)).toString(),
                  QString::fromStdString(platform::shortestText(*direct.driftPercent)));
        EXPECT_EQ(table->data(table->index(index, 1)).toDouble(), point.start.rabbits);
    }

    QComboBox* figure = view->figureChoice();
    figure->setFocus();
    QTest::keyClick(figure, Qt::Key_Home);
    EXPECT_EQ(view->plot()->shownPlot().figureTitle, "Rabbits at the end");
    EXPECT_EQ(view->plot()->shownPlot().figures[7], sweep.done()[7].end.rabbits);
}

// The table's last column says where a run left the range, as the sweep's file does. Foxes
// that die at 0.1 a time unit go below zero at the first Euler step wider than
// 1 / (0.1 − c·90000) ≈ 10.05: every step swept but the first.
TEST_F(ExplorerSweep, TheTableSaysWhereARunLeftTheRange) {
    ModelParameters dying = defaultParameters();
    dying.coefficients.values[3] = 0.1;
    platform::runHandler([&] { window->setModel(dying); });
    setAxis(view->firstAxis(), "step", "1", "50", 5);
    runSweep();
    const QAbstractItemModel* table = view->runsTable()->model();
    const int last = table->columnCount() - 1;
    EXPECT_EQ(table->headerData(last, Qt::Horizontal).toString(), "left range at step");
    const char* const expected[] = {"\u2014", "1", "1", "1", "1"};
    ASSERT_EQ(table->rowCount(), 5);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(table->data(table->index(row, last)).toString(), QString::fromUtf8(expected[row]))
            << "step " << table->data(table->index(row, 0)).toString().toStdString();
}

// A swept value typed as -0 is the 0 it is: no cell shows a sign for nothing.
TEST_F(ExplorerSweep, MinusZeroTypedIsZero) {
    setAxis(view->firstAxis(), "a", "-0", "1e-4", 2);
    runSweep();
    const QAbstractItemModel* rows = view->runsTable()->model();
    EXPECT_EQ(rows->data(rows->index(0, 0)).toString(), "0");
    EXPECT_FALSE(std::signbit(view->sweep()->plan().axes[0].from));
}

// The table shows each number as the sweep's table file writes it, a whole count whole. A
// number too wide for its column shows fewer digits but keeps the exponent that gives its
// size; the cell's text and hint hold it whole.
TEST_F(ExplorerSweep, TableShowsWholeCountsAndKeepsExponents) {
    const QString huge = QStringLiteral("3.141592653589793e+299");
    setAxis(view->firstAxis(), "rabbits", "100000", huge, 2);
    runSweep();
    QTableView* table = view->runsTable();
    const QAbstractItemModel* rows = table->model();
    EXPECT_EQ(rows->data(rows->index(0, 0)).toString(), "100000");
    const QModelIndex cell = rows->index(1, 0);
    EXPECT_EQ(rows->data(cell).toString(), huge);
    EXPECT_EQ(rows->data(cell, Qt::ToolTipRole).toString(), huge);

    table->setColumnWidth(0, table->fontMetrics().horizontalAdvance("3.14e+299") + 10);
    const auto* cells = qobject_cast<const NumberCellDelegate*>(table->itemDelegate());
    ASSERT_NE(cells, nullptr);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.widget = table;
    option.rect = table->visualRect(cell);
    const QString shown = cells->shownText(option, cell);
    EXPECT_TRUE(shown.endsWith("e+299")) << shown.toStdString();
    EXPECT_LT(shown.size(), huge.size());
    EXPECT_LE(table->fontMetrics().horizontalAdvance(shown), option.rect.width());
    bool rounded = false;
    for (int digits = 1; digits < 17; ++digits)
        rounded = rounded || shown == QString::asprintf("%.*g", digits, 3.141592653589793e+299);
    EXPECT_TRUE(rounded) << shown.toStdString();
}

// Cancel stops a sweep far too long to wait for: the runs done so far stay, to plot and save.
TEST_F(ExplorerSweep, CancelStopsItAndKeepsTheRunsDone) {
    setAxis(view->firstAxis(), "foxes", "1", "2000", SweepAxisFields::MostRuns);
    view->secondAxisBox()->setChecked(true);
    setAxis(view->secondAxis(), "rabbits", "1000", "900000", SweepAxisFields::MostRuns);
    QTest::mouseClick(view->runButton(), Qt::LeftButton);
    ASSERT_NE(view->sweep(), nullptr);
    ASSERT_TRUE(runUntil([&] { return view->progress()->value() > 0; }));
    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return sweepEnded(); }, 5000));
    const SweepJob& sweep = *view->sweep();
    EXPECT_TRUE(sweep.cancelled());
    const auto done = std::int64_t(sweep.done().size());
    EXPECT_GT(done, 0);
    EXPECT_LT(done, sweep.runCount());
    EXPECT_EQ(view->status()->text(),
              QStringLiteral("Cancelled after %1 of 250000 runs.").arg(done));
    EXPECT_FALSE(view->cancelButton()->isEnabled());
    EXPECT_TRUE(view->saveTableButton()->isEnabled());
    EXPECT_EQ(std::int64_t(view->plot()->shownPlot().figures.size()), done);
}

// Save Table writes, byte for byte, the table the command line writes for the same grid from
// the same model and start values (the program's defaults in both).
// The sweep is the lab's: closed, the Explorer takes nothing of it along, whether it ended
// or still computes; reopened, it shows the sweep as it was, or as far as it has come.
TEST_F(ExplorerSweep, StaysInTheLabWhenTheExplorerCloses) {
    const auto reopen = [&] {
        const QPointer<ExplorerWindow> closed = explorer;
        explorer->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
        explorer = showExplorer(*window, window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
        view = explorer->sweepView();
    };
    chooseTwentyRuns();
    QComboBox* figure = view->figureChoice();
    figure->setFocus();
    QTest::keyClick(figure, Qt::Key_Home);
    const int chosen = figure->currentIndex();
    ASSERT_NE(chosen, figure->findData(int(SweepFigure::Drift)));
    runSweep();
    const SweepJob* swept = view->sweep();
    const QString status = view->status()->text();
    const QImage plot = view->plot()->picture()->picture();
    reopen();
    ASSERT_EQ(view->sweep(), swept);
    EXPECT_EQ(view->status()->text(), status);
    EXPECT_EQ(view->runsTable()->model()->rowCount(), 20);
    EXPECT_TRUE(view->saveTableButton()->isEnabled());
    EXPECT_TRUE(view->secondAxisBox()->isChecked());
    EXPECT_EQ(view->secondAxis()->countField()->value(), 4);
    EXPECT_EQ(view->firstAxis()->countField()->value(), 5);
    EXPECT_EQ(view->figureChoice()->currentIndex(), chosen);
    explorer->views()->setCurrentWidget(view);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->plot()->picture()->picture() == plot; }));

    setAxis(view->firstAxis(), "foxes", "1", "2000", 400);
    view->secondAxisBox()->setChecked(false);
    QTest::mouseClick(view->runButton(), Qt::LeftButton);
    ASSERT_FALSE(view->sweep()->ended());
    reopen();
    ASSERT_NE(view->sweep(), nullptr);
    EXPECT_EQ(view->sweep()->runCount(), 400);
    EXPECT_FALSE(view->secondAxisBox()->isChecked());
    ASSERT_TRUE(runUntil([&] { return sweepEnded(); }, 60000));
    EXPECT_EQ(view->status()->text(), "400 runs done.");
    EXPECT_EQ(view->progress()->value(), 400);
}

TEST_F(ExplorerSweep, SaveTableWritesTheCommandLinesTable) {
    chooseTwentyRuns();
    runSweep();
    TempFolder folder;
    const QString saved = folder.path("explorer.csv");
    acceptNextSaveDialog(saved);
    QTest::mouseClick(view->saveTableButton(), Qt::LeftButton);
    const ProgramResult program =
        veltrane({"--sweep", "foxes=100:300:5", "--sweep", "rabbits=60000:120000:4",
                  "--sweep-table", "program.csv"},
                 folder.path());
    ASSERT_EQ(program.status, 0) << program.errors.toStdString();
    const QByteArray table = TempFolder::read(folder.path("program.csv"));
    EXPECT_EQ(table.count('\n'), 21);
    EXPECT_EQ(TempFolder::read(saved), table);
}

// A click on a run's point makes its value of the swept coefficient the model's, keeps its
// run, and the model panel and the present model's mark follow.
TEST_F(ExplorerSweep, ClickOnAPointMakesItsRunTheModelAndKeepsIt) {
    setAxis(view->firstAxis(), "a", "5e-5", "1e-4", 5);
    runSweep();
    const ModelParameters before = window->model();
    const PhasePoint start = window->runControl().startValues();
    const std::size_t kept = window->archive().runs().size();
    QTest::mouseClick(view->plot()->picture(), Qt::LeftButton, {}, placeOf(3, 5));

    const double a = window->model().coefficients.values[0];
    EXPECT_NEAR(a, 8.75e-5, 1e-18);
    ModelParameters expected = before;
    expected.coefficients.values[0] = a;
    EXPECT_EQ(window->model(), expected);
    EXPECT_EQ(window->model(), view->sweep()->plan().pointAt(3).model);
    EXPECT_EQ(window->runControl().startValues(), start);
    ASSERT_EQ(window->archive().runs().size(), kept + 1);
    const KeptRun& run = window->archive().runs().back();
    EXPECT_EQ(run.parameters, expected);
    EXPECT_EQ(run.start(), start);
    EXPECT_EQ(run.records.size(), std::size_t(MaxStepCount + 1));
    QApplication::processEvents();
    EXPECT_EQ(explorer->modelPanel()->coefficientField(0)->text(),
              QString::fromStdString(platform::shortestText(a)));
    EXPECT_EQ(view->plot()->shownPlot().present, std::vector<double>{a});
    // Outside the plot area a click chooses nothing.
    QTest::mouseClick(view->plot()->picture(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(window->archive().runs().size(), kept + 1);
}

// On a map the cell clicked is the run: here its start values become the window's. After
// the window's run has filled its log, the buttons are left as Return leaves them.
TEST_F(ExplorerSweep, ClickOnACellMakesItsStartValuesTheWindows) {
    chooseTwentyRuns();
    runSweep();
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().full(); }, 60000));
    ASSERT_FALSE(startButton()->isEnabled());
    const ModelParameters model = window->model();
    QTest::mouseClick(view->plot()->picture(), Qt::LeftButton, {}, placeOf(1, 5, 3, 4));
    EXPECT_EQ(window->runControl().startValues(), (PhasePoint{120000, 150}));
    EXPECT_EQ(window->model(), model);
    EXPECT_EQ(window->archive().runs().back().start(), (PhasePoint{120000, 150}));
    EXPECT_EQ(rabbitsField()->text().trimmed(), "120000");
    EXPECT_EQ(window->runControl().state(), RunState::Ready);
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_FALSE(pauseButton()->isEnabled());
}

// Without a mouse: the table of runs takes the arrow keys, and Enter on a row does what a
// click on its cell does; Use This Run does the same for the chosen row.
TEST_F(ExplorerSweep, KeyboardChoosesARunFromTheTable) {
    chooseTwentyRuns();
    runSweep();
    QTableView* table = view->runsTable();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(table, Qt::Key_Down);
    ASSERT_EQ(table->currentIndex().row(), 6);
    const std::size_t kept = window->archive().runs().size();
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(window->runControl().startValues(), (PhasePoint{100000, 150}));
    EXPECT_EQ(window->archive().runs().size(), kept + 1);

    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_TRUE(view->useRunButton()->isEnabled());
    QTest::mouseClick(view->useRunButton(), Qt::LeftButton);
    EXPECT_EQ(window->runControl().startValues(), (PhasePoint{120000, 150}));
    EXPECT_EQ(window->archive().runs().size(), kept + 2);
}

// Save takes every format of the graph's table; each file is byte for byte the file saved
// from the same plot drawn without a window.
TEST_F(ExplorerSweep, SavesEveryGraphFormatAsDrawnWithoutAWindow) {
    const platform::ErrorReportHook previousReport = platform::setErrorReportHook(
        [](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    chooseTwentyRuns();
    runSweep();
    TempFolder folder;
    const SweepPlotView* plot = view->plot();
    for (const GraphFormat& format : graphFormats()) {
        const QString extension = QString::fromLatin1(format.extension).toLower();
        const QString windowFile = folder.path("window" + extension);
        acceptNextSaveDialog(windowFile);
        QTest::mouseClick(plot->saveButton(), Qt::LeftButton);
        const QString headlessFile = folder.path("headless" + extension);
        SaveGraph(headlessFile, QLatin1String(format.extension),
                  sweepPlotPicture(plot->shownPlot(), plot->picture()->size()));
        const QByteArray saved = TempFolder::read(windowFile);
        EXPECT_FALSE(saved.isEmpty()) << format.extension;
        EXPECT_TRUE(withoutCreationDate(saved) ==
                    withoutCreationDate(TempFolder::read(headlessFile)))
            << format.extension;
    }
    platform::setErrorReportHook(previousReport);
}

struct Refusal {
    const char* name;
    const char* quantity;
    const char* from;
    bool logarithmic;
    const char* secondQuantity; // null for a single parameter
    const char* message;
};

class RefusedSweep : public ExplorerSweep, public ::testing::WithParamInterface<Refusal> {};

// Values the sweep cannot take are refused with a message, and no sweep starts.
TEST_P(RefusedSweep, StartsNoSweep) {
    const Refusal& r = GetParam();
    setAxis(view->firstAxis(), r.quantity, r.from, "1", 3, r.logarithmic);
    if (r.secondQuantity) {
        view->secondAxisBox()->setChecked(true);
        setAxis(view->secondAxis(), r.secondQuantity, "1", "2", 2);
    }
    QTest::mouseClick(view->runButton(), Qt::LeftButton);
    EXPECT_EQ(view->sweep(), nullptr);
    EXPECT_EQ(view->status()->text(), QLatin1String(r.message));
    EXPECT_TRUE(view->runButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSweep,
    ::testing::Values(Refusal{"NegativeCoefficient", "b", "-1e-5", false, nullptr,
                              "A finite number, 0 or more, is needed."},
                      Refusal{"StepOfZero", "step", "0", false, nullptr,
                              "A step from 0.001 to 50 time units is needed."},
                      Refusal{"NotANumber", "foxes", "many", false, nullptr,
                              "A number from 0 to 1e300 is needed."},
                      Refusal{"LogFromZero", "foxes", "0", true, nullptr,
                              "Logarithmic spacing needs values above 0."},
                      Refusal{"SameQuantityTwice", "c", "0", false, "c",
                              "The second parameter must differ from the first."}),
    [](const auto& info) { return std::string(info.param.name); });

// Every control of the tab the keyboard reaches has a name a screen reader reads.
TEST_F(ExplorerSweep, EveryControlIsNamed) {
    view->secondAxisBox()->setChecked(true);
    int reached = 0;
    for (QWidget* control : view->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(explorer))
            continue;
        ++reached;
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
    EXPECT_GE(reached, 17);
    EXPECT_EQ(view->plot()->picture()->accessibleName(), "Sweep plot");
    EXPECT_EQ(view->runsTable()->accessibleName(), "Sweep runs");
}

} // namespace
