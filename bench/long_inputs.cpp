// Long inputs read and drawn in the time of their length: a data file of lines of a million
// fields against a hundred files of the same bytes in lines a hundred times shorter, the same
// with semicolons and decimal commas, and a label of 40 000 characters measured for a vector
// picture against a hundred labels of 400. Each figure does the same amount of work as its
// reference when the time per comma or per character does not grow with the line's or the
// label's length: a ratio near 1.
#include "RatioReporter.h"
#include "analysis/DataSeriesReader.h"
#include "app/ApplicationSetup.h"
#include "formats/MetafileCanvas.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Longest = 1'000'000;
constexpr int Pieces = 100;

// A header and three rows, each line the three columns and `commas` commas in all.
std::string dataFile(int commas) {
    const std::string rest(std::size_t(commas - 2), ',');
    return "time,prey,predator" + rest + "\n0,1,2" + rest + "\n1,2,3" + rest + "\n2,3,4" + rest +
           "\n";
}

// The same as a German spreadsheet writes it: semicolons, decimal commas, and a header of
// `fields` words, each read as a number with either mark before the header is known for one.
std::string semicolonFile(int fields) {
    std::string header = "time;prey;predator";
    std::string rest;
    for (int i = 3; i < fields; ++i) {
        header += ";x";
        rest += ';';
    }
    return header + "\n0;1,5;2,5" + rest + "\n1;2,5;3,5" + rest + "\n2;3,5;4,5" + rest + "\n";
}

void readFiles(benchmark::State& state, const std::vector<std::string>& files) {
    for (auto _ : state)
        for (const std::string& file : files)
            if (!std::holds_alternative<DataSeries>(readDataSeries(file, "wide.csv")))
                std::abort();
}

// A label of the length no measured label has had before: the canvas keeps what it measured.
std::string freshLabel(int length, long long number) {
    std::string label = std::to_string(number) + ": ";
    static const std::string words = "Lynx and hare, 1900-1920 AV To Wa ";
    while (int(label.size()) < length)
        label += words[label.size() % words.size()];
    return label;
}

void measureLabels(benchmark::State& state, int length, int count) {
    formats::MetafileCanvas canvas(640, 480, QStringLiteral("times new roman"));
    canvas.setFontSize(32);
    static long long labels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> fresh;
        for (int i = 0; i < count; ++i)
            fresh.push_back(freshLabel(length, ++labels));
        state.ResumeTiming();
        for (const std::string& label : fresh)
            benchmark::DoNotOptimize(canvas.TextWidth(label));
    }
}

void registerBenchmarks() {
    const auto add = [](const char* name, auto body) {
        RatioReporter::withMinimum(benchmark::RegisterBenchmark(name, body))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    add("dataFile/lines:1000000", [](benchmark::State& state) {
        static const std::vector<std::string> files{dataFile(Longest)};
        readFiles(state, files);
    });
    add("dataFile/lines:10000x100", [](benchmark::State& state) {
        static const std::vector<std::string> files(Pieces, dataFile(Longest / Pieces));
        readFiles(state, files);
    });
    add("semicolonFile/fields:1000000", [](benchmark::State& state) {
        static const std::vector<std::string> files{semicolonFile(Longest)};
        readFiles(state, files);
    });
    add("semicolonFile/fields:10000x100", [](benchmark::State& state) {
        static const std::vector<std::string> files(Pieces, semicolonFile(Longest / Pieces));
        readFiles(state, files);
    });
    add("label/characters:40000", [](benchmark::State& state) { measureLabels(state, 40'000, 1); });
    add("label/characters:400x100",
        [](benchmark::State& state) { measureLabels(state, 400, Pieces); });
}

} // namespace

// The labels are measured in the program's fonts, so its application set-up.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VeltraneApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    RatioReporter reporter{{"dataFile/lines:1000000", "dataFile/lines:10000x100"},
                           {"semicolonFile/fields:1000000", "semicolonFile/fields:10000x100"},
                           {"label/characters:40000", "label/characters:400x100"}};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
