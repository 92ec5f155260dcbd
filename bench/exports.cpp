// The files a full run can be saved as, each beside a reference that does the same job,
// timed in the same run: the table and the two metafiles beside writing their finished
// bytes through the same safe replacement (temporary file, flushed to disk, renamed), the
// JPEG and GIF files beside Debian's cjpeg and ImageMagick's convert making the same format
// from the same screen picture, put in place as safely, less the tool's own start-up.
#include "RatioReporter.h"
#include "app/ApplicationSetup.h"
#include "export/GraphExport.h"
#include "export/NumbersTable.h"
#include "graph/HeadlessGraph.h"
#include "simulation/Population.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// One full run's log and screen picture, and a folder for the files made from them.
struct FullRunFiles {
    HeadlessGraph screen;
    Population model;
    TempFolder folder;

    FullRunFiles() {
        model.addObserver(screen);
        model.start(defaultParameters(), DefaultStart);
        advance(model, MaxStepCount);
    }
    QString path(const QString& name) const { return folder.path(name); }
    GraphPicture graph() const {
        return populationGraph(model.log(), MaxStepCount, HeadlessGraph::Size, screen.picture());
    }
};

void tableExport(benchmark::State& state, const FullRunFiles& run) {
    const QString path = run.path("table.txt");
    for (auto _ : state)
        SaveNumbersTable(path, run.model.log(), MaxStepCount);
}

// extension is one of the graph's formats, ".EMF" or ".JPG" for instance.
void graphExport(benchmark::State& state, const FullRunFiles& run, const QString& extension) {
    const QString path = run.path("graph" + extension);
    for (auto _ : state)
        SaveGraph(path, extension, run.graph());
}

// The safe replacement an export makes, with nothing else: a temporary file beside the
// target, the bytes written with as few calls as possible, flushed to disk, renamed over
// the target. The export's file is flushed with fsync, so this one is too.
bool replaceSafely(const std::string& path, const QByteArray& bytes) {
    std::string temporary = path + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0)
        return false;
    bool written = true;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t n = write(file, bytes.constData() + done, std::size_t(bytes.size() - done));
        written = n > 0;
        done += n;
    }
    written = written && fsync(file) == 0;
    if (close(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

// The floor for any export of these bytes: the same file, made as safely, with no
// formatting, drawing or encoding.
void safeWrite(benchmark::State& state, const QString& path, const QByteArray& bytes) {
    const std::string target = path.toStdString();
    for (auto _ : state) {
        if (!replaceSafely(target, bytes)) {
            state.SkipWithError("cannot write the temporary folder");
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

// Puts a file a tool wrote in place of the target as an export would: flushed to disk, then
// renamed.
bool commitToolOutput(const std::string& written, const std::string& target) {
    const int file = open(written.c_str(), O_WRONLY);
    if (file < 0)
        return false;
    const bool flushed = fsync(file) == 0;
    return close(file) == 0 && flushed && std::rename(written.c_str(), target.c_str()) == 0;
}

// A tool's command line making the file out from the PPM picture in, its absolute path first.
using ToolCommand = std::vector<std::string> (*)(const std::string& in, const std::string& out);

std::vector<std::string> cjpeg(const std::string& in, const std::string& out) {
    return {"/usr/bin/cjpeg", "-quality", "100", "-outfile", out, in};
}

std::vector<std::string> convertToGif(const std::string& in, const std::string& out) {
    return {"/usr/bin/convert", in, "gif:" + out};
}

void skipMissingTool(benchmark::State& state, const std::vector<std::string>& command) {
    state.SkipWithError((command[0] + " failed; scripts/install-deps installs it").c_str());
}

// A command-line tool making the picture file from the screen picture, its output put in
// place as an export's.
void toolExport(benchmark::State& state, const FullRunFiles& run, const QString& extension,
                ToolCommand tool) {
    const std::string written = run.path("tool" + extension).toStdString();
    const std::string target = run.path("reference" + extension).toStdString();
    const std::vector<std::string> command = tool(run.path("screen.ppm").toStdString(), written);
    for (auto _ : state) {
        if (!runProgram(command) || !commitToolOutput(written, target)) {
            skipMissingTool(state, command);
            break;
        }
    }
}

// The same tool on a 1x1 picture: its own start-up, taken off its export's time.
void toolStartUp(benchmark::State& state, const FullRunFiles& run, const QString& extension,
                 ToolCommand tool) {
    const std::vector<std::string> command =
        tool(run.path("dot.ppm").toStdString(), run.path("dot" + extension).toStdString());
    for (auto _ : state) {
        if (!runProgram(command)) {
            skipMissingTool(state, command);
            break;
        }
    }
}

// Each figure's bytes for its safe-write reference come from one export made here; the
// tools read the screen picture and a 1x1 picture, saved as PPM.
void registerBenchmarks(const FullRunFiles& run) {
    const auto add = [](const QString& name, auto body) {
        return RatioReporter::withMinimum(
                   benchmark::RegisterBenchmark(name.toLatin1().constData(), body))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    const auto exported = [&run](const QString& name, auto save) {
        save(run.path(name));
        return TempFolder::read(run.path(name));
    };
    const QString referenceTable = run.path("reference.txt");
    const QByteArray table = exported("table.txt", [&](const QString& path) {
        SaveNumbersTable(path, run.model.log(), MaxStepCount);
    });
    add("table/export", [&run](benchmark::State& state) { tableExport(state, run); });
    add("table/safeWrite",
        [=](benchmark::State& state) { safeWrite(state, referenceTable, table); });

    for (const QString& extension : {QStringLiteral(".EMF"), QStringLiteral(".WMF")}) {
        const QString name = extension.mid(1).toLower();
        const QString referencePath = run.path("reference" + extension);
        const QByteArray bytes = exported("graph" + extension, [&](const QString& path) {
            SaveGraph(path, extension, run.graph());
        });
        add(name + "/export",
            [&run, extension](benchmark::State& state) { graphExport(state, run, extension); });
        add(name + "/safeWrite",
            [=](benchmark::State& state) { safeWrite(state, referencePath, bytes); });
    }

    run.screen.picture().save(run.path("screen.ppm"), "PPM");
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::white);
    dot.save(run.path("dot.ppm"), "PPM");
    struct RasterReference {
        QString extension;
        const char* toolName;
        ToolCommand tool;
    };
    const RasterReference references[] = {{".JPG", "cjpeg", cjpeg},
                                          {".GIF", "convert", convertToGif}};
    for (const RasterReference& row : references) {
        // Plain copies for the lambdas to capture: clang 14 cannot capture a structured binding.
        const QString extension = row.extension;
        const ToolCommand tool = row.tool;
        const QString name = extension.mid(1).toLower();
        const QString reference = name + '/' + row.toolName;
        add(name + "/export",
            [&run, extension](benchmark::State& state) { graphExport(state, run, extension); });
        add(reference, [&run, extension, tool](benchmark::State& state) {
            toolExport(state, run, extension, tool);
        });
        add(reference + "1x1", [&run, extension, tool](benchmark::State& state) {
            toolStartUp(state, run, extension, tool);
        });
    }
}

} // namespace

// The screen picture's labels need the program's fonts, so its application set-up.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VeltraneApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto run = std::make_unique<const FullRunFiles>();
    registerBenchmarks(*run);
    RatioReporter reporter{{"table/export", "table/safeWrite"},
                           {"emf/export", "emf/safeWrite"},
                           {"wmf/export", "wmf/safeWrite"},
                           {"jpg/export", "jpg/cjpeg", "jpg/cjpeg1x1"},
                           {"gif/export", "gif/convert", "gif/convert1x1"}};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
