// A full run in the real window with each method, from Start to the end of its last step,
// beside a bare zero-interval timer loop of as many passes, which is what the event loop
// itself costs; and the same run with the Explorer open and following it, beside the run
// without it.
// Each figure is labelled with the platform it ran on: offscreen, or xcb on a display.
#include "RatioReporter.h"
#include "shell/ApplicationSetup.h"
#include "shell/ExplorerWindow.h"
#include "shell/MainWindow.h"
#include "simulation/PopulationLog.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string onPlatform(const char* name) {
    return std::string(name) + '/' + QGuiApplication::platformName().toStdString();
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The window as a user finds it: shown, exposed, its first idle pass done.
std::unique_ptr<MainWindow> shownWindow() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    while (window->idleTimer().isActive())
        QApplication::processEvents();
    return window;
}

// The Explorer as a user finds it: shown, exposed and painted. The toolkit paints an exposed
// window on a later pass of the event loop, which would otherwise be the run's first.
bool shownExplorer(MainWindow& window) {
    ExplorerWindow* explorer = showExplorer(window, &window);
    if (!QTest::qWaitForWindowExposed(explorer))
        return false;
    explorer->repaint();
    QApplication::processEvents();
    return true;
}

// Timed from the click on Start until the idle pass whose step fills the log has ended:
// that pass stops the idle passes and paints the final state. The check runs once a pass,
// after the window's own handler, as the counting does in the bare loop. With the phase
// Explorer open, it follows the run live beside the main window.
void fullRun(benchmark::State& state, Method method, bool withExplorer) {
    for (auto _ : state) {
        const auto window = shownWindow();
        if (!window) {
            state.SkipWithError("the window was never exposed");
            break;
        }
        ModelParameters model = defaultParameters();
        model.method = method;
        window->setModel(model);
        // The Explorer is open, shown and painted before the run starts: its opening is not
        // the run's cost.
        if (withExplorer && !shownExplorer(*window)) {
            state.SkipWithError("the Explorer was never exposed");
            break;
        }
        QEventLoop loop;
        const QTimer& idle = window->idleTimer();
        QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
            if (!idle.isActive())
                loop.quit();
        });
        const auto start = Clock::now();
        window->startButton()->click();
        loop.exec();
        state.SetIterationTime(secondsSince(start));
        if (window->population().stepCount() != MaxStepCount) {
            state.SkipWithError("the run stopped before the log was full");
            break;
        }
    }
}

void bareZeroTimerLoop(benchmark::State& state) {
    for (auto _ : state) {
        QEventLoop loop;
        QTimer idle;
        idle.setInterval(0);
        int passes = 0;
        QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
            if (++passes == MaxStepCount)
                loop.quit();
        });
        const auto start = Clock::now();
        idle.start();
        loop.exec();
        state.SetIterationTime(secondsSince(start));
    }
}

// One run per repetition: the repetitions, interleaved, give the median and minimum.
void registerBenchmarks() {
    const auto add = [](const std::string& name, auto body) {
        RatioReporter::withMinimum(
            benchmark::RegisterBenchmark(onPlatform(name.c_str()).c_str(), body))
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    };
    for (const MethodName& entry : methodNames()) {
        const Method method = entry.method;
        add("fullRunInWindow/" + std::string(entry.name),
            [method](benchmark::State& state) { fullRun(state, method, false); });
    }
    add("fullRunWithExplorer",
        [](benchmark::State& state) { fullRun(state, Method::Euler, true); });
    add("bareZeroTimerLoop", bareZeroTimerLoop);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VeltraneApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    std::vector<RatioReporter::Comparison> comparisons;
    for (const MethodName& entry : methodNames())
        comparisons.push_back({onPlatform(("fullRunInWindow/" + std::string(entry.name)).c_str()),
                               onPlatform("bareZeroTimerLoop")});
    comparisons.push_back({onPlatform("fullRunWithExplorer"), onPlatform("fullRunInWindow/euler")});
    RatioReporter reporter(comparisons);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
