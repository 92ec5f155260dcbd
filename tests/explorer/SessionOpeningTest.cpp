// A session's kept runs are made anew off the window's thread: the same runs the window
// would make, with progress while they take long, and Cancel leaving the lab as it was.
#include "explorer/ExplorerWindow.h"
#include "explorer/panels/LabFilesPanel.h"
#include "lab/KeptRunsJob.h"
#include "lab/SessionHost.h"
#include "platform/ErrorReport.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QFileDialog>
#include <QProgressDialog>

namespace {

ModelParameters modelOf(Method method, double step) {
    ModelParameters model = defaultParameters();
    model.method = method;
    model.step = step;
    return model;
}

// The same runs keptRunNow makes, record for record, their numbers and ticks as saved: one
// of each method, one that leaves the range, and one of no steps.
TEST(KeptRunsJob, MakesTheRunsTheWindowWouldMake) {
    ModelParameters leaving = modelOf(Method::Euler, 50);
    leaving.coefficients.values[0] = 1;
    const std::vector<SessionRun> saved = {
        {2, true, modelOf(Method::Euler, 5), DefaultStart, MaxStepCount},
        {5, false, modelOf(Method::SemiImplicit, 2.5), {60000, 150}, 3000},
        {6, true, modelOf(Method::Heun, 1), DefaultStart, 4000},
        {7, true, modelOf(Method::Rk4, 10), {100000, 50}, 2000},
        {9, false, modelOf(Method::Rk45, 5), DefaultStart, 1500},
        {11, true, leaving, DefaultStart, 500},
        {12, true, defaultParameters(), DefaultStart, 0},
    };
    KeptRunsJob job(saved);
    job.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return job.ended(); }, 60000));
    EXPECT_FALSE(job.error());
    EXPECT_EQ(job.stepsDone(), job.stepCount());
    const std::vector<KeptRun> made = job.takeRuns();
    ASSERT_EQ(made.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const KeptRun expected = keptRunNow(saved[i].model, saved[i].start, saved[i].steps);
        EXPECT_EQ(made[i].number, saved[i].number) << i;
        EXPECT_EQ(made[i].shown, saved[i].shown) << i;
        EXPECT_EQ(made[i].parameters, saved[i].model) << i;
        EXPECT_EQ(made[i].leftRangeAt, expected.leftRangeAt) << i;
        EXPECT_EQ(made[i].internalSteps, expected.internalSteps) << i;
        ASSERT_EQ(made[i].records.size(), expected.records.size()) << i;
        for (std::size_t r = 0; r < expected.records.size(); ++r) {
            ASSERT_EQ(made[i].records[r].time, expected.records[r].time) << i << ", " << r;
            ASSERT_EQ(made[i].records[r].rabbits, expected.records[r].rabbits) << i << ", " << r;
            ASSERT_EQ(made[i].records[r].foxes, expected.records[r].foxes) << i << ", " << r;
        }
    }
    EXPECT_TRUE(made[5].leftRangeAt);
}

// Twelve runs of the adaptive method at its tightest tolerance, steps of 50 time units.
Session adaptiveSession(const Coefficients& coefficients, int steps) {
    ModelParameters model = defaultParameters();
    model.method = Method::Rk45;
    model.coefficients = coefficients;
    model.step = 50;
    model.tolerance = 1e-14;
    Session session;
    session.model = model;
    for (int number = 1; number <= 12; ++number)
        session.keptRuns.push_back({number, true, model, DefaultStart, steps});
    return session;
}

// Full runs of a model whose orbits are a hundred and fifty times as fast, the equilibrium
// the same: each takes seconds of small internal steps, none of them hard.
Session longSession() {
    const Coefficients k = defaultParameters().coefficients;
    return adaptiveSession(
        {Model::LotkaVolterra,
         {k.values[0] * 150, k.values[1] * 150, k.values[2] * 150, k.values[3] * 150}},
        MaxStepCount);
}

// A stiff model, of which one step can take seconds.
Session stiffSession() {
    return adaptiveSession({Model::LotkaVolterra, {1000, 0.01, 0.01, 1000}}, 10);
}

class SessionOpening : public WindowFixture {
protected:
    TempFolder folder;
    QStringList reports;
    platform::ErrorReportHook previousReport;
    ExplorerWindow* explorer = nullptr;
    std::uint64_t archiveChanges = 0;
    ModelParameters model;

    void SetUp() override {
        WindowFixture::SetUp();
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
        explorer = showExplorer(*window, window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
        platform::runHandler([&] { window->runNow(); });
        archiveChanges = window->archive().changes();
        model = window->model();
    }
    void TearDown() override { platform::setErrorReportHook(previousReport); }

    // What a user sees opening the session and cancelling its progress once it shows and
    // has moved on (or after ten seconds).
    struct Opening {
        // Turns of the event loop while the session opened.
        int turns = 0;
        // The steps the progress showed first and when cancelled, and in all.
        int stepsShownFirst = -1;
        int stepsShownAtCancel = 0;
        int stepsInAll = 0;
    };
    Opening openCancelling(const Session& session) { return open(session, true); }
    Opening open(const Session& session, bool cancel) {
        const QString path = folder.path("opened.veltrane");
        TempFolder::write(path, sessionFile(session));
        Opening seen;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            ++seen.turns;
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!progress || seen.stepsInAll > 0 || !cancel)
                return;
            if (seen.stepsShownFirst < 0)
                seen.stepsShownFirst = progress->value();
            if (progress->value() == seen.stepsShownFirst && seen.turns < 1000)
                return;
            seen.stepsShownAtCancel = progress->value();
            seen.stepsInAll = progress->maximum();
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        });
        ticker.start(10);
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(explorer->labFilesPanel()->openSessionButton(), Qt::LeftButton);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
        return seen;
    }
    void expectTheLabAsItWas() {
        EXPECT_EQ(window->archive().changes(), archiveChanges);
        EXPECT_EQ(window->archive().runs().size(), 1u);
        EXPECT_EQ(window->model(), model);
        EXPECT_EQ(explorer->labFilesPanel()->status()->text(),
                  "Opening the session was cancelled; the lab is as it was.");
    }
};

// While the runs are made the windows go on behind a progress dialog that counts their
// steps; Cancel ends it after the step under way, and the lab is as it was, which the
// Explorer says.
TEST_F(SessionOpening, LongRunsShowProgressAndCancelLeavesTheLab) {
    const Opening seen = openCancelling(longSession());
    EXPECT_EQ(seen.stepsInAll, 12 * MaxStepCount) << "no progress was shown";
    EXPECT_GT(seen.stepsShownAtCancel, seen.stepsShownFirst);
    EXPECT_LT(seen.stepsShownAtCancel, seen.stepsInAll);
    expectTheLabAsItWas();
}

// The stiff runs are made off the window's thread, which goes on turning, and the adaptive
// method gives each of them up in its first step, as more than it may take: the session
// opens whole, every run ending where it left the range.
TEST_F(SessionOpening, StiffKeptRunsOpenEndingWhereTheMethodGaveUp) {
    const Session stiff = stiffSession();
    const Opening seen = open(stiff, false);
    EXPECT_GT(seen.turns, 0);
    const auto& runs = window->archive().runs();
    ASSERT_EQ(runs.size(), stiff.keptRuns.size());
    EXPECT_EQ(window->model(), stiff.model);
    for (const KeptRun& run : runs) {
        EXPECT_EQ(run.leftRangeAt, 1) << run.number;
        EXPECT_EQ(run.records.size(), 1u) << run.number;
    }
}

} // namespace
