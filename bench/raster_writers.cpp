// How long the picture writers take on a picture of the window's graph size.
#include "formats/BmpWriter.h"
#include "formats/ColorReduction.h"
#include "formats/GifWriter.h"
#include "formats/JpegWriter.h"
#include "support/SamplePictures.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

template <QByteArray (*write)(const QImage&)> void writeGraph(benchmark::State& state) {
    const QImage picture = sample::graphLikePicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(write(picture));
}

void gifOfNoise(benchmark::State& state) {
    const QImage picture = sample::noisyPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(formats::gifFileBytes(picture));
}

void colorReductionOfNoise(benchmark::State& state) {
    const QImage picture = sample::noisyPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(formats::reduceColors(picture));
}

BENCHMARK(writeGraph<formats::bmpFileBytes>)->Name("bmp/graph")->Unit(benchmark::kMillisecond);
BENCHMARK(writeGraph<formats::jpegFileBytes>)->Name("jpeg/graph")->Unit(benchmark::kMillisecond);
BENCHMARK(writeGraph<formats::gifFileBytes>)->Name("gif/graph")->Unit(benchmark::kMillisecond);
BENCHMARK(gifOfNoise)->Name("gif/noise")->Unit(benchmark::kMillisecond);
BENCHMARK(colorReductionOfNoise)->Name("reduceColors/noise")->Unit(benchmark::kMillisecond);

} // namespace

// The graph's labels need a running application for their font.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
