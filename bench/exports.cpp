// The files a full run can be saved as, each beside a reference timed in the same run:
// the table and the two metafiles beside writing their finished bytes with one fwrite,
// the JPEG and GIF files beside Debian's cjpeg and ImageMagick's convert making the same
// format from the same screen picture, timed from process start to exit.
#include "RatioReporter.h"
#include "export/GraphExport.h"
#include "export/NumbersTable.h"
#include "shell/ApplicationSetup.h"
#include "simulation/Population.h"
#include "support/ScreenModel.h"
#include "support/StartedModel.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// One full run's log and screen picture, and a folder for the files made from them.
struct FullRunFiles {
    ScreenModel screen;
    Population model{screen};
    TempFolder folder;

    FullRunFiles() { fullRun(model); }
    QString path(const QString& name) const { return folder.path(name); }
    GraphPicture graph() const {
        return populationGraph(model.PopulationLog, MaxStepCount, {909, 189},
                               screen.canvas.image());
    }
};

void tableExport(benchmark::State& state, const FullRunFiles& run) {
    const QString path = run.path("table.txt");
    for (auto _ : state)
        SaveNumbersTable(path, run.model.PopulationLog, MaxStepCount);
}

// extension is ".EMF" or ".WMF".
void metafileExport(benchmark::State& state, const FullRunFiles& run, const QString& extension) {
    const QString path = run.path("graph" + extension);
    for (auto _ : state)
        SaveGraph(path, extension, run.graph());
}

// extension is ".JPG" or ".GIF".
void rasterExport(benchmark::State& state, const FullRunFiles& run, const QString& extension) {
    const QString path = run.path("graph" + extension);
    for (auto _ : state)
        SaveGraph(path, extension, run.graph());
}

bool writeWithOneFwrite(const std::string& path, const QByteArray& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const auto size = std::size_t(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// The floor for any export of these bytes: no formatting, one call to write them all.
void oneFwrite(benchmark::State& state, const QString& path, const QByteArray& bytes) {
    const std::string target = path.toStdString();
    for (auto _ : state) {
        if (!writeWithOneFwrite(target, bytes)) {
            state.SkipWithError("cannot write the temporary file");
            break;
        }
    }
}

// Starts the program (an absolute path, then its arguments) and waits for it; true when it
// exited with 0.
bool runProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void programRun(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        if (!runProgram(arguments)) {
            state.SkipWithError(
                (arguments[0] + " failed; scripts/install-deps installs it").c_str());
            break;
        }
    }
}

// Each figure's bytes for its fwrite reference come from one export made here.
void registerBenchmarks(const FullRunFiles& run) {
    const auto add = [](const char* name, auto body) {
        benchmark::RegisterBenchmark(name, body)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    const auto exported = [&run](const QString& name, auto save) {
        save(run.path(name));
        return TempFolder::read(run.path(name));
    };
    const QString referenceTable = run.path("reference.txt");
    const QByteArray table = exported("table.txt", [&](const QString& path) {
        SaveNumbersTable(path, run.model.PopulationLog, MaxStepCount);
    });
    add("table/export", [&run](benchmark::State& state) { tableExport(state, run); });
    add("table/oneFwrite",
        [=](benchmark::State& state) { oneFwrite(state, referenceTable, table); });

    for (const QString& extension : {QStringLiteral(".EMF"), QStringLiteral(".WMF")}) {
        const QString name = extension.mid(1).toLower();
        const QString referencePath = run.path("reference" + extension);
        const QByteArray bytes = exported("graph" + extension, [&](const QString& path) {
            SaveGraph(path, extension, run.graph());
        });
        add((name + "/export").toLatin1().constData(),
            [&run, extension](benchmark::State& state) { metafileExport(state, run, extension); });
        add((name + "/oneFwrite").toLatin1().constData(),
            [=](benchmark::State& state) { oneFwrite(state, referencePath, bytes); });
    }

    const QString picture = run.path("screen.ppm");
    run.screen.canvas.image().save(picture, "PPM");
    const std::string in = picture.toStdString();
    add("jpg/export", [&run](benchmark::State& state) { rasterExport(state, run, ".JPG"); });
    add("jpg/cjpeg", [in, out = run.path("reference.jpg").toStdString()](benchmark::State& state) {
        programRun(state, {"/usr/bin/cjpeg", "-quality", "100", "-outfile", out, in});
    });
    add("gif/export", [&run](benchmark::State& state) { rasterExport(state, run, ".GIF"); });
    add("gif/convert",
        [in, out = run.path("reference.gif").toStdString()](benchmark::State& state) {
            programRun(state, {"/usr/bin/convert", in, out});
        });
}

} // namespace

// The screen picture's labels need the program's fonts, so its application set-up.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    benchmark::Initialize(&argc, argv);
    const auto run = std::make_unique<const FullRunFiles>();
    registerBenchmarks(*run);
    RatioReporter reporter{{"table/export", "table/oneFwrite"},
                           {"emf/export", "emf/oneFwrite"},
                           {"wmf/export", "wmf/oneFwrite"},
                           {"jpg/export", "jpg/cjpeg"},
                           {"gif/export", "gif/convert"}};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
