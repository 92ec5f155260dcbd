/*
 * Checks the table of a sweep as text, as numbers and as bytes. Header and lines are first
 * compared with written-out strings, then a saved file is read back and held against runs computed
 * here. saveSweepTable either computes the runs of a range itself, on a given number of threads,
 * or writes figures it is handed, and both ways must give the same file. The last test saves in a
 * child process with a limit on file size, so that the write fails midway.
 */
#include "export/SweepTable.h"
#include "platform/Errors.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// Smallest and largest stand side by side for each animal, though RunNumbers holds them as pairs
// of rabbits and foxes.
const std::string FigureHeader = "end rabbits,end foxes,min rabbits,max rabbits,min foxes,"
                                 "max foxes,measured period,drift,half-step change,"
                                 "left range at step\r\n";

// A grid of 4 steps by 5 fox counts, 20 runs in all.
SweepPlan twoAxes() {
    SweepPlan plan;
    plan.steps = 3000;
    plan.axes = {{SweepQuantity::Step, 1, 50, 4, true}, {SweepQuantity::Foxes, 0, 300, 5, false}};
    return plan;
}

TEST(SweepTable, HeaderNamesTheSweptQuantitiesThenTheFigures) {
    EXPECT_EQ(sweepTableHeader(twoAxes()), "step,foxes," + FigureHeader);
    // With no axes there is no swept column, and the figures stand alone.
    EXPECT_EQ(sweepTableHeader(SweepPlan{}), FigureHeader);
}

TEST(SweepTable, LineHoldsShortestNumbersAndEmptyFieldsForUndefinedFigures) {
    const SweepPlan plan = twoAxes();
    // The swept values are overwritten to give them known texts. The line must take them from the
    // row's point and not work them out again from run 7 of the plan.
    SweepRow row{7, plan.pointAt(7), {}};
    row.point.model.step = 0.1;
    row.point.start.foxes = 2.5;
    // The pairs are end, least and most, so 0, 36 and 98523, 1e300 come out interleaved as
    // 0,98523,36,1e+300. The missing period leaves nothing between two commas.
    row.numbers = {
        {89980.00000000001, 1e-7}, {0, 36}, {98523, 1e300}, std::nullopt, -0.25, 1.5e-20, 148};
    EXPECT_EQ(sweepTableLine(plan, row), "0.1,2.5,89980.00000000001,1e-07,0,98523,36,1e+300,,"
                                         "-0.25,1.5e-20,148\r\n");
    // Undefined figures at the end still leave their commas, so every line has as many fields as
    // the header.
    row.numbers = {{1, 2}, {3, 4}, {5, 6}, 30608.5, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(sweepTableLine(plan, row), "0.1,2.5,1,2,3,5,4,6,30608.5,,,\r\n");
}

// A whole count is written in plain digits, as the command line's --rabbits and --foxes take
// it, where the shortest text would be 1e+05; a count beyond the whole numbers a double
// holds (2^53) keeps its shortest text, and so does every number that counts no animals.
TEST(SweepTable, WholeCountsAreWrittenWhole) {
    SweepPlan plan;
    plan.axes = {{SweepQuantity::Rabbits, 100000, 300000, 3, false},
                 {SweepQuantity::Foxes, 2e5, 2e5, 1, false},
                 {SweepQuantity::RabbitGrowth, 1e5, 1e5, 1, false}};
    // Run 2 is the third rabbit count, 300000; the other axes have one value each. The growth of
    // 1e5 counts no animals and stays 1e+05, as does the period 2e+05.
    SweepRow row{2, plan.pointAt(2), {}};
    row.numbers = {{1e6, 4e5}, {0, 3e7}, {1e16, 1.5e5}, 2e5, 1e5, std::nullopt, std::nullopt};
    EXPECT_EQ(sweepTableLine(plan, row), "300000,200000,1e+05,1000000,400000,0,1e+16,30000000,"
                                         "150000,2e+05,1e+05,,\r\n");
    // 9007199254740991 is 2^53 - 1, still written whole, and half an animal keeps its fraction.
    // The swept fields take the first 20 characters, and the two end counts with their commas the
    // next 26.
    row.numbers.end = {9007199254740991.0, 100000.5};
    EXPECT_EQ(sweepTableLine(plan, row).substr(20, 26), "9007199254740991,100000.5,");
}

// A table's fields read back as numbers: empty fields as nothing.
std::vector<std::vector<std::optional<double>>> readTable(const QByteArray& table) {
    std::vector<std::vector<std::optional<double>>> rows;
    for (const QByteArray& line : table.split('\n')) {
        // The table ends with a line break, so the split leaves an empty last piece.
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r'));
        std::vector<std::optional<double>> fields;
        for (const QByteArray& field : line.chopped(1).split(',')) {
            if (field.isEmpty()) {
                fields.emplace_back();
                continue;
            }
            double value = 0;
            // The number must fill the whole field: stray characters after it would leave end
            // short and fail.
            const auto [end, error] =
                std::from_chars(field.data(), field.data() + field.size(), value);
            EXPECT_TRUE(error == std::errc() && end == field.data() + field.size())
                << field.toStdString();
            fields.emplace_back(value);
        }
        rows.push_back(fields);
    }
    return rows;
}

// The step is a whole number, turned into a double to stand in the same vector as the other
// fields.
std::optional<double> asField(const std::optional<int>& step) {
    return step ? std::optional<double>(*step) : std::nullopt;
}

TEST(SweepTable, SavedTableReadsBackToEachRunsNumbers) {
    TempFolder folder;
    SweepPlan plan = twoAxes();
    // Two growth values double the grid to 40 runs and add a third swept column.
    plan.axes.push_back({SweepQuantity::RabbitGrowth, 6.666666666666667e-05, 2, 2, false});
    saveSweepTable(folder.path("sweep.csv"), plan, {0, plan.runCount()}, 2);
    const QByteArray table = TempFolder::read(folder.path("sweep.csv"));
    ASSERT_TRUE(table.startsWith("step,foxes,a,end rabbits,"));
    const auto rows = readTable(table.mid(table.indexOf('\n') + 1));
    // ASSERT, because the loop below indexes the rows by run.
    ASSERT_EQ(std::int64_t(rows.size()), plan.runCount());
    bool someLeftTheRange = false;
    for (std::int64_t i = 0; i < plan.runCount(); ++i) {
        const SweepPoint point = plan.pointAt(i);
        const RunNumbers numbers = runNumbers(point, plan.steps);
        someLeftTheRange = someLeftTheRange || numbers.leftRangeAt;
        const std::vector<std::optional<double>> expected = {point.model.step,
                                                             point.start.foxes,
                                                             point.model.coefficients.values[0],
                                                             numbers.end.rabbits,
                                                             numbers.end.foxes,
                                                             numbers.least.rabbits,
                                                             numbers.most.rabbits,
                                                             numbers.least.foxes,
                                                             numbers.most.foxes,
                                                             numbers.measuredPeriod,
                                                             numbers.driftPercent,
                                                             numbers.halfStepChangePercent,
                                                             asField(numbers.leftRangeAt)};
        // Compared without tolerance: each double must survive the way through text, and an
        // undefined figure must come back empty.
        EXPECT_EQ(rows[std::size_t(i)], expected) << "run " << i;
    }
    // Makes sure the last column was tried with a value and not only with empty fields.
    EXPECT_TRUE(someLeftTheRange);
    EXPECT_EQ(folder.entries(), QStringList({"sweep.csv"}));
}

TEST(SweepTable, PartsWrittenInOrderMakeTheWholeTableOnAnyThreads) {
    TempFolder folder;
    const SweepPlan plan = twoAxes();
    // One thread gives the table the others are measured against.
    saveSweepTable(folder.path("whole.csv"), plan, {0, plan.runCount()}, 1);
    const QByteArray whole = TempFolder::read(folder.path("whole.csv"));
    ASSERT_TRUE(whole.startsWith("step,foxes,"));
    for (const int threads : {2, 5}) {
        saveSweepTable(folder.path("again.csv"), plan, {0, plan.runCount()}, threads);
        EXPECT_EQ(TempFolder::read(folder.path("again.csv")), whole) << threads << " threads";
    }
    // The first part may hold no run, and then the second begins the grid too.
    QByteArray joined;
    // A range is a first run and a count, so {6, 14} is runs 6 to 19, the end of the grid. The
    // header is asked for as long as nothing has been joined, and left out after that, or it would
    // stand in the middle of the table.
    for (const SweepRange part :
         {SweepRange{0, 0}, SweepRange{0, 6}, SweepRange{6, 0}, SweepRange{6, 14}}) {
        saveSweepTable(folder.path("part.csv"), plan, part, 2,
                       joined.isEmpty() ? SweepTableHeader::Written : SweepTableHeader::LeftOut);
        joined += TempFolder::read(folder.path("part.csv"));
    }
    EXPECT_EQ(joined, whole);
}

// The Explorer keeps each run's figures and writes its table from them: the same bytes as
// the sweep computed and written as its rows come, for the whole grid or its first runs.
TEST(SweepTable, KeptFiguresMakeTheComputedSweepsTable) {
    TempFolder folder;
    const SweepPlan plan = twoAxes();
    saveSweepTable(folder.path("computed.csv"), plan, {0, plan.runCount()}, 2);
    const QByteArray computed = TempFolder::read(folder.path("computed.csv"));
    std::vector<RunNumbers> kept;
    for (std::int64_t i = 0; i < plan.runCount(); ++i)
        kept.push_back(runNumbers(plan.pointAt(i), plan.steps));
    saveSweepTable(folder.path("kept.csv"), plan, kept);
    EXPECT_EQ(TempFolder::read(folder.path("kept.csv")), computed);

    constexpr int FirstRuns = 7;
    saveSweepTable(folder.path("first.csv"), plan, std::span(kept).first(FirstRuns));
    // The header and seven rows. The split takes away the line feeds but not the carriage returns,
    // so joining with a line feed and adding the last one restores the bytes.
    const QList<QByteArray> lines = computed.split('\n').mid(0, 1 + FirstRuns);
    EXPECT_EQ(TempFolder::read(folder.path("first.csv")), lines.join('\n') + '\n');
}

// A disk that fills up midway: the table is never half there, and nothing is left beside it.
TEST(SweepTable, FailingWriteKeepsTheOldTableAndLeavesNothing) {
    TempFolder folder;
    TempFolder::write(folder.path("sweep.csv"), "old table\n");
    // The limit of 2048 bytes holds in the child only. The error is caught there and turned into
    // text, since a string is what the child hands back.
    const std::string result = runInChild({.fileSizeLimit = 2048, .timeLimit = 60}, [&] {
        const SweepPlan plan = twoAxes();
        try {
            saveSweepTable(folder.path("sweep.csv"), plan, {0, plan.runCount()}, 2);
            return std::string("saved");
        } catch (const platform::EInOutError& error) {
            return std::string(error.what()) + " " + std::to_string(error.code());
        }
    });
    // Writing past a file size limit fails with EFBIG, which here stands in for a full disk.
    EXPECT_EQ(result, "Disk full " + std::to_string(EFBIG));
    EXPECT_EQ(TempFolder::read(folder.path("sweep.csv")), "old table\n");
    // Whatever the save wrote before it failed must be gone from the folder.
    EXPECT_EQ(folder.entries(), QStringList({"sweep.csv"}));
}

} // namespace
