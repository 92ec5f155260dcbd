// A full run in the real window, offscreen, from Start to Finished, beside a bare
// zero-interval timer loop of as many passes: the run should stay within a few times
// the bare loop, which is what the event loop itself costs.
#include "RatioReporter.h"
#include "graph/PopulationLog.h"
#include "shell/ApplicationSetup.h"
#include "shell/TForm1.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void fullRunInWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (form->population().StepCount == MaxStepCount)
                loop.quit();
        });
        state.ResumeTiming();
        form->Startbutton->click();
        check.start(10);
        loop.exec();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(fullRunInWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void bareZeroTimerLoop(benchmark::State& state) {
    for (auto _ : state) {
        QEventLoop loop;
        QTimer idle;
        idle.setInterval(0);
        int passes = 0;
        QObject::connect(&idle, &QTimer::timeout, [&] {
            if (++passes == MaxStepCount)
                loop.quit();
        });
        idle.start();
        loop.exec();
    }
}
BENCHMARK(bareZeroTimerLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter{{"fullRunInWindow", "bareZeroTimerLoop"}};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
