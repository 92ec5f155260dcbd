// The Explorer with data: a series opened is drawn over the runs in both pictures, a file
// that cannot be read is refused at its fault, and the model is fitted to the series on a
// thread of its own while the windows go on, cancelled, or closed under it.
#include "analysis/BuiltInSeries.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/PhasePlaneView.h"
#include "explorer/PictureView.h"
#include "explorer/TimePlotView.h"
#include "explorer/panels/DataPanel.h"
#include "explorer/panels/FitPanel.h"
#include "explorer/panels/ModelPanel.h"
#include "export/FitReport.h"
#include "export/FitVerdictText.h"
#include "export/ObservedSeries.h"
#include "export/PhasePlanePicture.h"
#include "export/ReadableNumber.h"
#include "export/TimePlotPicture.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "simulation/Models.h"
#include "support/PixelDifference.h"
#include "support/RecordingCanvas.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTreeWidget>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ExplorerData : public WindowFixture {
protected:
    ExplorerWindow* explorer = nullptr;
    QStringList reports;
    platform::ErrorReportHook previousReport;

    void SetUp() override {
        WindowFixture::SetUp();
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
        explorer = showExplorer(*window, window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    }
    void TearDown() override { platform::setErrorReportHook(previousReport); }

    DataPanel* dataPanel() const { return explorer->dataPanel(); }
    FitPanel* fitPanel() const { return explorer->fitPanel(); }
    const DataSeries& lynxHare() const {
        static const DataSeries series = builtInSeriesKeyed("lynx-hare")->series();
        return series;
    }

    // Opens Data's menu with a click and picks its entry with the keyboard, as a user does;
    // `then` runs once the entry is chosen, before what it opens takes over.
    void chooseFromOpenMenu(int entry, const std::function<void()>& then = {}) {
        QTimer::singleShot(0, [entry, then] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no menu";
            for (int i = 0; i <= entry; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            if (then)
                QTimer::singleShot(0, then);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(dataPanel()->openButton(), Qt::LeftButton);
    }
    // Chooses "From a file…" and types the path into its dialog.
    void openFile(const QString& path) {
        chooseFromOpenMenu(int(builtInSeries().size()), [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no open dialog";
            EXPECT_EQ(dialog->windowTitle(), "Open Data");
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
    // Holds the series as the program's data, through a handler as every change is made.
    void hold(const std::string& source) {
        platform::runHandler([&] { ASSERT_FALSE(window->lab().data().load(source)); });
    }
    // A series long enough that its fit takes many frames: 32001 years of the model through
    // lynx and hare's values, the prey's counts off by up to 5 %.
    std::string longSeries(const TempFolder& folder) {
        ModelParameters parameters = defaultParameters();
        parameters.coefficients = {Model::LotkaVolterra, {0.55, 0.028, 0.024, 0.8}};
        parameters.method = Method::Rk45;
        parameters.step = 0.02;
        Population model;
        model.start(parameters, {30, 4});
        advance(model, MaxStepCount);
        std::string text = "time,prey,predator\n";
        for (const PopulationRecord& r : model.records())
            text += platform::shortestText(r.time) + "," +
                    platform::shortestText(r.rabbits * (1 + 0.05 * std::sin(r.time * 7.3))) + "," +
                    platform::shortestText(r.foxes) + "\n";
        const QString path = folder.path("long.csv");
        TempFolder::write(path, QByteArray::fromStdString(text));
        return path.toStdString();
    }
    bool waitForTheFit() {
        return runUntil([&] { return !fitPanel()->fitting(); }, 60000);
    }
    QImage phasePlaneWith(const std::shared_ptr<const ObservedData>& data) const {
        return phasePlanePicture(window->population(), explorer->phasePlane()->picture()->size(),
                                 comparedRuns(window->lab().archive().runs()), data)
            .screenPicture;
    }
    QImage timePlotWith(const std::shared_ptr<const ObservedData>& data) const {
        return timePlotPicture(window->population(), explorer->timePlot()->picture()->size(), {},
                               data)
            .screenPicture;
    }
    // The pictures catch up and show exactly what is drawn without a window.
    void expectPicturesWith(const std::shared_ptr<const ObservedData>& data, const char* moment) {
        const auto shown = [&] {
            return explorer->phasePlane()->picture()->picture() == phasePlaneWith(data) &&
                   explorer->timePlot()->picture()->picture() == timePlotWith(data);
        };
        if (QTest::qWaitFor(shown, PictureCatchUpMs))
            return;
        EXPECT_EQ(sample::pixelDifference(explorer->phasePlane()->picture()->picture(),
                                          phasePlaneWith(data)),
                  "")
            << moment;
        EXPECT_EQ(
            sample::pixelDifference(explorer->timePlot()->picture()->picture(), timePlotWith(data)),
            "")
            << moment;
    }
    // The time plot after Use These reads the data's years from 1900 and the fitted run's
    // over them, its last label the first tick at or after the later of the data's 20 years
    // and the run's end, and names hares and lynx in thousands of pelts.
    void expectTimePlotOfTheFit(double runEnd) {
        std::vector<int> years;
        std::vector<std::string> texts;
        const auto drawn = [&] {
            RecordingCanvas canvas;
            explorer->timePlot()->graphPicture().draw(canvas, 1);
            years.clear();
            texts.clear();
            for (const std::string& call : canvas.calls)
                if (call.starts_with("TextOut "))
                    texts.push_back(call.substr(call.find(' ', 8) + 1));
            for (const std::string& text : texts)
                if (text.size() == 4 && std::all_of(text.begin(), text.end(), ::isdigit))
                    years.push_back(std::stoi(text));
            return std::find(texts.begin(), texts.end(), "#1 hares") != texts.end();
        };
        ASSERT_TRUE(QTest::qWaitFor(drawn, PictureCatchUpMs));
        ASSERT_GE(years.size(), 3u);
        const double end = 1900 + std::max(20.0, runEnd);
        const int step = years[1] - years[0];
        EXPECT_EQ(years.front(), 1900);
        EXPECT_GE(years.back(), end);
        EXPECT_LT(years.back() - step, end);
        for (std::size_t i = 1; i < years.size(); ++i)
            EXPECT_EQ(years[i] - years[i - 1], step);
        for (const char* text : {"Hares (thousands of pelts)", "Lynx (thousands of pelts)",
                                 "Time (years)", "Run: hares", "lynx", "#1 lynx"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    // What must stay as it was when a fit changes nothing.
    struct Unchanged {
        ModelParameters model;
        PhasePoint start;
        std::uint64_t keptChanges;
    };
    Unchanged now() const {
        return {window->lab().model(), window->lab().startValues(),
                window->lab().archive().changes()};
    }
    void expectUnchanged(const Unchanged& before) {
        EXPECT_EQ(window->lab().model(), before.model);
        EXPECT_EQ(window->lab().startValues(), before.start);
        EXPECT_EQ(window->lab().archive().changes(), before.keptChanges);
        EXPECT_FALSE(window->lab().lastFit());
        // Nothing fitted shown: only the model's parameters, to hold, with no value.
        QTreeWidget* result = fitPanel()->result();
        ASSERT_EQ(result->topLevelItemCount(), 4);
        for (int i = 0; i < result->topLevelItemCount(); ++i)
            EXPECT_EQ(result->topLevelItem(i)->toolTip(1).toStdString(),
                      fittedValueText(FittedValue{}));
        EXPECT_FALSE(fitPanel()->useButton()->isEnabled());
        EXPECT_TRUE(fitPanel()->fitButton()->isEnabled());
    }
};

// The fit offers every parameter of the model in use, each in the model's order.
TEST_F(ExplorerData, TheFitOffersTheParametersOfTheModelInUse) {
    chooseFromOpenMenu(0);
    ASSERT_TRUE(window->lab().data().series());
    for (const Model model :
         {Model::RosenzweigMacArthur, Model::LeslieGower, Model::LotkaVolterra}) {
        ModelParameters chosen = window->lab().model();
        chosen.coefficients = defaultCoefficients(model);
        window->lab().setModel(chosen);
        explorer->follow();
        EXPECT_TRUE(fitPanel()->fitButton()->isEnabled());
        const std::span<const ParameterEntry> parameters = entryOf(model).parameters;
        QTreeWidget* result = fitPanel()->result();
        ASSERT_EQ(result->topLevelItemCount(), int(parameters.size()));
        for (std::size_t i = 0; i < parameters.size(); ++i)
            EXPECT_EQ(result->topLevelItem(int(i))->text(0).toStdString(),
                      std::string(parameters[i].symbol));
    }
}

TEST_F(ExplorerData, OpeningTheBuiltInSeriesShowsItOverTheRunsInBothPictures) {
    EXPECT_TRUE(dataPanel()->summary()->text().startsWith("No data"));
    EXPECT_FALSE(dataPanel()->clearButton()->isEnabled());
    EXPECT_FALSE(fitPanel()->fitButton()->isEnabled());
    expectPicturesWith(nullptr, "before");
    const QImage before = explorer->timePlot()->picture()->picture();

    chooseFromOpenMenu(0);
    ASSERT_TRUE(window->lab().data().series());
    EXPECT_EQ(*window->lab().data().series(), lynxHare());
    EXPECT_EQ(dataPanel()->summary()->text(),
              QStringLiteral("Lynx and hare, 1900\u20131920: 21 points from 1900 to 1920 (years)"));
    EXPECT_TRUE(fitPanel()->fitButton()->isEnabled());
    expectPicturesWith(observedSeries(lynxHare()), "with the series");
    EXPECT_NE(explorer->timePlot()->picture()->picture(), before);

    QTest::mouseClick(dataPanel()->clearButton(), Qt::LeftButton);
    EXPECT_FALSE(window->lab().data().series());
    EXPECT_TRUE(dataPanel()->summary()->text().startsWith("No data"));
    expectPicturesWith(nullptr, "cleared");
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// The program's run counts its time in its own units, which the data's years cannot hold: it
// runs on beside the data with no curve in the time plot, which says so, while the phase
// plane draws it over the data's pairs.
TEST_F(ExplorerData, ARunInAnotherTimeUnitRunsOnBesideTheDataWithoutACurve) {
    chooseFromOpenMenu(0);
    ASSERT_EQ(window->lab().model().timeUnit, ProgramTimeUnit);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 2000; }));
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    expectPicturesWith(observedSeries(lynxHare()), "paused");
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// A refused file is reported as FILE:LINE:COLUMN: reason, and the series held stays, shown
// as it was.
TEST_F(ExplorerData, AFileThatCannotBeReadIsRefusedAtItsFaultAndTheSeriesStays) {
    chooseFromOpenMenu(0);
    ASSERT_TRUE(window->lab().data().series());
    const QString summary = dataPanel()->summary()->text();
    TempFolder folder;
    const QString bad = folder.path("bad.csv");
    TempFolder::write(bad, "year,hare,lynx\n1900,30,4\n1901,abc,5\n1902,1,2\n");
    openFile(bad);
    EXPECT_EQ(reports, QStringList(bad + ":3:6: \"abc\" is not a number."));
    EXPECT_EQ(*window->lab().data().series(), lynxHare());
    EXPECT_EQ(dataPanel()->summary()->text(), summary);
    expectPicturesWith(observedSeries(lynxHare()), "after the refusal");

    // A good file is held in its place, named by the file.
    const QString good = folder.path("good.csv");
    TempFolder::write(good, "time,rabbits,foxes\n0,40,9\n1,50,8\n2,45,10\n");
    reports.clear();
    openFile(good);
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    ASSERT_TRUE(window->lab().data().series());
    EXPECT_EQ(window->lab().data().series()->name, "good.csv");
    EXPECT_EQ(dataPanel()->summary()->text(), "good.csv: 3 points from 0 to 2 (time units)\n"
                                              "Commas between fields, no decimal marks.");
}

// A file from a German or Portuguese spreadsheet is read, and the summary says how; where a
// reading is open to doubt, it says which number and what it would otherwise mean.
TEST_F(ExplorerData, TheSummarySaysHowAFileWasRead) {
    TempFolder folder;
    const struct {
        const char* name;
        const char* text;
        const char* form;
    } cases[] = {
        {"german.csv", "time;rabbits;foxes\r\n0;30,5;4\r\n1;47,25;6,1\r\n2;70;9,75\r\n",
         "Semicolons between fields, decimal commas."},
        {"brazil.csv", "time,rabbits,foxes\n0,\"30,5\",4\n1,\"47,25\",\"6,1\"\n2,70,\"9,75\"\n",
         "Commas between fields, decimal commas."},
        {"grouped.tsv", "time\trabbits\tfoxes\n0\t30.500\t4\n1\t47.250\t6.100\n2\t70\t9.750\n",
         "Tabs between fields, decimal points. \"30.500\" is read as 30.5: should \".\" group "
         "thousands in this file, it means 30500."},
    };
    const std::vector<DataPoint> points{{0, 30.5, 4.0}, {1, 47.25, 6.1}, {2, 70.0, 9.75}};
    for (const auto& c : cases) {
        TempFolder::write(folder.path(c.name), c.text);
        openFile(folder.path(c.name));
        ASSERT_TRUE(reports.isEmpty()) << c.name << ": " << reports.join('\n').toStdString();
        ASSERT_TRUE(window->lab().data().series());
        EXPECT_EQ(window->lab().data().series()->points, points) << c.name;
        EXPECT_EQ(dataPanel()->summary()->text().toStdString(),
                  std::string(c.name) + ": 3 points from 0 to 2 (time units)\n" + c.form);
    }
}

// Open Data never waits on a FIFO, quotes a huge field by its beginning on one line, and
// shows a long name's beginning without the Explorer growing to its width.
TEST_F(ExplorerData, HostileFilesLeaveTheWindowAsItWas) {
    TempFolder folder;
    const QString good = folder.path("good.csv");
    TempFolder::write(good, "time,rabbits,foxes\n0,40,9\n1,50,8\n2,45,10\n");
    openFile(good);
    QTest::qWait(50);
    const int width = explorer->width();

    const QString fifo = folder.path("fifo.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Should the window wait for a writer, one comes after a while, and the test fails
    // instead of hanging.
    std::jthread writer([fifo](std::stop_token stop) {
        for (int tenths = 0; tenths < 300 && !stop.stop_requested(); ++tenths)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!stop.stop_requested())
            close(open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
    });
    openFile(fifo);
    writer.request_stop();
    EXPECT_EQ(reports.join('\n').toStdString(),
              (fifo + ": Is a pipe, a socket or a device, not a file.").toStdString());

    const QString huge = folder.path("huge.csv");
    TempFolder::write(huge, "time,rabbits,foxes\n0,40,9\n1," + QByteArray(1'000'000, '7') +
                                "x,8\n2,45,10\n");
    reports.clear();
    openFile(huge);
    EXPECT_EQ(reports.join('\n').toStdString(),
              (huge + ":3:3: \"" + QString(40, QLatin1Char('7')) + "\u2026\" is not a number.")
                  .toStdString());

    const QString name = "%1%2 " + QString(240, QLatin1Char('n')) + ".csv";
    TempFolder::write(folder.path(name), "time,rabbits,foxes\n0,40,9\n1,50,8\n2,45,10\n");
    reports.clear();
    openFile(folder.path(name));
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    EXPECT_EQ(dataPanel()->summary()->text().toStdString(),
              (name.left(40) + "\u2026: 3 points from 0 to 2 (time units)\n"
                               "Commas between fields, no decimal marks.")
                  .toStdString());
    QTest::qWait(50);
    EXPECT_EQ(explorer->width(), width);
    EXPECT_LE(explorer->minimumSizeHint().width(), width);
}

// The fit runs on a thread of its own: Fit returns at once, the fit's end arriving through
// the event loop. Its values are those of the same fit made here, as the command line prints
// them; Use These makes them the model and the start values, the step and method kept, and
// keeps a run of them.
TEST_F(ExplorerData, AFitOfTheBuiltInSeriesShowsTheFitAndUseTheseAppliesIt) {
    ModelParameters chosen = defaultParameters();
    chosen.method = Method::Rk4;
    chosen.step = 0.05;
    window->lab().setModel(chosen);
    chooseFromOpenMenu(0);
    const struct {
        bool plainSquares;
        bool fixedStart;
    } options[] = {{true, true}, {false, false}};
    FitResult expected;
    for (const auto& o : options) {
        SCOPED_TRACE(::testing::Message()
                     << "plain squares " << o.plainSquares << ", fixed start " << o.fixedStart);
        fitPanel()->plainSquaresChoice()->setChecked(o.plainSquares);
        fitPanel()->fixedStartChoice()->setChecked(o.fixedStart);
        QTest::mouseClick(fitPanel()->fitButton(), Qt::LeftButton);
        EXPECT_TRUE(fitPanel()->fitting());
        EXPECT_FALSE(fitPanel()->fitButton()->isEnabled());
        EXPECT_TRUE(fitPanel()->cancelButton()->isEnabled());
        EXPECT_TRUE(fitPanel()->progressBar()->isVisible());
        EXPECT_FALSE(dataPanel()->openButton()->isEnabled());
        ASSERT_TRUE(waitForTheFit());

        FitOptions direct;
        direct.scale = o.plainSquares ? FitScale::Plain : FitScale::Logarithms;
        direct.fixedStart = o.fixedStart;
        expected = fitModel(lynxHare(), direct);
        ASSERT_TRUE(expected.converged);
        EXPECT_EQ(fitPanel()->status()->text(),
                  QStringLiteral("Converged after %1 iterations.").arg(expected.iterations));
        // Each value to the digits a class reads, exactly in its hint and in a copy.
        const std::pair<std::string, std::string> values[] = {
            {readableFitted(expected.coefficient(Coefficient::RabbitGrowth)),
             fittedValueText(expected.coefficient(Coefficient::RabbitGrowth))},
            {readableFitted(expected.coefficient(Coefficient::Predation)),
             fittedValueText(expected.coefficient(Coefficient::Predation))},
            {readableFitted(expected.coefficient(Coefficient::FoxGain)),
             fittedValueText(expected.coefficient(Coefficient::FoxGain))},
            {readableFitted(expected.coefficient(Coefficient::FoxDeath)),
             fittedValueText(expected.coefficient(Coefficient::FoxDeath))},
            {readableFitted(expected.startRabbits), fittedValueText(expected.startRabbits)},
            {readableFitted(expected.startFoxes), fittedValueText(expected.startFoxes)},
            {readableNumber(expected.sumOfSquares), fitNumberText(expected.sumOfSquares)},
            {readableShare(expected.rSquaredRabbits), fitNumberText(expected.rSquaredRabbits)},
            {readableShare(expected.rSquaredFoxes), fitNumberText(expected.rSquaredFoxes)},
            {platform::intToText(expected.iterations), platform::intToText(expected.iterations)},
            {fitVerdictText(expected.verdict).toStdString(), expected.verdict}};
        QTreeWidget* result = fitPanel()->result();
        ASSERT_EQ(result->topLevelItemCount(), int(std::size(values)));
        for (int i = 0; i < result->topLevelItemCount(); ++i) {
            SCOPED_TRACE(result->topLevelItem(i)->text(0).toStdString());
            EXPECT_EQ(result->topLevelItem(i)->text(1).toStdString(), values[i].first);
            EXPECT_EQ(result->topLevelItem(i)->toolTip(1).toStdString(), values[i].second);
        }
        // The whole table copied, tab-separated; the values exact.
        result->setFocus();
        result->clearSelection();
        QTest::keySequence(result, QKeySequence::Copy);
        QString copied;
        for (int i = 0; i < result->topLevelItemCount(); ++i)
            copied += result->topLevelItem(i)->text(0) + '\t' +
                      QString::fromStdString(values[i].second) + '\n';
        EXPECT_EQ(QApplication::clipboard()->text(), copied);
        EXPECT_EQ(result->topLevelItem(0)->text(0), "a");
        EXPECT_EQ(result->topLevelItem(4)->text(0), "start rabbits");
        EXPECT_TRUE(fitPanel()->useButton()->isEnabled());
        EXPECT_TRUE(dataPanel()->openButton()->isEnabled());
        EXPECT_FALSE(fitPanel()->progressBar()->isVisible());
    }

    // The logarithms' fit of lynx and hare as a class reads it, and its verdict in plain
    // words; two rows chosen are copied alone.
    QTreeWidget* result = fitPanel()->result();
    EXPECT_EQ(result->topLevelItem(0)->text(1), "0.5402 \u00b1 0.0595");
    EXPECT_EQ(result->topLevelItem(10)->text(1),
              "Settled: a further step lowers the sum of squares by next to nothing.");
    result->clearSelection();
    result->topLevelItem(5)->setSelected(true);
    result->topLevelItem(1)->setSelected(true);
    QTest::keySequence(result, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "b\t" + fittedValueText(expected.coefficient(Coefficient::Predation)) +
                  "\nstart foxes\t" + fittedValueText(expected.startFoxes) + "\n");

    const std::size_t kept = window->lab().archive().runs().size();
    QTest::mouseClick(fitPanel()->useButton(), Qt::LeftButton);
    ModelParameters fitted = chosen;
    fitted.coefficients = {Model::LotkaVolterra,
                           {expected.coefficient(Coefficient::RabbitGrowth).value,
                            expected.coefficient(Coefficient::Predation).value,
                            expected.coefficient(Coefficient::FoxGain).value,
                            expected.coefficient(Coefficient::FoxDeath).value}};
    // Its rates are per year, the data's unit, whatever method and step were chosen.
    fitted.timeUnit = "years";
    EXPECT_EQ(window->lab().model(), fitted);
    const PhasePoint start{expected.startRabbits.value, expected.startFoxes.value};
    EXPECT_EQ(window->lab().startValues(), start);
    EXPECT_EQ(window->population().first().rabbits, start.rabbits);
    EXPECT_EQ(rabbitsField()->text().trimmed().toLongLong(), std::llrint(start.rabbits));
    ASSERT_EQ(window->lab().archive().runs().size(), kept + 1);
    const KeptRun& run = window->lab().archive().runs().back();
    EXPECT_EQ(run.parameters, fitted);
    EXPECT_EQ(run.start(), start);
    EXPECT_EQ(run.records.size(), std::size_t(MaxStepCount + 1));
    EXPECT_EQ(fitPanel()->status()->text(), "The method and step chosen stay. A full run of "
                                            "32000 steps covers 1600 years, the data's 20 and "
                                            "more.");
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// From the program's own model, Use These makes the run follow the data: the adaptive method
// in steps of a thousandth of a year, shown in the model panel's fields, a full run reaching
// past the data's 20 years in range. The method and step it set are nobody's choice: a fit of
// other data, 100 time units long, sets them anew.
TEST_F(ExplorerData, UseTheseMakesTheRunFollowTheDataUnlessItsMethodAndStepWereChosen) {
    ModelPanel* model = explorer->modelPanel();
    chooseFromOpenMenu(0);
    QTest::mouseClick(fitPanel()->fitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForTheFit());
    QTest::mouseClick(fitPanel()->useButton(), Qt::LeftButton);
    EXPECT_EQ(window->lab().model().method, Method::Rk45);
    EXPECT_EQ(window->lab().model().step, 0.001);
    EXPECT_EQ(window->lab().model().timeUnit, "years");
    QApplication::processEvents();
    EXPECT_EQ(model->stepField()->text(), "0.001");
    EXPECT_EQ(Method(model->methodChoice()->currentData().toInt()), Method::Rk45);
    EXPECT_EQ(fitPanel()->status()->text(),
              "Use These set the adaptive method and steps of 0.001 years, as the data call for. "
              "A full run of 32000 steps covers 32 years, the data's 20 and more.");
    const KeptRun& kept = window->lab().archive().runs().back();
    EXPECT_FALSE(kept.leftRangeAt);
    EXPECT_GE(kept.records.back().time, 20);
    expectTimePlotOfTheFit(kept.records.back().time);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().full(); }, 60000));
    EXPECT_FALSE(window->population().leftRangeAt());

    // 11 counts of the fitted model every 10 time units.
    ModelParameters hundredths = window->lab().model();
    hundredths.step = 0.01;
    Population fitted;
    fitted.start(hundredths, window->lab().startValues());
    advance(fitted, 10000);
    std::string text = "time,prey,predator\n";
    for (int i = 0; i <= 10000; i += 1000) {
        const PopulationRecord& r = fitted.records()[std::size_t(i)];
        text += platform::shortestText(r.time) + "," + platform::shortestText(r.rabbits) + "," +
                platform::shortestText(r.foxes) + "\n";
    }
    TempFolder folder;
    const QString path = folder.path("hundred.csv");
    TempFolder::write(path, QByteArray::fromStdString(text));
    hold(path.toStdString());
    QTest::mouseClick(fitPanel()->fitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForTheFit());
    QTest::mouseClick(fitPanel()->useButton(), Qt::LeftButton);
    // 100 / 32000 = 0.003125, rounded up.
    EXPECT_EQ(window->lab().model().method, Method::Rk45);
    EXPECT_EQ(window->lab().model().step, 0.005);
    EXPECT_EQ(window->lab().model().timeUnit, "time units");
    EXPECT_EQ(fitPanel()->status()->text(),
              "Use These set the adaptive method and steps of 0.005 time units, as the data call "
              "for. A full run of 32000 steps covers 160 time units, the data's 100 and more.");
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// While a long fit runs the event loop keeps turning: a timer keeps firing and the fit's
// iterations are shown as they come.
TEST_F(ExplorerData, ALongFitLeavesTheEventLoopTurningAndShowsItsIterations) {
    TempFolder folder;
    hold(longSeries(folder));
    int ticks = 0;
    QStringList shown;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        ++ticks;
        if (fitPanel()->fitting() && !shown.contains(fitPanel()->status()->text()))
            shown << fitPanel()->status()->text();
    });
    const auto iterationsShown = [&] {
        return shown
            .filter(
                QRegularExpression("^Fitting\u2026 iteration [0-9]+, sum of squares [0-9.e+-]+$"))
            .size();
    };
    clock.start(1);
    QTest::mouseClick(fitPanel()->fitButton(), Qt::LeftButton);
    ASSERT_TRUE(fitPanel()->fitting());
    // Watched until the loop has turned and shown iterations, however slow the build: the
    // whole fit takes a minute under the sanitizers.
    ASSERT_TRUE(runUntil(
        [&] { return !fitPanel()->fitting() || (ticks >= 20 && iterationsShown() >= 2); }, 120000));
    EXPECT_TRUE(fitPanel()->fitting()) << shown.join('\n').toStdString();
    EXPECT_GE(ticks, 20);
    EXPECT_GE(iterationsShown(), 2) << shown.join('\n').toStdString();
    QTest::mouseClick(fitPanel()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForTheFit());
    clock.stop();
}

// Cancel stops the fit under way: it says so and changes nothing.
// A parameter's "held" box holds it at the model's value, before the first fit and after:
// the fit keeps it exactly, fits the others, and Use These keeps it too.
TEST_F(ExplorerData, AHeldParameterKeepsTheModelsValue) {
    ModelParameters chosen = defaultParameters();
    chosen.coefficients.values[1] = 0.03;
    window->lab().setModel(chosen);
    chooseFromOpenMenu(0);
    QTreeWidget* result = fitPanel()->result();
    ASSERT_EQ(result->topLevelItemCount(), 4);
    EXPECT_EQ(result->topLevelItem(1)->text(0), "b");
    result->topLevelItem(1)->setCheckState(0, Qt::Checked);
    QTest::mouseClick(fitPanel()->fitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForTheFit());
    ASSERT_TRUE(window->lab().lastFit());
    EXPECT_EQ(window->lab().lastFit()->coefficient(Coefficient::Predation).value, 0.03);
    EXPECT_EQ(window->lab().lastFit()->coefficient(Coefficient::Predation).standardError, 0);
    // The others fitted as the same fit made here fits them.
    FitOptions direct;
    direct.model = chosen.coefficients;
    direct.heldParameters[1] = true;
    const FitResult expected = fitModel(lynxHare(), direct);
    ASSERT_TRUE(expected.converged);
    EXPECT_EQ(window->lab().lastFit()->coefficient(Coefficient::RabbitGrowth).value,
              expected.coefficient(Coefficient::RabbitGrowth).value);
    EXPECT_NE(expected.coefficient(Coefficient::RabbitGrowth).value, chosen.coefficients.values[0]);
    // The box stays checked in the fit's rows, and unchecked frees the value again.
    EXPECT_EQ(result->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(result->topLevelItem(0)->checkState(0), Qt::Unchecked);
    QTest::mouseClick(fitPanel()->useButton(), Qt::LeftButton);
    EXPECT_EQ(window->lab().model().coefficients.values[1], 0.03);
    result->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QTest::mouseClick(fitPanel()->fitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForTheFit());
    EXPECT_NE(window->lab().lastFit()->coefficient(Coefficient::Predation).value, 0.03);
    EXPECT_GT(window->lab().lastFit()->coefficient(Coefficient::Predation).standardError, 0);
}

TEST_F(ExplorerData, CancelStopsTheFitAndChangesNothing) {
    TempFolder folder;
    hold(longSeries(folder));
    const Unchanged before = now();
    QTest::mouseClick(fitPanel()->fitButton(), Qt::LeftButton);
    QTest::mouseClick(fitPanel()->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(fitPanel()->status()->text(), QStringLiteral("Cancelling\u2026"));
    EXPECT_FALSE(fitPanel()->cancelButton()->isEnabled());
    EXPECT_FALSE(fitPanel()->fitButton()->isEnabled());
    ASSERT_TRUE(waitForTheFit());
    EXPECT_EQ(fitPanel()->status()->text(), "The fit was cancelled; nothing changed.");
    expectUnchanged(before);
}

// A fit that does not converge says so, with the reason, and changes nothing: data that do
// not vary give no first guess, and counts in no cycle of the model keep the solver going
// until it gives up at its iteration limit, at values that are numbers.
TEST_F(ExplorerData, AFitThatCannotConvergeSaysSoAndChangesNothing) {
    TempFolder folder;
    const struct {
        const char* name;
        const char* counts;
        const char* reason; // how the reason begins
    } cases[] = {
        {"steady.csv", "time,rabbits,foxes\n0,40,9\n1,40,9\n2,40,9\n3,40,9\n4,40,9\n",
         "The data are too few or vary too little to give a first guess."},
        {"no-cycle.csv", "time,rabbits,foxes\n0,5,5\n1,3,20\n2,8,2\n3,80,50\n4,20,8\n",
         "The solver reached its limit of iterations before the values settled."},
    };
    for (const auto& c : cases) {
        const QString data = folder.path(QLatin1String(c.name));
        TempFolder::write(data, c.counts);
        hold(data.toStdString());
        const Unchanged before = now();
        QTest::mouseClick(fitPanel()->fitButton(), Qt::LeftButton);
        ASSERT_TRUE(waitForTheFit()) << c.name;
        const QString status = fitPanel()->status()->text();
        EXPECT_TRUE(status.startsWith(QStringLiteral("The fit did not converge: ") +
                                      QLatin1String(c.reason)))
            << status.toStdString();
        EXPECT_TRUE(status.endsWith(". Nothing changed.")) << status.toStdString();
        expectUnchanged(before);
    }
}

// Closed while its fit runs, the Explorer goes without waiting for a report that will not
// come; a new one can fit again, and the program can end under a running fit.
TEST_F(ExplorerData, ClosingTheExplorerOrTheProgramWhileAFitRunsIsSafe) {
    TempFolder folder;
    hold(longSeries(folder));
    QTest::mouseClick(fitPanel()->fitButton(), Qt::LeftButton);
    ASSERT_TRUE(fitPanel()->fitting());
    const QPointer<ExplorerWindow> closed = explorer;
    explorer->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
    QTest::qWait(20);
    EXPECT_FALSE(window->lab().lastFit());

    explorer = showExplorer(*window, window.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    EXPECT_FALSE(fitPanel()->fitting());
    QTest::mouseClick(fitPanel()->fitButton(), Qt::LeftButton);
    ASSERT_TRUE(fitPanel()->fitting());
    window.reset();
    QTest::qWait(20);
}

} // namespace
