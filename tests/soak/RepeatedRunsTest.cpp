// A long session in one process: full run after full run, each saved as the table and as
// every graph file. Nothing may pile up between runs, and since a run is deterministic,
// every run must write exactly what the first one wrote, but for the moment a PDF records.
#include "export/GraphExport.h"
#include "export/NumbersTable.h"
#include "graph/HeadlessGraph.h"
#include "simulation/Population.h"
#include "support/StartedModel.h"
#include "support/TempFolder.h"
#include "support/WithoutCreationDate.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <memory>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; GCC installs no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int Runs = 20;
// Far below one more log, screen picture or saved table per run over the 18 runs compared.
constexpr long AllowedGrowth = 4L << 20;

#if defined(__SANITIZE_ADDRESS__)
// The resident set would count the freed blocks that AddressSanitizer holds back (up to
// 256 MB) to catch late uses; its own count of the bytes still allocated leaves them out.
long memoryInUse() {
    return long(__sanitizer_get_current_allocated_bytes());
}
#else
long memoryInUse() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}
#endif

// The table and every graph file of the run the model has made, by file name.
std::map<QString, QByteArray> saveEverything(const HeadlessGraph& screen, const Population& model,
                                             const TempFolder& folder) {
    std::map<QString, QByteArray> files;
    const auto keep = [&](const QString& name) {
        files[name] = withoutCreationDate(TempFolder::read(folder.path(name)));
    };
    SaveNumbersTable(folder.path("table.txt"), model.log(), model.stepCount());
    keep("table.txt");
    const GraphPicture graph =
        populationGraph(model.log(), model.stepCount(), HeadlessGraph::Size, screen.picture());
    for (const GraphFormat& format : graphFormats()) {
        const QString name = QStringLiteral("graph") + QLatin1String(format.extension);
        SaveGraph(folder.path(name), QLatin1String(format.extension), graph);
        keep(name);
    }
    return files;
}

TEST(RepeatedRuns, TwentyFullRunsWithEveryExportNeitherGrowNorChange) {
    HeadlessGraph screen;
    Population model;
    model.addObserver(screen);
    TempFolder folder;
    std::map<QString, QByteArray> first;
    // Taken at the same point of runs 2 and 20, with that run's files still held.
    long inUseAfterSecondRun = 0;
    long inUseAfterLastRun = 0;
    for (int run = 1; run <= Runs; ++run) {
        model.start(defaultParameters(), DefaultStart);
        advance(model, MaxStepCount);
        const std::map<QString, QByteArray> files = saveEverything(screen, model, folder);
        if (run == 1)
            first = files;
        if (run == 2)
            inUseAfterSecondRun = memoryInUse();
        if (run == Runs)
            inUseAfterLastRun = memoryInUse();
        for (const auto& [name, bytes] : first)
            ASSERT_TRUE(files.at(name) == bytes) << name.toStdString() << " differs in run " << run;
    }
    for (const auto& [name, bytes] : first)
        EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
    const long growth = inUseAfterLastRun - inUseAfterSecondRun;
    EXPECT_LT(growth, AllowedGrowth) << "grew by " << growth << " bytes from run 2 to run " << Runs;
}

} // namespace
