// A session's kept runs are made anew off the window's thread: the same runs the window
// would make, with progress while they take long, and Cancel leaving the lab as it was.
#include "platform/ErrorReport.h"
#include "shell/ExplorerWindow.h"
#include "shell/KeptRunsJob.h"
#include "shell/LabFilesPanel.h"
#include "shell/SessionHost.h"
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
    leaving.coefficients.rabbitGrowth = 1;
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

// Twelve runs of the adaptive method on a stiff model at its tightest tolerance, of which
// one step takes seconds.
Session stiffSession() {
    ModelParameters stiff = defaultParameters();
    stiff.method = Method::Rk45;
    stiff.coefficients = {1000, 0.01, 0.01, 1000};
    stiff.step = 50;
    stiff.tolerance = 1e-14;
    Session session;
    session.model = stiff;
    for (int number = 1; number <= 12; ++number)
        session.keptRuns.push_back({number, true, stiff, DefaultStart, 10});
    return session;
}

class SessionOpening : public WindowFixture {
protected:
    TempFolder folder;
    QStringList reports;
    platform::ErrorReportHook previousReport;

    void SetUp() override {
        WindowFixture::SetUp();
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
    }
    void TearDown() override { platform::setErrorReportHook(previousReport); }
};

// While the stiff runs are made the windows go on, behind a progress dialog; Cancel ends
// it after the step under way, and the lab is as it was, which the Explorer says.
TEST_F(SessionOpening, StiffKeptRunsShowProgressAndCancelLeavesTheLab) {
    const QString path = folder.path("stiff.veltrane");
    TempFolder::write(path, sessionFile(stiffSession()));
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    platform::runHandler([&] { window->runNow(); });
    const std::uint64_t archiveChanges = window->archive().changes();
    const ModelParameters model = window->model();

    // Every 10 ms: counts the turns of the event loop, and once the progress shows, lets it
    // stand for a moment, then cancels it.
    int ticks = 0;
    int ticksWhenShown = -1;
    bool cancelled = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || cancelled)
            return;
        if (ticksWhenShown < 0)
            ticksWhenShown = ticks;
        if (ticks < ticksWhenShown + 20)
            return;
        EXPECT_EQ(progress->maximum(), 12 * 10);
        cancelled = true;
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
    EXPECT_TRUE(cancelled) << "no progress was shown";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window->archive().changes(), archiveChanges);
    EXPECT_EQ(window->archive().runs().size(), 1u);
    EXPECT_EQ(window->model(), model);
    EXPECT_EQ(explorer->labFilesPanel()->status()->text(),
              "Opening the session was cancelled; the lab is as it was.");
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

} // namespace
