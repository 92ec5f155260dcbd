// The lab's files as a user makes and opens them: a session saved from one window and opened
// in another, sessions that must be refused, and the report the Explorer and the command line
// write of the same run.
#include "analysis/BuiltInSeries.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/panels/FitPanel.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/LabFilesPanel.h"
#include "explorer/panels/ReportPartsDialog.h"
#include "explorer/sweep/SweepView.h"
#include "export/SweepTable.h"
#include "lab/Session.h"
#include "lab/SweepJob.h"
#include "platform/ErrorReport.h"
#include "support/BuiltProgram.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTreeWidget>

#include <memory>

namespace {

class LabFiles : public WindowFixture {
protected:
    QStringList reports;
    platform::ErrorReportHook previousReport;
    TempFolder folder;

    void SetUp() override {
        WindowFixture::SetUp();
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
    }
    void TearDown() override { platform::setErrorReportHook(previousReport); }

    // Clicks the button and types the path into the file dialog it opens, as a user does.
    static void choose(QAbstractButton* button, const QString& path) {
        QTimer::singleShot(0, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no file dialog";
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
            // A name the dialog does not take leaves it open: the test fails, not hangs.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog did not take " << path.toStdString();
                dialog->reject();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Clicks the button and, in the file dialog it opens, notes the folder it opens in and
    // types the name there; an empty name cancels. The folder the dialog opened in.
    static QString chooseNamed(QAbstractButton* button, const QString& name) {
        QString opened;
        QTimer::singleShot(0, [&opened, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no file dialog";
            opened = dialog->directory().absolutePath();
            if (name.isEmpty())
                return dialog->reject();
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog did not take " << name.toStdString();
                dialog->reject();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        return opened;
    }

    // Runs the step on the modal widget of the type once it is the active one: a dialog that
    // opens after another closes comes a few turns of the event loop later.
    template <typename Widget>
    static void whenModal(std::function<void(Widget*)> step, int turns = 200) {
        QTimer::singleShot(0, [step = std::move(step), turns] {
            if (auto* widget = qobject_cast<Widget*>(QApplication::activeModalWidget()))
                return step(widget);
            if (turns > 0)
                return whenModal<Widget>(step, turns - 1);
            ADD_FAILURE() << "no " << Widget::staticMetaObject.className();
        });
    }

    // Clicks Save Report; in the chooser, notes which parts it offers and checks, sets them
    // as `parts` gives and saves; in the file dialog that follows, types the path.
    struct Offered {
        ReportParts checked;
        ReportParts enabled;
    };
    static Offered saveReport(LabFilesPanel* files, const QString& path,
                              std::optional<ReportParts> parts = std::nullopt) {
        Offered offered;
        whenModal<ReportPartsDialog>([&offered, parts, path](ReportPartsDialog* chooser) {
            for (const ReportPartName& entry : reportPartNames()) {
                QCheckBox* box = chooser->box(entry.part);
                offered.checked.*entry.part = box->isChecked();
                offered.enabled.*entry.part = box->isEnabled();
                if (parts && box->isEnabled() && box->isChecked() != (*parts).*entry.part)
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            }
            whenModal<QFileDialog>([path](QFileDialog* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                edit->setText(path);
                QTest::keyClick(edit, Qt::Key_Return);
                if (dialog->isVisible()) {
                    ADD_FAILURE() << "the dialog did not take " << path.toStdString();
                    dialog->reject();
                }
            });
            chooser->buttons()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(files->saveReportButton(), Qt::LeftButton);
        return offered;
    }

    // Every text of a list, row by row.
    static QStringList texts(const QTreeWidget* list) {
        QStringList all;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            for (int column = 0; column < list->columnCount(); ++column)
                all << list->topLevelItem(row)->text(column);
        return all;
    }

    // A lab worth saving: a changed model, start and run length, two runs of other models (one
    // hidden), the built-in series and a fit of it.
    void makeLab(ExplorerHost& host) {
        platform::runHandler([&] {
            host.setRunLength({RunLength::Unit::EndTime, 2002.5});
            ModelParameters model = defaultParameters();
            model.method = Method::Rk4;
            model.step = 1.5;
            host.setModel(model);
            host.setStartValues({60000, 150});
            host.runNow();
            model.method = Method::Heun;
            model.coefficients.values[3] = 0.0007;
            host.setModel(model);
            host.runNow();
            host.archive().setShown(1, false);
            ASSERT_FALSE(host.data().load("lynx-hare"));
            host.lastFit() = fitModel(*host.data().series());
        });
    }

    static QString pdfText(const QString& path) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {"-layout", path, "-"});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(LabFiles, ASessionSavedAndReopenedGivesTheSameLab) {
    makeLab(*window);
    ASSERT_TRUE(window->lastFit() && window->lastFit()->converged);
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    const QStringList runTexts = texts(explorer->keptRunsPanel()->list());
    const QStringList fitTexts = texts(explorer->fitPanel()->result());
    const QString path = folder.path("lab.veltrane");
    choose(explorer->labFilesPanel()->saveSessionButton(), path);
    explorer->close();

    auto other = std::make_unique<MainWindow>();
    other->show();
    ExplorerWindow* reopened = showExplorer(*other, other.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reopened));
    choose(reopened->labFilesPanel()->openSessionButton(), path);
    ASSERT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();

    EXPECT_EQ(other->model(), window->model());
    EXPECT_EQ(other->startValues(), window->startValues());
    EXPECT_EQ(other->foxesField()->text(), "150");
    EXPECT_EQ(other->runLength(), (RunLength{RunLength::Unit::EndTime, 2002.5}));
    EXPECT_EQ(other->population().plannedSteps(), 1335) << "2002.5 time units in steps of 1.5";
    ASSERT_EQ(other->archive().runs().size(), window->archive().runs().size());
    for (std::size_t i = 0; i < window->archive().runs().size(); ++i) {
        const KeptRun& was = window->archive().runs()[i];
        const KeptRun& is = other->archive().runs()[i];
        EXPECT_EQ(is.number, was.number);
        EXPECT_EQ(is.shown, was.shown);
        EXPECT_EQ(is.parameters, was.parameters);
        ASSERT_EQ(is.records.size(), was.records.size());
        EXPECT_EQ(is.end(), was.end());
        EXPECT_EQ(is.figures().run.drift.value, was.figures().run.drift.value);
        EXPECT_EQ(is.figures().truePeriod.value, was.figures().truePeriod.value);
        EXPECT_EQ(is.figures().halfStepChange.value, was.figures().halfStepChange.value);
    }
    EXPECT_EQ(other->data().series(), window->data().series());
    ASSERT_TRUE(other->lastFit());
    EXPECT_EQ(other->lastFit()->values().coefficients, window->lastFit()->values().coefficients);
    EXPECT_EQ(other->lastFit()->rSquaredFoxes, window->lastFit()->rSquaredFoxes);
    // The Explorer shows them as it showed them before.
    reopened->follow();
    EXPECT_EQ(texts(reopened->keptRunsPanel()->list()), runTexts);
    EXPECT_EQ(texts(reopened->fitPanel()->result()), fitTexts);
    // The next run kept takes the next number.
    platform::runHandler([&] { other->runNow(); });
    EXPECT_EQ(other->archive().runs().back().number, 3);
}

// Every open and save dialog, the window's and the Explorer's, opens in the folder of the
// file last chosen in any of them, so that a bare name goes there; for a folder gone since,
// the nearest one above it.
TEST_F(LabFiles, DialogsOpenInTheFolderLastUsed) {
    const TempFolder first;
    auto second = std::make_unique<TempFolder>();
    chooseNamed(saveNumbersButton(), first.path("table.txt"));
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    LabFilesPanel* files = explorer->labFilesPanel();
    EXPECT_EQ(chooseNamed(files->saveSessionButton(), "lab.veltrane"), first.path());
    ASSERT_TRUE(QFile::exists(first.path("lab.veltrane")));

    QFile::copy(first.path("lab.veltrane"), second->path("copy.veltrane"));
    chooseNamed(files->openSessionButton(), second->path("copy.veltrane"));
    ASSERT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    EXPECT_EQ(chooseNamed(saveGraphButton(), "graph.bmp"), second->path());
    EXPECT_TRUE(QFile::exists(second->path("graph.bmp")));

    const QString gone = second->path();
    second.reset();
    ASSERT_FALSE(QFileInfo::exists(gone));
    EXPECT_EQ(chooseNamed(files->saveSessionButton(), {}), QFileInfo(gone).absolutePath());
}

// A sweep is saved as what makes it and computed anew when the session opens: the same
// runs, shown by the same figure, in the Explorer's Sweep tab.
TEST_F(LabFiles, ASweepInASessionIsComputedAnewOnOpening) {
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    SweepPlan plan;
    plan.axes = {{SweepQuantity::Foxes, 100, 300, 3, false}, {SweepQuantity::Step, 1, 4, 2, true}};
    plan.base = {window->model(), window->startValues()};
    plan.steps = 2000;
    platform::runHandler([&] {
        window->sweep() = {std::make_shared<SweepJob>(plan), SweepFigure::MostFoxes};
        window->sweep().job->start(2);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->sweep().job->ended(); }, 60000));
    const QString path = folder.path("swept.veltrane");
    choose(explorer->labFilesPanel()->saveSessionButton(), path);

    auto other = std::make_unique<MainWindow>();
    other->show();
    ExplorerWindow* reopened = showExplorer(*other, other.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reopened));
    choose(reopened->labFilesPanel()->openSessionButton(), path);
    ASSERT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    const std::shared_ptr<SweepJob> swept = other->sweep().job;
    ASSERT_NE(swept, nullptr);
    EXPECT_EQ(other->sweep().figure, SweepFigure::MostFoxes);
    EXPECT_EQ(swept->plan().base, plan.base);
    EXPECT_EQ(swept->plan().steps, 2000);
    ASSERT_EQ(swept->runCount(), 6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return swept->ended(); }, 60000));
    for (std::int64_t i = 0; i < 6; ++i) {
        EXPECT_EQ(swept->plan().pointAt(i), plan.pointAt(i)) << i;
        EXPECT_EQ(figureOf(swept->done()[std::size_t(i)], SweepFigure::MostFoxes),
                  figureOf(runNumbers(plan.pointAt(i), 2000), SweepFigure::MostFoxes))
            << i;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return reopened->sweepView()->sweep() == swept.get(); }));
}

// A sweep cancelled before its last run reopens as it was left: the runs it had made, made
// anew, and no more; its report says so, from the Explorer and from the command line.
TEST_F(LabFiles, ASweepCutShortReopensAsItWasLeft) {
    SweepPlan plan;
    plan.axes = {{SweepQuantity::Foxes, 100, 300, 2000, false}};
    plan.base = {window->model(), window->startValues()};
    platform::runHandler([&] {
        window->sweep() = {std::make_shared<SweepJob>(plan), SweepFigure::Drift};
        window->sweep().job->start(2);
    });
    const std::shared_ptr<SweepJob> job = window->sweep().job;
    ASSERT_TRUE(QTest::qWaitFor([&] { return job->done().size() >= 3; }, 60000));
    job->cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return job->ended(); }, 60000));
    const std::size_t made = job->done().size();
    ASSERT_LT(made, 2000u);
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    const QString path = folder.path("cut.veltrane");
    choose(explorer->labFilesPanel()->saveSessionButton(), path);
    saveReport(explorer->labFilesPanel(), folder.path("window.pdf"),
               ReportParts{false, false, false, true});

    auto other = std::make_unique<MainWindow>();
    other->show();
    ExplorerWindow* reopened = showExplorer(*other, other.get());
    choose(reopened->labFilesPanel()->openSessionButton(), path);
    ASSERT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    const std::shared_ptr<SweepJob> again = other->sweep().job;
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return again->ended(); }, 60000));
    EXPECT_TRUE(again->cancelled());
    ASSERT_EQ(again->done().size(), made);
    for (std::size_t i = 0; i < made; ++i)
        EXPECT_EQ(again->done()[i].driftPercent, job->done()[i].driftPercent) << i;

    const ProgramResult result =
        veltrane({"--session", "cut.veltrane", "--report-parts", "sweep", "--report", "cmd.pdf"},
                 folder.path());
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    const QString cancelled = QStringLiteral("Cancelled after %1 of 2000 runs.").arg(made);
    const QString fromWindow = pdfText(folder.path("window.pdf"));
    EXPECT_TRUE(fromWindow.contains(cancelled)) << fromWindow.toStdString();
    const QRegularExpression dateLine(QStringLiteral("\n[^\n]*\\d?\\d:\\d\\d:\\d\\d[^\n]*\n"));
    EXPECT_EQ(QString(fromWindow).replace(dateLine, "\n"),
              pdfText(folder.path("cmd.pdf")).replace(dateLine, "\n"));
}

// A session opens as it was saved, whatever the window's run was doing: a paused run is
// kept no more than one at time 0, even with twelve runs in the session.
TEST_F(LabFiles, ASessionOpenedOverAPausedRunHoldsItsRunsAlone) {
    Session session;
    session.model.method = Method::Heun;
    session.start = {70000, 120};
    for (int i = 0; i < RunArchive::MaxKeptRuns; ++i) {
        ModelParameters model = defaultParameters();
        model.step = 1 + i;
        session.keptRuns.push_back({3 + 2 * i, i % 3 != 0, model, {80000, 100.0 + i}, 50 + i});
    }
    const QString path = folder.path("twelve.veltrane");
    TempFolder::write(path, sessionFile(session));
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    for (bool paused : {true, false}) {
        QTest::mouseClick(startButton(), Qt::LeftButton);
        ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 20; }));
        if (paused)
            QTest::mouseClick(pauseButton(), Qt::LeftButton);
        else
            ASSERT_TRUE(runUntil([&] { return window->population().full(); }, 60000));
        choose(explorer->labFilesPanel()->openSessionButton(), path);
        ASSERT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
        const std::deque<KeptRun>& runs = window->archive().runs();
        ASSERT_EQ(runs.size(), session.keptRuns.size()) << paused;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const SessionRun& saved = session.keptRuns[i];
            EXPECT_EQ(runs[i].number, saved.number) << i;
            EXPECT_EQ(runs[i].shown, saved.shown) << i;
            EXPECT_EQ(runs[i].parameters, saved.model) << i;
            EXPECT_EQ(runs[i].start(), saved.start) << i;
            EXPECT_EQ(runs[i].records.size(), std::size_t(saved.steps) + 1) << i;
        }
        EXPECT_EQ(window->model(), session.model);
        EXPECT_EQ(window->startValues(), session.start);
        EXPECT_EQ(window->population().stepCount(), 0);
        EXPECT_EQ(window->population().parameters(), session.model);
    }
}

TEST_F(LabFiles, ARefusedSessionSaysWhereAndWhyAndChangesNothing) {
    makeLab(*window);
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    const QString good = folder.path("good.veltrane");
    choose(explorer->labFilesPanel()->saveSessionButton(), good);
    const QByteArray saved = TempFolder::read(good);
    const auto changed = [&](const char* from, const char* to) {
        QByteArray bytes = saved;
        return bytes.replace(from, to);
    };
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason; // after the file's path
    } cases[] = {
        {"cut.veltrane", saved.left(40), ":3:25: Unterminated string."},
        {"newer.veltrane", changed("\"version\": 1", "\"version\": 7"),
         ": Was saved by a newer Veltrane (session format 7); this one reads format 1."},
        {"step.veltrane", changed("\"step\": 1.5", "\"step\": 80"),
         ": \"model.step\": must be a step from 0.001 to 50."},
        {"empty.veltrane", "", ":1:1: Illegal value."},
    };
    const std::uint64_t archiveChanges = window->archive().changes();
    const std::uint64_t dataChanges = window->data().changes();
    const ModelParameters model = window->model();
    const PhasePoint start = window->startValues();
    for (const auto& c : cases) {
        const QString path = folder.path(QLatin1String(c.name));
        TempFolder::write(path, c.bytes);
        reports.clear();
        choose(explorer->labFilesPanel()->openSessionButton(), path);
        ASSERT_EQ(reports.size(), 1) << c.name;
        EXPECT_EQ(reports[0].toStdString(), (path + QLatin1String(c.reason)).toStdString());
        EXPECT_EQ(window->archive().changes(), archiveChanges) << c.name;
        EXPECT_EQ(window->data().changes(), dataChanges) << c.name;
        EXPECT_EQ(window->model(), model) << c.name;
        EXPECT_EQ(window->startValues(), start) << c.name;
        EXPECT_TRUE(window->lastFit()) << c.name;
    }
}

// A report names the model and shows every kept run's figures as the Explorer's list shows
// them; the command line writes the same report of the same run.
TEST_F(LabFiles, TheReportOfADefaultRunIsTheSameFromTheExplorerAndTheCommandLine) {
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return !window->runControl().running(); }, 60000));
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    explorer->follow();
    const QStringList figures = texts(explorer->keptRunsPanel()->list());
    ASSERT_EQ(figures.size(), 5);
    saveReport(explorer->labFilesPanel(), folder.path("window.pdf"));
    ASSERT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    const ProgramResult result = veltrane({"--report", "command.pdf"}, folder.path());
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();

    const QString fromWindow = pdfText(folder.path("window.pdf"));
    for (const QString& expected : {QStringLiteral("a, rabbit growth: 6.667e-05 per time unit"),
                                    QStringLiteral("Method: explicit Euler, steps of 5 time units"),
                                    QStringLiteral("Start values: 90000 rabbits, 200 foxes")})
        EXPECT_TRUE(fromWindow.contains(expected)) << expected.toStdString();
    for (const QString& figure : figures)
        EXPECT_TRUE(fromWindow.contains(figure)) << figure.toStdString();
    // Apart from the moment each was made, the two say the same: the moment in the language's
    // own form, whose hour may have one digit.
    const QRegularExpression dateLine(QStringLiteral("\n[^\n]*\\d?\\d:\\d\\d:\\d\\d[^\n]*\n"));
    EXPECT_EQ(QString(fromWindow).replace(dateLine, "\n"),
              pdfText(folder.path("command.pdf")).replace(dateLine, "\n"));
}

// The report holds the parts chosen before it is saved; a part the lab has nothing for is
// offered greyed; the choice stays for the next report, while the Explorer comes and goes.
TEST_F(LabFiles, TheReportHoldsThePartsChosenAndTheChoiceStays) {
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    platform::runHandler([&] { window->runNow(); });
    const Offered first = saveReport(explorer->labFilesPanel(), folder.path("first.pdf"),
                                     ReportParts{false, true, true, true});
    ASSERT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    EXPECT_EQ(first.checked, (ReportParts{true, true, false, false}));
    EXPECT_EQ(first.enabled, (ReportParts{true, true, false, false}));
    const QString firstText = pdfText(folder.path("first.pdf"));
    EXPECT_FALSE(firstText.contains(QLatin1String("The main graph")));
    EXPECT_TRUE(firstText.contains(QLatin1String("The runs shown")));

    makeLab(*window);
    explorer->close();
    QTest::qWait(1);
    explorer = showExplorer(*window, window.get());
    const Offered second = saveReport(explorer->labFilesPanel(), folder.path("second.pdf"),
                                      ReportParts{true, false, true, false});
    EXPECT_EQ(second.checked, (ReportParts{false, true, true, false}));
    EXPECT_EQ(second.enabled, (ReportParts{true, true, true, false}));
    const QString secondText = pdfText(folder.path("second.pdf"));
    EXPECT_TRUE(secondText.contains(QLatin1String("The main graph")));
    EXPECT_FALSE(secondText.contains(QLatin1String("The runs shown")));
    EXPECT_TRUE(secondText.contains(QLatin1String("The fit to the data")));
    EXPECT_EQ(window->reportParts(), (ReportParts{true, false, true, true}));
}

// A sweep goes into the session and into the report; the command line makes the same report
// of the saved session, its sweep made anew, as the Explorer made of the lab.
TEST_F(LabFiles, ASessionsSweepIsInItsReportFromTheExplorerAndTheCommandLine) {
    makeLab(*window);
    SweepPlan plan;
    plan.axes = {{SweepQuantity::Step, 1, 20, 4, true}};
    plan.base = {window->model(), window->startValues()};
    plan.steps = 3000;
    platform::runHandler([&] {
        window->sweep() = {std::make_shared<SweepJob>(plan), SweepFigure::HalfStepChange};
        window->sweep().job->start(2);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->sweep().job->ended(); }, 60000));
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    choose(explorer->labFilesPanel()->saveSessionButton(), folder.path("lab.veltrane"));
    saveReport(explorer->labFilesPanel(), folder.path("window.pdf"));
    ASSERT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    const ProgramResult result = veltrane(
        {"--session", "lab.veltrane", "--steps", "0", "--report", "command.pdf"}, folder.path());
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();

    const QString fromWindow = pdfText(folder.path("window.pdf"));
    for (const char* expected : {"Step (time units): 4 values from 1 to 20, spaced logarithmically",
                                 "Figure shown: Half-step change (%)", "The sweep plot", "4 runs."})
        EXPECT_TRUE(fromWindow.contains(QLatin1String(expected))) << expected;
    // Each run's half-step change as its own run of the figures gives it.
    for (std::int64_t i = 0; i < plan.runCount(); ++i) {
        const std::optional<double> change =
            runNumbers(plan.pointAt(i), 3000).halfStepChangePercent;
        ASSERT_TRUE(change) << i;
        EXPECT_TRUE(fromWindow.contains(QString::fromStdString(sweepNumberText(*change, false))))
            << i;
    }
    const QRegularExpression dateLine(QStringLiteral("\n[^\n]*\\d?\\d:\\d\\d:\\d\\d[^\n]*\n"));
    EXPECT_EQ(QString(fromWindow).replace(dateLine, "\n"),
              pdfText(folder.path("command.pdf")).replace(dateLine, "\n"));
}

} // namespace
