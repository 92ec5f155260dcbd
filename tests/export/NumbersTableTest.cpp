/*
 * Saves a model's log as a table of numbers and compares the file byte by byte with the expected
 * text, in tab-separated and comma-separated form, as clipboard text and when saving fails. The
 * fixture starts a model, steps it on and writes its log to one path in a temporary folder. Steps
 * must come before a save, since the step count passed along decides how many records are written.
 * Tests of rounding and of vast values fill a log by hand instead, and those that need a
 * restricted process save from a child.
 */
#include "export/NumbersTable.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "simulation/Population.h"
#include "support/ChildProcess.h"
#include "support/StartedModel.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>

#include <memory>

namespace {

class NumbersTableTest : public ::testing::Test {
protected:
    std::unique_ptr<Population> model = startedModel();
    TempFolder folder;
    // Must stay declared after folder, whose path its initialiser uses. A test may assign another
    // path before calling save, which reads it at each call.
    QString target = folder.path("table.txt");

    void steps(int count) { advance(*model, count); }
    void save() { SaveNumbersTable(target, model->log(), model->stepCount()); }
    // Turns the outcome into text, so that a save run in a child process can hand it back for
    // comparison. Exceptions other than EInOutError pass through.
    std::string saveAndCatch() {
        try {
            save();
            return "saved";
        } catch (const platform::EInOutError& error) {
            return error.what();
        }
    }
};

TEST_F(NumbersTableTest, AfterStartUpHoldsTheHeaderAndTheStartState) {
    save();
    EXPECT_EQ(TempFolder::read(target), "Time\tRabbits\tFoxes\r\n0\t90000\t200\r\n");
}

TEST_F(NumbersTableTest, AfterTwoStepsHoldsEveryLoggedState) {
    steps(2);
    save();
    EXPECT_EQ(TempFolder::read(target),
              "Time\tRabbits\tFoxes\r\n0\t90000\t200\r\n5\t89980\t200\r\n10\t89960\t200\r\n");
}

TEST_F(NumbersTableTest, AfterAFullRunEndsWithTheFinalState) {
    steps(MaxStepCount);
    save();
    const QList<QByteArray> lines = TempFolder::read(target).split('\n');
    // The header, the start state with one record for each of 32000 steps, and the empty piece
    // that split leaves after the last line feed.
    ASSERT_EQ(lines.size(), 1 + 32001 + 1);
    EXPECT_TRUE(lines.back().isEmpty());
    // Record n stands at index 1 + n, and a step advances time by 5: 32000 * 5 = 160000.
    EXPECT_EQ(lines[1 + 32000], "160000\t98523\t36\r");
    EXPECT_EQ(lines[1 + 31999],
              "159995\t" +
                  QByteArray::number(qint64(platform::Round(model->log()[31999].rabbits))) +
                  "\t36\r");
}

TEST_F(NumbersTableTest, CsvHoldsTheSameRowsSeparatedByCommas) {
    steps(2);
    SaveNumbersTable(target, model->log(), model->stepCount(), TableFormat::CommaSeparated);
    EXPECT_EQ(TempFolder::read(target),
              "Time,Rabbits,Foxes\r\n0,90000,200\r\n5,89980,200\r\n10,89960,200\r\n");
}

// Python's csv module reads the CSV of a full run back: every row, as whole numbers, equal
// to the tab-separated table's.
TEST_F(NumbersTableTest, CsvOfAFullRunReadsBackAsTheTable) {
    steps(MaxStepCount);
    save();
    const QString csv = folder.path("table.csv");
    SaveNumbersTable(csv, model->log(), model->stepCount(), TableFormat::CommaSeparated);
    QProcess python;
    // int() raises an error on a field that is no whole number, which makes the exit code nonzero.
    // newline='' leaves the line ends to the csv module.
    python.start("python3", {"-c",
                             "import csv, sys\n"
                             "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                             "print(rows[0])\n"
                             "for row in rows[1:]: print('\\t'.join(str(int(f)) for f in row))\n",
                             csv});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QList<QByteArray> rows = python.readAllStandardOutput().split('\n');
    const QList<QByteArray> table = TempFolder::read(target).split('\n');
    ASSERT_EQ(rows.size(), 1 + 32001 + 1);
    EXPECT_EQ(rows[0], "['Time', 'Rabbits', 'Foxes']");
    // Python prints bare line feeds, so the carriage return is put back before comparing. The last
    // piece is empty and left out.
    for (qsizetype i = 1; i < rows.size() - 1; ++i)
        ASSERT_EQ(rows[i] + '\r', table[i]) << "row " << i;
}

TEST_F(NumbersTableTest, ClipboardTextIsTheTableWithLineFeeds) {
    steps(2);
    save();
    EXPECT_EQ(numbersTableText(model->log(), model->stepCount()).toLatin1(),
              TempFolder::read(target).replace("\r\n", "\n"));
}

// 198.5 goes down to 198 but 199.5 up to 200, and -0.5 gives 0 without a minus sign.
TEST_F(NumbersTableTest, TiesRoundToEven) {
    auto log = std::make_unique<PopulationLog>();
    (*log)[0] = {0, 198.5, 199.5};
    (*log)[1] = {5, 2.5, -0.5};
    SaveNumbersTable(target, *log, 1);
    EXPECT_EQ(TempFolder::read(target), "Time\tRabbits\tFoxes\r\n0\t198\t200\r\n5\t2\t0\r\n");
}

// Beyond the 64-bit range a changed model's population is written as the double's whole
// decimal value, never wrapped or clamped.
TEST_F(NumbersTableTest, VastPopulationsAreWrittenAsTheirWholeDecimalValue) {
    auto log = std::make_unique<PopulationLog>();
    (*log)[0] = {0, std::ldexp(1.0, 70), -std::ldexp(1.0, 64)};
    (*log)[1] = {5, 9223372036854774784.0, 1e300};
    // 9223372036854774784 is 2^63 - 1024, the largest double below 2^63, so it checks the last
    // value that still fits a signed 64-bit integer.
    SaveNumbersTable(target, *log, 1);
    const QList<QByteArray> lines = TempFolder::read(target).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "0\t1180591620717411303424\t-18446744073709551616\r");
    const QList<QByteArray> fields = lines[2].chopped(1).split('\t');
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[1], "9223372036854774784");
    // The double nearest 1e300, worked out exactly elsewhere: its 301 digits.
    EXPECT_EQ(fields[2], "1000000000000000052504760255204420248704468581108159154915854115511802"
                         "4579889081957863713750804478640437044438328838781769425232353604305756"
                         "4479218478670698284838720092657580373783023379478809005936895323497079"
                         "9945081119038967640880074652742780142494579258788820056842838115669472"
                         "196386865459400540160");
}

TEST_F(NumbersTableTest, ReplacesALongerFileEntirely) {
    // Longer than the new table, so any old bytes left behind would show as trailing x's.
    TempFolder::write(target, QByteArray(100000, 'x'));
    save();
    EXPECT_EQ(TempFolder::read(target), "Time\tRabbits\tFoxes\r\n0\t90000\t200\r\n");
    EXPECT_EQ(folder.entries(), QStringList{"table.txt"});
}

TEST_F(NumbersTableTest, ReadOnlyFileIsRefusedAndKeepsItsContents) {
    TempFolder::write(target, "old contents");
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    // A privileged process may write despite the permission bits, so the save runs unprivileged.
    const std::string result = runInChild({.unprivileged = true}, [&] { return saveAndCatch(); });
    EXPECT_EQ(result, "File access denied");
    EXPECT_EQ(TempFolder::read(target), "old contents");
    EXPECT_EQ(folder.entries(), QStringList{"table.txt"});
}

TEST_F(NumbersTableTest, FullDiskIsReportedAndKeepsTheOldFile) {
    // Even at the shortest row of 7 bytes, 32001 rows take 224007 bytes, so the limit is reached
    // partway through the table.
    steps(MaxStepCount);
    TempFolder::write(target, "old contents");
    const std::string result =
        runInChild({.fileSizeLimit = 100000}, [&] { return saveAndCatch(); });
    EXPECT_EQ(result, "Disk full");
    EXPECT_EQ(TempFolder::read(target), "old contents");
    EXPECT_EQ(folder.entries(), QStringList{"table.txt"});
}

TEST_F(NumbersTableTest, MissingFolderIsAnInOutError) {
    target = folder.path("gone/table.txt");
    EXPECT_THROW(save(), platform::EInOutError);
}

} // namespace
