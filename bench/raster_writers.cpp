// How long the picture writers take on a picture of the window's graph size.
#include "RatioReporter.h"
#include "formats/BmpWriter.h"
#include "formats/ColorReduction.h"
#include "formats/GifWriter.h"
#include "formats/JpegWriter.h"
#include "support/SamplePictures.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <utility>

namespace {

// The writer is a template argument, so each instance has the plain signature that the
// registration table holds. The picture is made before the loop and stays out of the measured
// time.
template <QByteArray (*write)(const QImage&)> void writeGraph(benchmark::State& state) {
    const QImage picture = sample::graphLikePicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(write(picture));
}

// DoNotOptimize keeps the compiler from dropping a result that nothing else reads.
void gifOfNoise(benchmark::State& state) {
    const QImage picture = sample::noisyPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(formats::gifFileBytes(picture));
}

// Takes its picture from the same source as gifOfNoise, so the reduction's time can be read beside
// the whole GIF writer's.
void colorReductionOfNoise(benchmark::State& state) {
    const QImage picture = sample::noisyPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(formats::reduceColors(picture));
}

void registerBenchmarks() {
    const std::pair<const char*, void (*)(benchmark::State&)> benchmarks[] = {
        {"bmp/graph", writeGraph<formats::bmpFileBytes>},
        {"jpeg/graph", writeGraph<formats::jpegFileBytes>},
        {"gif/graph", writeGraph<formats::gifFileBytes>},
        {"gif/noise", gifOfNoise},
        {"reduceColors/noise", colorReductionOfNoise}};
    for (const auto& [name, body] : benchmarks)
        RatioReporter::withMinimum(benchmark::RegisterBenchmark(name, body))
            ->Unit(benchmark::kMillisecond);
}

} // namespace

// The graph's labels need a running application for their font.
int main(int argc, char** argv) {
    // The platform is read when the application is constructed, so the default must be set before
    // that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    // Runs with the library's default reporter: the added minimum shows in the table when
    // repetitions are asked for, and no ratio lines follow.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
