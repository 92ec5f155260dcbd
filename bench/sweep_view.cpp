// The Explorer's sweep of 200 runs, from the click on Run Sweep until its plot is shown,
// beside the same 200 runs computed by runSweep alone on as many threads; and the drawing of
// a 200 × 200 colour map on its own.
// The Explorer's figure is labelled with the platform it ran on.
#include "RatioReporter.h"
#include "analysis/Sweep.h"
#include "app/ApplicationSetup.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/sweep/SweepPlotView.h"
#include "explorer/sweep/SweepView.h"
#include "export/SweepPlotPicture.h"
#include "graph/SweepPlotDrawing.h"
#include "lab/SweepJob.h"
#include "mainwindow/MainWindow.h"
#include "platform/RasterCanvas.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The tab's own grid when its second parameter is ticked: 20 step widths from 0.5 to 50,
// spaced logarithmically, by 10 fox counts from 100 to 300.
constexpr std::int64_t Runs = 200;
constexpr int MapSide = 200;

std::string onPlatform(const char* name) {
    return std::string(name) + '/' + QGuiApplication::platformName().toStdString();
}

int threads() {
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

SweepPlan tabsPlan() {
    SweepPlan plan;
    plan.axes = {{SweepQuantity::Step, 0.5, 50, 20, true},
                 {SweepQuantity::Foxes, 100, 300, 10, false}};
    return plan;
}

// Timed from the click on Run Sweep until the tab shows the sweep ended, its plot of every
// run drawn. The window and the Explorer are open and shown before, on the Sweep tab.
void explorerSweep(benchmark::State& state) {
    for (auto _ : state) {
        MainWindow window;
        window.show();
        ExplorerWindow* explorer = showExplorer(window, &window);
        if (!QTest::qWaitForWindowExposed(explorer)) {
            state.SkipWithError("the Explorer was never exposed");
            break;
        }
        SweepView* view = explorer->sweepView();
        explorer->views()->setCurrentWidget(view);
        view->secondAxisBox()->setChecked(true);
        QApplication::processEvents();
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (view->sweep() && view->sweep()->ended() && view->runButton()->isEnabled())
                loop.quit();
        });
        const auto start = Clock::now();
        view->runButton()->click();
        check.start(1);
        loop.exec();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (std::int64_t(view->plot()->shownPlot().figures.size()) != Runs) {
            state.SkipWithError("the plot does not show every run");
            break;
        }
    }
}

// The same runs with the rows kept as the tab keeps them, without a window.
void runSweepAlone(benchmark::State& state) {
    const SweepPlan plan = tabsPlan();
    for (auto _ : state) {
        std::vector<RunNumbers> numbers(std::size_t(plan.runCount()));
        runSweep(plan, {0, plan.runCount()}, threads(),
                 {[&](const SweepRow& row) { numbers[std::size_t(row.index)] = row.numbers; }});
        benchmark::DoNotOptimize(numbers.data());
    }
}

// A map whose neighbouring cells all differ, so that none is drawn with another.
void drawMap(benchmark::State& state) {
    SweepPlan plan;
    plan.axes = {{SweepQuantity::Step, 0.5, 50, MapSide, true},
                 {SweepQuantity::Foxes, 1, 2000, MapSide, false}};
    std::vector<RunNumbers> numbers(std::size_t(plan.runCount()));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i].driftPercent = double(i * 7919 % 1000);
    const SweepPlot plot =
        sweepPlotOf(plan, numbers, SweepFigure::Drift, {defaultParameters(), DefaultStart});
    const QSize size = DefaultSweepPlotSize;
    for (auto _ : state) {
        platform::RasterCanvas canvas(size.width(), size.height());
        {
            const platform::RasterCanvas::Batch batch(canvas);
            DrawSweepPlot(canvas, platform::ScreenScale, size.width(), size.height(), plot);
        }
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}

void registerBenchmarks() {
    RatioReporter::withMinimum(
        benchmark::RegisterBenchmark(onPlatform("explorerSweep200").c_str(), explorerSweep))
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    RatioReporter::withMinimum(benchmark::RegisterBenchmark("runSweep200", runSweepAlone))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    RatioReporter::withMinimum(benchmark::RegisterBenchmark("drawSweepMap200x200", drawMap))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VeltraneApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    RatioReporter reporter{{onPlatform("explorerSweep200"), "runSweep200"}};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
