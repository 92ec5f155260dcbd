// The built program's sweeps: many runs from one command line, one table line each.
#include "support/BuiltProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QThread>

#include <charconv>
#include <cmath>
#include <optional>

#include <sys/stat.h>

namespace {

// Eighteen full runs of the program's model, its own among them: 90000 rabbits, 200 foxes,
// step 5, the fourteenth in the grid.
const QStringList GridOfRuns = {"--sweep",     "foxes=0:200:3", "--sweep",
                                "step=5:50:2", "--sweep",       "rabbits=60000:120000:3"};
// Three numbers of foxes times two steps times three numbers of rabbits. A change to GridOfRuns
// has to be carried over here and to ProgramsOwnRun.
constexpr int GridRunCount = 18;
// Counted from 0, with the first axis varying slowest: foxes 200 is value 2, step 5 is value 0 and
// rabbits 90000 is value 1, so the row is 2 * 6 + 0 * 3 + 1 = 13.
constexpr int ProgramsOwnRun = 13;

// Rabbits alone, multiplying by 101 a step when they grow by 2 per time unit: they leave
// the range at step 148.
const QStringList LeavingRuns = {"--foxes", "0",       "--step",
                                 "50",      "--sweep", "a=6.666666666666667e-05:2:2"};

// Start values whose shortest texts are 1e+05, 2e+05 and 3e+05, which --rabbits refuses: the
// table writes them whole.
const QStringList WholeCountRuns = {"--steps", "3000", "--sweep", "rabbits=100000:300000:3"};

// Far more full runs than a test waits for.
const QStringList EndlessRuns = {"--sweep", "foxes=1:2000:100000", "--threads", "2"};

// Reads a text as a number only if the whole of it is one. Empty text, trailing characters and
// values outside double's range give nothing, and so does a leading '+', which from_chars does not
// take; percentShown removes it first.
std::optional<double> number(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (bytes.isEmpty() || error != std::errc() || end != bytes.data() + bytes.size())
        return std::nullopt;
    return value;
}

// The table's lines, each field by its column's title.
QList<QMap<QString, QString>> readTable(const QByteArray& table) {
    // A table that ends in a line end splits into its lines and one empty piece. Taking that piece
    // off checks the ending and keeps it from being read as a row.
    QList<QByteArray> lines = table.split('\n');
    EXPECT_TRUE(lines.takeLast().isEmpty());
    // Lines end in "\r\n": the split took the '\n', and chopped(1) takes the '\r', without which
    // the last title would not match its name in the tests.
    const QStringList titles = QString::fromLatin1(lines.takeFirst().chopped(1)).split(',');
    QList<QMap<QString, QString>> rows;
    for (const QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        const QStringList fields = QString::fromLatin1(line.chopped(1)).split(',');
        EXPECT_EQ(fields.size(), titles.size());
        QMap<QString, QString> row;
        // The size check above does not stop the function, so the loop keeps to the shorter list
        // and a malformed line is reported without an index out of range.
        for (qsizetype i = 0; i < std::min(fields.size(), titles.size()); ++i)
            row[titles[i]] = fields[i];
        rows << row;
    }
    return rows;
}

// Splits each line at its first ": " and keeps the rest whole, so a value may contain the
// separator itself. A figure the summary lacks later reads as an empty string.
QMap<QString, QString> readSummary(const QByteArray& summary) {
    QMap<QString, QString> figures;
    for (const QString& line : linesOf(summary))
        figures[line.section(QStringLiteral(": "), 0, 0)] = line.section(QStringLiteral(": "), 1);
    return figures;
}

// A percentage as the summary shows it, "+3.87 %" or "3.5e-11 %".
double percentShown(QString text) {
    // Removes the space and the percent sign, so "+3.87 %" becomes 3.87. Text that holds no
    // number, such as the dash for a missing figure, becomes NaN, which no margin in expectShownAs
    // accepts.
    text.chop(2);
    if (text.startsWith('+'))
        text.remove(0, 1);
    return number(text).value_or(NAN);
}

// Half a unit in the last place the summary shows of a figure: whole numbers, hundredths of
// a percent, and two significant digits of the half-step change.
void expectShownAs(const QString& row, const QString& shown, const char* figure, double margin) {
    // An empty field means the run has no such figure, and the summary must then show a dash
    // rather than a number.
    if (row.isEmpty()) {
        EXPECT_EQ(shown, QStringLiteral("\u2014")) << figure;
        return;
    }
    const double value = *number(row);
    // A margin of 0 asks for half a unit in the second significant digit, worked out from the
    // value. For 3.46e-11 the logarithm's floor is -11, so the margin is 0.5 * 10^-12; the shown
    // 3.5e-11 is 4e-13 away and passes. A value of 0 has no logarithm and must be shown as 0.
    const double roundedMargin = margin > 0 ? margin
                                 : value == 0
                                     ? 0
                                     : 0.5 * std::pow(10, std::floor(std::log10(value)) - 1);
    // The comparison goes through std::string to compare the text, not the pointers. The period is
    // a plain number; the other figures carry a percent sign.
    const double seen =
        figure == std::string("measured period") ? *number(shown) : percentShown(shown);
    // The small factor lets a value pass that lies right at the rounding limit, where the
    // subtraction's own error could push it over.
    EXPECT_LE(std::fabs(seen - value), roundedMargin * (1 + 1e-9))
        << figure << ": " << row.toStdString() << " shown as " << shown.toStdString();
}

// The options of a sweep's row as a single run: the options the sweep did not vary, then
// the row's values of those it did.
QStringList singleRunOf(const QStringList& sweep, const QMap<QString, QString>& row) {
    // Holds just the names that the sweeps of this test vary; a sweep of another name needs its
    // option added here.
    const QMap<QString, QString> optionOf = {{"rabbits", "--rabbits"},
                                             {"foxes", "--foxes"},
                                             {"a", "--rabbit-growth"},
                                             {"step", "--step"}};
    QStringList options;
    // Walks the list two entries at a time, so each option in it must be followed by its value as
    // a separate argument.
    for (qsizetype i = 0; i + 1 < sweep.size(); i += 2) {
        // For "foxes=0:200:3" the part before '=' gives both the option --foxes and the column to
        // read. The row's text is passed on unchanged, so the single run starts from the number
        // the table states.
        if (sweep[i] == "--sweep")
            options << optionOf[sweep[i + 1].section('=', 0, 0)]
                    << row[sweep[i + 1].section('=', 0, 0)];
        else
            options << sweep[i] << sweep[i + 1];
    }
    return options;
}

TEST(SweepCommandLine, RowsHoldTheSummarysFiguresOfTheSameRuns) {
    TempFolder folder;
    // Guards the comparison of "left range at step" below, which would also hold if both sides
    // were empty in every run.
    bool sawLeavingAt148 = false;
    for (const QStringList& runs : {GridOfRuns, LeavingRuns, WholeCountRuns}) {
        const ProgramResult sweep =
            veltrane(runs + QStringList{"--sweep-table", "sweep.csv"}, folder.path({}));
        ASSERT_EQ(sweep.status, 0) << sweep.errors.toStdString();
        EXPECT_TRUE(sweep.output.isEmpty());
        const auto rows = readTable(TempFolder::read(folder.path("sweep.csv")));
        ASSERT_EQ(rows.size(), runs == GridOfRuns ? GridRunCount : runs == LeavingRuns ? 2 : 3);
        for (const auto& row : rows) {
            const QStringList single = singleRunOf(runs, row);
            // Names the single run in every failure below, so it can be repeated by hand.
            SCOPED_TRACE(single.join(' ').toStdString());
            const ProgramResult result =
                veltrane(single + QStringList{"--summary"}, folder.path({}));
            ASSERT_EQ(result.status, 0) << result.errors.toStdString();
            const auto summary = readSummary(result.output);
            // The summary shows whole animals while the table keeps the full figure, so the
            // table's is rounded here. A summary figure that is missing or unreadable is an empty
            // optional and equals no number.
            EXPECT_EQ(number(summary["rabbits"]), std::nearbyint(*number(row["end rabbits"])));
            EXPECT_EQ(number(summary["foxes"]), std::nearbyint(*number(row["end foxes"])));
            expectShownAs(row["measured period"], summary["measured period"], "measured period",
                          0.5);
            expectShownAs(row["drift"], summary["drift"], "drift", 0.005);
            expectShownAs(row["half-step change"], summary["half-step change"], "half-step change",
                          0);
            // A run that stays in range has an empty field in the table and no such line in the
            // summary; value() then gives an empty string, and the two agree.
            EXPECT_EQ(row["left range at step"], summary.value("left range at step"));
            sawLeavingAt148 = sawLeavingAt148 || row["left range at step"] == "148";
        }
        if (runs == GridOfRuns) {
            // The table writes the drift with more digits, so only its first four characters are
            // compared with the known figure.
            EXPECT_EQ(rows[ProgramsOwnRun]["drift"].left(4), "3.87");
        }
    }
    EXPECT_TRUE(sawLeavingAt148);
}

TEST(SweepCommandLine, PartsPutTogetherAndAnyThreadsMakeTheSameTable) {
    TempFolder folder;
    // Each call writes the same file again and reads it at once, so a result must be kept as
    // bytes, not as a path.
    const auto table = [&](const QStringList& options) {
        const ProgramResult result = veltrane(
            GridOfRuns + options + QStringList{"--sweep-table", "part.csv"}, folder.path({}));
        EXPECT_EQ(result.status, 0) << result.errors.toStdString();
        return TempFolder::read(folder.path("part.csv"));
    };
    // One thread makes the table the others are measured against; with more threads, runs may end
    // in another order, but their rows must not.
    const QByteArray whole = table({"--threads", "1"});
    EXPECT_EQ(whole.count('\n'), 1 + GridRunCount);
    EXPECT_EQ(table({"--threads", "2"}), whole);
    EXPECT_EQ(table({"--shard", "1/1"}), whole);
    // Three parts of six runs, and more parts than runs, some of them empty.
    for (const int parts : {3, 20}) {
        // Parts are joined in order with nothing between them. With 20 parts for 18 runs at least
        // two have no rows, and these must add no bytes that would show in the joined table.
        QByteArray joined;
        for (int part = 1; part <= parts; ++part) {
            const QByteArray rows =
                table({"--shard", QStringLiteral("%1/%2").arg(part).arg(parts)});
            // Only part 1 carries the titles; repeated in each part, they would end up between the
            // rows.
            EXPECT_EQ(rows.startsWith("foxes,step,rabbits,"), part == 1) << part << "/" << parts;
            joined += rows;
        }
        EXPECT_EQ(joined, whole) << parts << " parts";
    }
}

struct BadSweep {
    QStringList arguments;
    const char* line; // the one line on standard error
};

TEST(SweepCommandLine, BadSweepOptionsSayWhyAndWriteNothing) {
    const QStringList table = {"--sweep-table", "t.csv"};
    // A sweep that is accepted as it stands, so in the cases built on it the option added is the
    // one thing to refuse.
    const QStringList sweep = QStringList{"--sweep", "a=1:2:3"} + table;
    // Several cases sit just past a limit: a COUNT of 10000001, or part 4 of 3. In the sweep of
    // foxes and rabbits each COUNT is allowed, and only their product, 10000 * 1001 = 10010000, is
    // too large.
    const BadSweep cases[] = {
        {QStringList{"--sweep", "a=1:2"} + table,
         "--sweep: Takes NAME=FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, not \"a=1:2\"."},
        {QStringList{"--sweep=step=lin:1:2:3"} + table,
         "--sweep: Takes NAME=FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, not "
         "\"step=lin:1:2:3\"."},
        {QStringList{"--sweep", "1:2:3"} + table,
         "--sweep: Takes NAME=FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, not \"1:2:3\"."},
        {QStringList{"--sweep", "wolves=1:2:3"} + table,
         "--sweep: Sweeps rabbits, foxes, a, b, c, d, step or tolerance, not \"wolves\"."},
        {QStringList{"--sweep", "a=1:2:x"} + table,
         "--sweep: Takes a COUNT from 1 to 10000000, not \"x\"."},
        {QStringList{"--sweep", "a=1:2:0"} + table,
         "--sweep: Takes a COUNT from 1 to 10000000, not \"0\"."},
        {QStringList{"--sweep", "a=1:2:10000001"} + table,
         "--sweep: Takes a COUNT from 1 to 10000000, not \"10000001\"."},
        {QStringList{"--sweep", "step=0:50:3"} + table,
         "--sweep: Takes for step a width from 0.001 to 50 time units, not \"0\"."},
        {QStringList{"--sweep", "tolerance=1e-15:1e-2:3"} + table,
         "--sweep: Takes for tolerance a tolerance from 1e-14 to 1e-2, not \"1e-15\"."},
        {QStringList{"--sweep", "rabbits=-1:5:3"} + table,
         "--sweep: Takes for rabbits a number from 0 to 1e300, not \"-1\"."},
        {QStringList{"--sweep", "c=0:nan:3"} + table,
         "--sweep: Takes for c a finite number, 0 or more, not \"nan\"."},
        {QStringList{"--sweep", "foxes=log:0:200:3"} + table,
         "--sweep: Takes log spacing between values above 0, not \"0\"."},
        {QStringList{"--sweep", "b=1:2:3", "--sweep", "b=2:3:4"} + table,
         "--sweep: Sweeps b more than once."},
        {QStringList{"--sweep", "foxes=0:2000:10000", "--sweep", "rabbits=0:1000:1001"} + table,
         "--sweep: Makes 10010000 runs; a sweep makes at most 10000000."},
        {sweep + QStringList{"--shard", "0/3"},
         "--shard: Takes K/N, part K of N parts with K from 1 to N, not \"0/3\"."},
        {sweep + QStringList{"--shard", "4/3"},
         "--shard: Takes K/N, part K of N parts with K from 1 to N, not \"4/3\"."},
        {sweep + QStringList{"--shard", "1/0"},
         "--shard: Takes K/N, part K of N parts with K from 1 to N, not \"1/0\"."},
        {sweep + QStringList{"--shard", "2"},
         "--shard: Takes K/N, part K of N parts with K from 1 to N, not \"2\"."},
        {sweep + QStringList{"--threads", "0"},
         "--threads: Takes a whole number from 1 to 1024, not \"0\"."},
        {table, "--sweep-table: Needs --sweep to say which runs to make."},
        {{"--sweep", "a=1:2:3"}, "--sweep: Needs --sweep-table FILE for its rows."},
        {{"--threads", "2"}, "--threads: Works only with --sweep."},
        {{"--shard", "1/2"}, "--shard: Works only with --sweep."},
        {sweep + QStringList{"--summary"},
         "--summary: Cannot go with --sweep, which writes its table alone."},
        {sweep + QStringList{"--table", "run.csv"},
         "--table: Cannot go with --sweep, which writes its table alone."},
        {sweep + QStringList{"--graph", "run.png"},
         "--graph: Cannot go with --sweep, which writes its table alone."},
        {sweep + QStringList{"--phase-plane", "plane.png"},
         "--phase-plane: Cannot go with --sweep, which writes its table alone."},
        {sweep + QStringList{"--report", "run.pdf"},
         "--report: Cannot go with --sweep, which writes its table alone."},
        {sweep + table, "--sweep-table: Given more than once."},
    };
    for (const BadSweep& c : cases) {
        const std::string shown = c.arguments.join(' ').toStdString();
        // A new folder for each case, so a file left behind is charged to the case that wrote it.
        TempFolder folder;
        const ProgramResult result = veltrane(c.arguments, folder.path({}));
        EXPECT_EQ(result.status, 2) << shown;
        const QStringList lines = linesOf(result.errors);
        // Stops the test when there is not one line, as the next check reads lines[0].
        ASSERT_EQ(lines.size(), 1) << shown << ": " << result.errors.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("veltrane: ") + QString::fromUtf8(c.line)) << shown;
        EXPECT_TRUE(result.output.isEmpty()) << shown;
        // Looks at the whole folder rather than at the named files, so a temporary file would be
        // noticed too.
        EXPECT_TRUE(folder.entries().isEmpty()) << shown;
    }
}

const QByteArray OldTable = "the table of an earlier sweep\n";

TEST(SweepCommandLine, FullDiskExitsWithOneAndLeavesTheOldTableAlone) {
    TempFolder folder;
    TempFolder::write(folder.path("all.csv"), OldTable);
    // The limit stands in for a full disk. The table of the 18 runs has to be longer than 1024
    // bytes for it to take effect, so a much smaller grid would end with status 0.
    const ProgramResult result = veltrane(GridOfRuns + QStringList{"--sweep-table", "all.csv"},
                                          folder.path({}), {.fileSizeLimit = 1024});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(linesOf(result.errors), QStringList({"veltrane: all.csv: Disk full."}));
    EXPECT_EQ(TempFolder::read(folder.path("all.csv")), OldTable);
    // The failed write must also leave no partial file beside the old table.
    EXPECT_EQ(folder.entries(), QStringList({"all.csv"}));
}

// Whether the process has a file without a name in the folder, with rows in it.
bool writesUnnamedFileIn(qint64 pid, const QString& folder) {
    // Linux lists a process's open files here as links. For a file without a name the link's text
    // is a path in its folder followed by "(deleted)", which is what the loop looks for.
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::Files | QDir::System)) {
        const QString file = QFile::symLinkTarget(fds + '/' + fd);
        // stat follows the link to the open file itself, though no path in the folder leads to it.
        // A size above 0 shows that output has already reached the file, so a kill after this
        // point interrupts the writing.
        struct stat status {};
        if (file.startsWith(folder + '/') && file.endsWith(QLatin1String("(deleted)")) &&
            ::stat(QFile::encodeName(fds + '/' + fd).constData(), &status) == 0 &&
            status.st_size > 0)
            return true;
    }
    return false;
}

TEST(SweepCommandLine, KilledMidwayLeavesTheTargetAsItWasAndNoFileBeside) {
    TempFolder folder;
    TempFolder::write(folder.path("old.csv"), OldTable);
    // One target exists before the sweep and the other does not: the first must keep its content,
    // the second must not appear.
    for (const char* name : {"old.csv", "new.csv"}) {
        QProcess process;
        process.setWorkingDirectory(folder.path({}));
        // Started through QProcess here because the test needs the running program's process id
        // and has to kill it.
        process.start(QStringLiteral(VELTRANE_PROGRAM),
                      EndlessRuns + QStringList{"--sweep-table", name});
        ASSERT_TRUE(process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // Looks every 10 ms for up to 30 seconds; the check after the loop tells a file found from
        // time run out.
        while (!writesUnnamedFileIn(process.processId(), folder.path()) && waited.elapsed() < 30000)
            QThread::msleep(10);
        EXPECT_TRUE(writesUnnamedFileIn(process.processId(), folder.path())) << name;
        // On Linux this signal cannot be caught, so the program gets no chance to tidy up. The
        // folder stays as it was because the unfinished table has no name in it, and the system
        // frees the file when its last descriptor closes.
        process.kill();
        ASSERT_TRUE(process.waitForFinished());
        // Confirms that the kill ended the program, not a sweep that finished or failed before it.
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << name;
    }
    EXPECT_EQ(TempFolder::read(folder.path("old.csv")), OldTable);
    EXPECT_EQ(folder.entries(), QStringList({"old.csv"}));
}

TEST(SweepCommandLine, StandardOutputTakesTheTableLineByLineAsRunsEnd) {
    TempFolder folder;
    const ProgramResult toFile =
        veltrane(GridOfRuns + QStringList{"--sweep-table", "sweep.csv"}, folder.path({}));
    const ProgramResult toOutput =
        veltrane(GridOfRuns + QStringList{"--sweep-table", "-"}, folder.path({}));
    EXPECT_EQ(toOutput.status, 0) << toOutput.errors.toStdString();
    EXPECT_EQ(toOutput.output, TempFolder::read(folder.path("sweep.csv")));
    // A "-" must mean standard output, not a file of that name, so the first run's table is still
    // the only entry.
    EXPECT_EQ(folder.entries(), QStringList({"sweep.csv"}));

    QProcess endless;
    endless.start(QStringLiteral(VELTRANE_PROGRAM),
                  EndlessRuns + QStringList{"--sweep-table", "-"});
    QByteArray seen;
    // Reads until the titles and two rows have come, or until 30 seconds pass without new output.
    while (seen.count('\n') < 3 && endless.waitForReadyRead(30000))
        seen += endless.readAllStandardOutput();
    // This has to come before the kill: rows seen while the program still runs show that they are
    // not held back until the sweep ends.
    EXPECT_EQ(endless.state(), QProcess::Running) << "the sweep ended before its rows came";
    endless.kill();
    endless.waitForFinished();
    EXPECT_TRUE(seen.startsWith("foxes,end rabbits,")) << seen.left(80).toStdString();
    EXPECT_GE(seen.count('\n'), 3);
}

} // namespace
