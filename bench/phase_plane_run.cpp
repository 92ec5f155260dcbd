// A full run in the real window, offscreen, from Start to the last step, with the Phase
// Plane window open beside it and without: following the run live should cost the run at
// most a fifth of its time.
#include "RatioReporter.h"
#include "graph/PopulationLog.h"
#include "shell/ApplicationSetup.h"
#include "shell/PhasePlaneWindow.h"
#include "shell/TForm1.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void fullRun(benchmark::State& state, bool withPhasePlane) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>();
        form->show();
        if (withPhasePlane)
            showPhasePlane(form->population(), form.get());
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

void withPhasePlane(benchmark::State& state) {
    fullRun(state, true);
}
BENCHMARK(withPhasePlane)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void withoutPhasePlane(benchmark::State& state) {
    fullRun(state, false);
}
BENCHMARK(withoutPhasePlane)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter{{"withPhasePlane", "withoutPhasePlane"}};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
