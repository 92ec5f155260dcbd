// An error on any path the program takes from the event loop or from a thread of its own is
// reported in the application's error report, and the program goes on.
#include "analysis/BuiltInSeries.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "lab/FitJob.h"
#include "platform/ErrorReport.h"
#include "support/WindowFixture.h"

#include <QThread>
#include <QTreeWidget>

#include <stdexcept>

namespace {

// The main window, whose run the Explorer cannot look at while `failing`.
class FailingWindow : public MainWindow {
public:
    bool failing = false;
    const Population& population() const override {
        if (failing)
            throw std::runtime_error("The run cannot be read");
        return MainWindow::population();
    }
};

class ErrorsKeepTheProgram : public ::testing::Test {
protected:
    FailingWindow window;
    QStringList reports;
    platform::ErrorReportHook previousReport;

    void SetUp() override {
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { platform::setErrorReportHook(previousReport); }
};

// The Explorer follows after the last handler under way has returned, outside it.
TEST_F(ErrorsKeepTheProgram, WhenTheExplorerCannotFollowAfterAHandler) {
    ExplorerWindow* explorer = showExplorer(window, &window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    window.failing = true;
    // The fault is gone once reported: the Explorer is told again after the report.
    platform::setErrorReportHook([this](const QString& text) {
        reports << text;
        window.failing = false;
    });
    QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
    EXPECT_EQ(reports, QStringList{"The run cannot be read."});
    EXPECT_EQ(window.archive().runs().size(), 1u);
    EXPECT_EQ(explorer->keptRunsPanel()->list()->topLevelItemCount(), 1);
    QTest::mouseClick(window.startButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.population().stepCount() > 100; }));
}

TEST_F(ErrorsKeepTheProgram, WhenTheExplorerCannotFollowAsItShows) {
    window.failing = true;
    ExplorerWindow* explorer = showExplorer(window, &window);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.front(), "The run cannot be read.");
    window.failing = false;
    QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
    EXPECT_EQ(explorer->keptRunsPanel()->list()->topLevelItemCount(), 1);
}

// The fit's thread ends the fit with its error, told on the window's thread; the job fits
// again afterwards.
TEST_F(ErrorsKeepTheProgram, WhenTheFitFailsOnItsThread) {
    int calls = 0;
    FitJob job(nullptr, [&calls](const DataSeries&, const FitOptions&) {
        if (++calls == 1)
            throw std::runtime_error("No memory left for the fit");
        FitResult fitted;
        fitted.iterations = 7;
        return fitted;
    });
    QString failure;
    QThread* toldOn = nullptr;
    int fitted = 0;
    QObject::connect(&job, &FitJob::failed, [&](const std::exception_ptr& error) {
        toldOn = QThread::currentThread();
        try {
            std::rethrow_exception(error);
        } catch (const std::runtime_error& raised) {
            failure = raised.what();
        }
    });
    QObject::connect(&job, &FitJob::finished,
                     [&](const FitResult& result) { fitted = result.iterations; });
    const DataSeries series = builtInSeriesKeyed("lynx-hare")->series();
    job.start(series, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.running(); }));
    EXPECT_EQ(failure, "No memory left for the fit");
    EXPECT_EQ(toldOn, QThread::currentThread());
    EXPECT_EQ(fitted, 0);
    job.start(series, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.running(); }));
    EXPECT_EQ(fitted, 7);
}

} // namespace
