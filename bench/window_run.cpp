// A full run in the real window with each method, from Start to the end of its last step,
// beside a bare zero-interval timer loop of as many passes, which is what the event loop
// itself costs; and the same run with the Explorer open and following it, and with the
// full-screen view of the run open and following it, each beside the run without either; and
// the Explorer's phase plane full screen following it, beside the Explorer alone.
// Each figure is labelled with the platform it ran on: offscreen, or xcb on a display.
#include "RatioReporter.h"
#include "app/ApplicationSetup.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/PhasePlaneView.h"
#include "explorer/PresentationWindow.h"
#include "mainwindow/GraphMenu.h"
#include "mainwindow/MainWindow.h"
#include "simulation/PopulationLog.h"

#include <QAction>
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

// The full-screen view as a user finds it: shown, exposed and painted, over the window.
bool shownFullScreen(QAction& fullScreen, QWidget& owner) {
    fullScreen.trigger();
    auto* view = owner.findChild<PresentationWindow*>();
    if (!view || !QTest::qWaitForWindowExposed(view))
        return false;
    view->repaint();
    QApplication::processEvents();
    return true;
}

// The Explorer's phase plane full screen, the Explorer open under it.
bool shownPhasePlaneFullScreen(MainWindow& window) {
    if (!shownExplorer(window))
        return false;
    auto* explorer = window.findChild<ExplorerWindow*>();
    QAction click;
    QObject::connect(&click, &QAction::triggered, explorer->phasePlane()->fullScreenButton(),
                     &QPushButton::click);
    return shownFullScreen(click, *explorer);
}

// What follows the run beside the window.
enum class Beside { Nothing, Explorer, FullScreen, PhasePlaneFullScreen };

bool shown(MainWindow& window, Beside beside) {
    switch (beside) {
    case Beside::Nothing:
        return true;
    case Beside::Explorer:
        return shownExplorer(window);
    case Beside::FullScreen:
        return shownFullScreen(*window.graphMenu()->fullScreenAction(), window);
    case Beside::PhasePlaneFullScreen:
        return shownPhasePlaneFullScreen(window);
    }
    return false;
}

// Timed from the click on Start until the idle pass whose step fills the log has ended:
// that pass stops the idle passes and paints the final state. The check runs once a pass,
// after the window's own handler, as the counting does in the bare loop. With the Explorer
// or the full-screen view open, it follows the run live beside the main window.
void fullRun(benchmark::State& state, Method method, Beside beside) {
    for (auto _ : state) {
        const auto window = shownWindow();
        if (!window) {
            state.SkipWithError("the window was never exposed");
            break;
        }
        ModelParameters model = defaultParameters();
        model.method = method;
        window->setModel(model);
        // The Explorer or the view is open, shown and painted before the run starts: its
        // opening is not the run's cost.
        if (!shown(*window, beside)) {
            state.SkipWithError("what follows the run was never exposed");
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
            [method](benchmark::State& state) { fullRun(state, method, Beside::Nothing); });
    }
    add("fullRunWithExplorer",
        [](benchmark::State& state) { fullRun(state, Method::Euler, Beside::Explorer); });
    add("fullRunFullScreen",
        [](benchmark::State& state) { fullRun(state, Method::Euler, Beside::FullScreen); });
    add("fullRunPhasePlaneFullScreen", [](benchmark::State& state) {
        fullRun(state, Method::Euler, Beside::PhasePlaneFullScreen);
    });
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
    comparisons.push_back({onPlatform("fullRunFullScreen"), onPlatform("fullRunInWindow/euler")});
    comparisons.push_back(
        {onPlatform("fullRunPhasePlaneFullScreen"), onPlatform("fullRunWithExplorer")});
    RatioReporter reporter(comparisons);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
