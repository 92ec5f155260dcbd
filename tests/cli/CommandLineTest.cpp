// The built program run from its command line, as a child process with no display, beside
// the window driven as a user drives it.
#include "analysis/BuiltInSeries.h"
#include "analysis/ModelFit.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/PhasePlaneView.h"
#include "explorer/PictureView.h"
#include "explorer/TimePlotView.h"
#include "export/FitReport.h"
#include "export/PhasePlanePicture.h"
#include "export/RunSummary.h"
#include "export/TimePlotPicture.h"
#include "graph/GraphDrawing.h"
#include "lab/Session.h"
#include "platform/ErrorReport.h"
#include "support/BuiltProgram.h"
#include "support/ChildProcess.h"
#include "support/PixelDifference.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(CommandLine, HelpListsEveryOptionWithin80ColumnsAndVersionNamesTheProgram) {
    TempFolder folder;
    const ProgramResult help = veltrane({"--help"}, folder.path({}));
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.errors.isEmpty()) << help.errors.toStdString();
    const QStringList lines = linesOf(help.output);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 80) << line.toStdString();
    // After the usage and the description, the options in order, each at a line's start.
    const QStringList optionLines = lines.mid(lines.indexOf(QStringLiteral("Options:")) + 1);
    const char* const options[] = {"--help",
                                   "--version",
                                   "--lang",
                                   "--session",
                                   "--foxes",
                                   "--rabbits",
                                   "--steps",
                                   "--method",
                                   "--step",
                                   "--tolerance",
                                   "--time-unit",
                                   "--rabbit-growth",
                                   "--predation",
                                   "--fox-gain",
                                   "--fox-death",
                                   "--table",
                                   "--graph",
                                   "--phase-plane",
                                   "--time-plot",
                                   "--report",
                                   "--report-parts",
                                   "--summary",
                                   "--data",
                                   "--fit",
                                   "--fit-plain-squares",
                                   "--fit-fixed-start",
                                   "--fit-hold"};
    qsizetype at = 0;
    for (const char* option : options) {
        const auto found =
            std::find_if(optionLines.begin() + at, optionLines.end(), [&](const QString& line) {
                return line.startsWith(QLatin1String("  -")) &&
                       line.contains(QLatin1String(option) + ' ');
            });
        ASSERT_NE(found, optionLines.end()) << option;
        at = found - optionLines.begin() + 1;
    }

    const ProgramResult version = veltrane({"--version"}, folder.path({}));
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "veltrane 1.0\n");
    EXPECT_TRUE(version.errors.isEmpty());
    EXPECT_TRUE(folder.entries().isEmpty());
}

struct BadCommandLine {
    QStringList arguments;
    int status;
    std::string line; // the one line on standard error
};

TEST(CommandLine, BadCommandLinesSayWhatAndWhyOnOneLineAndWriteNothing) {
    const char* const graphNames = "Choose a name ending in .emf, .wmf, .bmp, .jpg, .gif, .svg, "
                                   ".pdf or .png.";
    const BadCommandLine cases[] = {
        {{"--foxes", "2001"}, 2, "--foxes: Takes a whole number from 0 to 2000, not \"2001\"."},
        {{"--rabbits", "-1"}, 2, "--rabbits: Takes a whole number from 0 to 900000, not \"-1\"."},
        {{"--steps", "abc"}, 2, "--steps: Takes a whole number from 0 to 32000, not \"abc\"."},
        {{"--steps", "4294967296"},
         2,
         "--steps: Takes a whole number from 0 to 32000, not \"4294967296\"."},
        {{"--foxes", "+5"}, 2, "--foxes: Takes a whole number from 0 to 2000, not \"+5\"."},
        {{"--foxes", "1", "--foxes", "2"}, 2, "--foxes: Given more than once."},
        {{"--summary", "--summary"}, 2, "--summary: Given more than once."},
        {{"--summary=yes"}, 2, "--summary: Takes no value."},
        {{"--colour", "blue"}, 2, "--colour: Unknown option; see veltrane --help."},
        {{"-x"}, 2, "-x: Unknown option; see veltrane --help."},
        {{"stray"},
         2,
         "stray: Not an option; options begin with \"--\", sessions end in \".veltrane\"."},
        {{"--table"}, 2, "--table: Needs a value: FILE."},
        {{"--table="}, 2, "--table: Needs a file name."},
        {{"--table", "-", "--graph", "-.svg"}, 2, "-: Only one file can go to standard output."},
        {{"--table", "-", "--table", "/dev/stdout"},
         2,
         "/dev/stdout: Only one file can go to standard output."},
        {{"--table", "/dev/fd/1", "--report", "/proc/self/fd/1"},
         2,
         "/proc/self/fd/1: Only one file can go to standard output."},
        {{"--method", "leapfrog"},
         2,
         "--method: Takes euler, semi-implicit, heun, rk4 or rk45, not \"leapfrog\"."},
        {{"--step", "0"}, 2, "--step: Takes a width from 0.001 to 50 time units, not \"0\"."},
        {{"--step", "50.5"}, 2, "--step: Takes a width from 0.001 to 50 time units, not \"50.5\"."},
        {{"--tolerance", "1e-15"},
         2,
         "--tolerance: Takes a tolerance from 1e-14 to 1e-2, not \"1e-15\"."},
        {{"--time-unit", "weeks and days", "--time-unit", "days"},
         2,
         "--time-unit: Given more than once."},
        {{"--time-unit=two\tweeks"},
         2,
         "--time-unit: Takes a name of 1 to 40 characters on one line, not \"two\\tweeks\"."},
        {{"--time-unit", "units of forty-one letters, far too many!"},
         2,
         "--time-unit: Takes a name of 1 to 40 characters on one line, not \"units of forty-one "
         "letters, far too many\u2026\"."},
        {{"--rabbit-growth", "-0.1"},
         2,
         "--rabbit-growth: Takes a finite number, 0 or more, not \"-0.1\"."},
        {{"--predation", "nan"}, 2, "--predation: Takes a finite number, 0 or more, not \"nan\"."},
        {{"--fox-gain", "inf"}, 2, "--fox-gain: Takes a finite number, 0 or more, not \"inf\"."},
        {{"--fox-death", "one"}, 2, "--fox-death: Takes a finite number, 0 or more, not \"one\"."},
        {{"--table", "t.txt", "--graph", "g.png", "--graph", "g.jpeg"},
         2,
         "g.jpeg: The graph cannot be saved as a \".jpeg\" file. "},
        {{"--graph", "graph"},
         2,
         "graph: The graph cannot be saved as a name without an extension. "},
        {{"--steps", "0", "--graph", "missing/g.png"},
         1,
         "missing/g.png: Cannot create file \"missing/g.png\". No such file or directory."},
        {{"--steps", "0", "--table", "missing/t.csv"},
         1,
         "missing/t.csv: No such file or directory."},
        {{"--steps", "0", "--table", "."}, 1, ".: Is a directory."},
        // Every name is checked before anything is run or written, and shown on one line.
        {{"--table", "t.csv", "--graph", "new\nline.png"},
         2,
         "new\\nline.png: Holds a line break, a tab or another control character, which a "
         "file name cannot hold."},
        {{"--table", "t.csv", "--phase-plane", "e\x1b[2J.svg"},
         2,
         "e\\x1B[2J.svg: Holds a line break, a tab or another control character, which a file "
         "name cannot hold."},
        {{"--table", "t.csv", "--report", QString(252, 'n') + ".pdf"},
         2,
         std::string(252, 'n') +
             ".pdf: Has a file or folder name longer than the 255 bytes the system takes."},
        {{"--report-parts", "runs"}, 2, "--report-parts: Works only with --report."},
        {{"--report", "r.pdf", "--report-parts", "runs,figures"},
         2,
         "--report-parts: Takes pictures, runs, fit or sweep, separated by commas, not "
         "\"figures\"."},
        {{"--report", "r.pdf", "--report-parts="},
         2,
         "--report-parts: Takes pictures, runs, fit or sweep, separated by commas, not \"\"."},
        // A value is quoted by its beginning.
        {{"--foxes", QString(100'000, '1')},
         2,
         "--foxes: Takes a whole number from 0 to 2000, not \"" + std::string(40, '1') +
             "\u2026\"."},
        {{"--" + QString(100'000, 'x')},
         2,
         "--" + std::string(38, 'x') + "\u2026: Unknown option; see veltrane --help."},
    };
    for (const BadCommandLine& c : cases) {
        const std::string shown = c.arguments.join(' ').toStdString();
        TempFolder folder;
        const ProgramResult result = veltrane(c.arguments, folder.path({}));
        EXPECT_EQ(result.status, c.status) << shown;
        const QStringList lines = linesOf(result.errors);
        ASSERT_EQ(lines.size(), 1) << shown << ": " << result.errors.toStdString();
        const QString expected = QStringLiteral("veltrane: ") + QString::fromStdString(c.line);
        if (expected.endsWith(' '))
            EXPECT_EQ(lines[0], expected + QLatin1String(graphNames)) << shown;
        else
            EXPECT_EQ(lines[0], expected) << shown;
        EXPECT_TRUE(result.output.isEmpty()) << shown;
        EXPECT_TRUE(folder.entries().isEmpty()) << shown;
    }
}

// "-" into a pipe that is read whole: the bytes of the file the same option saves by name;
// a summary before a file comes first.
TEST(CommandLine, StandardOutputIntoAPipeTakesTheFilesBytes) {
    const struct {
        QStringList arguments;
        const char* file; // the name that takes the place of "-"
    } cases[] = {
        {{"--steps", "80", "--table", "-"}, "run.txt"},
        {{"--steps", "80", "--table", "-.csv"}, "run.csv"},
        {{"--steps", "80", "--graph", "-"}, "run.png"},
        {{"--steps", "80", "--graph", "-.bmp"}, "run.bmp"},
        {{"--steps", "80", "--phase-plane", "-.svg"}, "plane.svg"},
        {{"--steps", "2", "--summary", "--table", "/dev/stdout"}, "run.txt"},
    };
    for (const auto& c : cases) {
        const std::string shown = c.arguments.join(' ').toStdString();
        TempFolder folder;
        const ProgramResult piped = veltrane(c.arguments, folder.path({}));
        EXPECT_EQ(piped.status, 0) << shown;
        EXPECT_EQ(piped.errors, "") << shown;
        EXPECT_TRUE(folder.entries().isEmpty()) << shown;
        QStringList named = c.arguments;
        named.last() = QLatin1String(c.file);
        const ProgramResult saved = veltrane(named, folder.path({}));
        ASSERT_EQ(saved.status, 0) << shown << ": " << saved.errors.toStdString();
        const QByteArray file = TempFolder::read(folder.path(c.file));
        ASSERT_FALSE(file.isEmpty()) << shown;
        EXPECT_TRUE(piped.output == saved.output + file) << shown;
    }
    const ProgramResult table =
        veltrane({"--steps", "2", "--table", "-.csv"}, TempFolder().path({}));
    EXPECT_EQ(table.output, "Time,Rabbits,Foxes\r\n0,90000,200\r\n5,89980,200\r\n10,89960,200\r\n");
}

// Who reads standard output while the program writes its file.
enum class Reader {
    // Nobody: the command line sends the output where it goes.
    None,
    // A pipe whose reader left before the program started.
    GoneBeforeTheStart,
    // A pipe whose reader takes the first bytes and leaves.
    LeavesEarly,
    // The FIFO "fifo" in the folder, whose reader takes the first bytes and leaves.
    FifoLeavesEarly,
};

// Runs a bash command line, "$0" being the program, in the folder; its standard output is
// the pipe or FIFO the reader reads, if any.
ProgramResult shellCommand(const char* command, const QString& folder, Reader reader) {
    int ends[2] = {-1, -1};
    if (reader == Reader::GoneBeforeTheStart || reader == Reader::LeavesEarly) {
        if (pipe2(ends, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipe";
            return {};
        }
    } else if (reader == Reader::FifoLeavesEarly) {
        const QByteArray fifo = QFile::encodeName(folder + QStringLiteral("/fifo"));
        if (mkfifo(fifo.constData(), 0600) != 0 ||
            (ends[0] = open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
            ADD_FAILURE() << "no FIFO";
            return {};
        }
    }
    if (reader == Reader::GoneBeforeTheStart)
        close(std::exchange(ends[0], -1));
    QTemporaryDir runtime;
    QProcess process;
    process.setProcessEnvironment(programEnvironment(runtime));
    process.setWorkingDirectory(folder);
    const int output = ends[1];
    process.setChildProcessModifier([output] {
        if (output >= 0)
            dup2(output, STDOUT_FILENO);
    });
    process.start(QStringLiteral("bash"), {QStringLiteral("-c"), QString::fromUtf8(command),
                                           QStringLiteral(VELTRANE_PROGRAM)});
    if (ends[1] >= 0)
        close(ends[1]);
    if (ends[0] >= 0) {
        pollfd ready{ends[0], POLLIN, 0};
        char first[10];
        if (poll(&ready, 1, 60000) != 1 || read(ends[0], first, sizeof first) <= 0)
            ADD_FAILURE() << command << ": nothing came";
        close(ends[0]);
    }
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << command << " did not finish";
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Every way standard output, or a file in its stead, fails: one line on standard error that
// names the output and gives the cause in the words a failed file has for it, status 1, and
// no file left behind. A name of standard output's file beside "-" is refused as a second
// "-" is; the null device, which keeps nothing, takes any number of files.
TEST(CommandLine, OutputsToStandardOutputEndWithTheirStatusAndExactLine) {
    const struct {
        const char* command;
        Reader reader;
        int status;
        const char* line;  // on standard error, byte for byte, if any
        const char* after; // what the folder holds after, besides what the command made
    } cases[] = {
        {R"("$0" --table -)", Reader::LeavesEarly, 1, "standard output: Broken pipe.", ""},
        {R"("$0" --summary)", Reader::GoneBeforeTheStart, 1, "standard output: Broken pipe.", ""},
        {R"("$0" --table fifo)", Reader::FifoLeavesEarly, 1, "fifo: Broken pipe.", "fifo"},
        {R"("$0" --table - >/dev/full)", Reader::None, 1, "standard output: Disk full.", ""},
        {R"("$0" --steps 80 --graph - >/dev/full)", Reader::None, 1, "standard output: Disk full.",
         ""},
        {R"("$0" --summary >/dev/full)", Reader::None, 1, "standard output: Disk full.", ""},
        {R"("$0" --table - >&-)", Reader::None, 1, "standard output: Is closed.", ""},
        {R"("$0" --steps 80 --graph - >&-)", Reader::None, 1, "standard output: Is closed.", ""},
        {R"("$0" --summary >&-)", Reader::None, 1, "standard output: Is closed.", ""},
        {R"("$0" --help >&-)", Reader::None, 1, "standard output: Is closed.", ""},
        {R"("$0" --table /dev/stdout >&-)", Reader::None, 1, "/dev/stdout: Is closed.", ""},
        {R"("$0" --steps 0 --table $'missing/caf\xe9.txt')", Reader::None, 1,
         "missing/caf\xef\xbf\xbd.txt: No such file or directory.", ""},
        {R"("$0" --steps 0 --table out.txt --table - >out.txt)", Reader::None, 2,
         "-: Only one file can go to standard output.", "out.txt"},
        {R"("$0" --steps 0 --table /dev/null --table /dev/fd/1 >/dev/null)", Reader::None, 0,
         nullptr, ""},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const ProgramResult result = shellCommand(c.command, folder.path({}), c.reader);
        EXPECT_EQ(result.status, c.status) << c.command;
        EXPECT_EQ(result.errors.toStdString(),
                  c.line ? "veltrane: " + std::string(c.line) + "\n" : std::string())
            << c.command;
        EXPECT_EQ(folder.entries().join(' '), QLatin1String(c.after)) << c.command;
    }
}

// A name that is no valid UTF-8 names the file byte for byte.
TEST(CommandLine, FileNamesAreTakenByteForByte) {
    TempFolder folder;
    const QByteArray name("caf\xe9.txt");
    QProcess process;
    process.setWorkingDirectory(folder.path({}));
    process.start(QStringLiteral("bash"),
                  {QStringLiteral("-c"), QStringLiteral("\"$0\" --steps 1 --table $'caf\\xe9.txt'"),
                   QStringLiteral(VELTRANE_PROGRAM)});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QByteArray written = QFile::encodeName(folder.path({})) + '/' + name;
    EXPECT_EQ(::access(written.constData(), F_OK), 0);
    // The toolkit removes no name it cannot read as text: the test does.
    ::unlink(written.constData());
}

// Without a runtime folder of its own the toolkit would warn on standard error; the command
// line makes one for its life and leaves nothing behind.
TEST(CommandLine, PrintsNoToolkitWarningWithoutARuntimeFolder) {
    TempFolder folder;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("TMPDIR"), folder.path({}));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path({}));
    process.start(QStringLiteral(VELTRANE_PROGRAM), {"--steps", "80", "--graph", "g.png"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), "");
    EXPECT_EQ(folder.entries(), QStringList({"g.png"}));
}

// The window needs a display; without one it says so and how to use the command line.
TEST(CommandLine, WithoutArgumentsOrADisplayTheProgramSaysWhatToDo) {
    TempFolder folder;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    for (const char* display : {"", ":97"}) {
        environment.insert(QStringLiteral("DISPLAY"), QLatin1String(display));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VELTRANE_PROGRAM), QStringList());
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << display;
        EXPECT_EQ(process.exitCode(), 1) << display;
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_TRUE(errors.contains(QLatin1String("veltrane: No display found")))
            << errors.toStdString();
        EXPECT_TRUE(errors.contains(QLatin1String("veltrane --help")));
    }
}

// The summary of a run in another model names the model; a run that leaves the range says
// where, and nothing it writes holds a value that is no number.
TEST(CommandLine, SummaryNamesTheModelAndWhereARunLeftTheRange) {
    TempFolder folder;
    const ProgramResult adaptive = veltrane(
        {"--method", "rk45", "--step", "50", "--tolerance", "1e-8", "--steps", "100", "--summary"},
        folder.path({}));
    ASSERT_EQ(adaptive.status, 0) << adaptive.errors.toStdString();
    const QStringList lines = linesOf(adaptive.output);
    for (const char* line : {"method: rk45", "step: 50", "steps: 100", "time: 5000",
                             "a: 6.666666666666667e-05", "d: 0.00075", "true period: 30608"})
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line << "\n"
                                                         << adaptive.output.toStdString();
    // The program's own time unit goes without saying; one named is said after the step.
    EXPECT_TRUE(lines.filter(QStringLiteral("time unit")).isEmpty());
    const ProgramResult named =
        veltrane({"--time-unit", " Days", "--steps", "1", "--summary"}, folder.path({}));
    ASSERT_EQ(named.status, 0) << named.errors.toStdString();
    const QStringList namedLines = linesOf(named.output);
    const qsizetype stepLine = namedLines.indexOf(QStringLiteral("step: 5"));
    ASSERT_GE(stepLine, 0) << named.output.toStdString();
    EXPECT_EQ(namedLines.value(stepLine + 1), QStringLiteral("time unit: days"));
    EXPECT_EQ(lines.filter(QRegularExpression("^internal steps: [1-9][0-9]*$")).size(), 1);

    const QStringList files = {"run.csv", "run.txt", "run.svg", "plane.svg", "times.svg"};
    QStringList arguments = {"--step", "50", "--rabbit-growth", "2", "--foxes", "0", "--summary"};
    for (const QString& file : files)
        arguments << (file.startsWith("plane")   ? "--phase-plane"
                      : file.startsWith("times") ? "--time-plot"
                      : file.endsWith("svg")     ? "--graph"
                                                 : "--table")
                  << file;
    const ProgramResult left = veltrane(arguments, folder.path({}));
    ASSERT_EQ(left.status, 0) << left.errors.toStdString();
    const QStringList leftLines = linesOf(left.output);
    const QStringList leftAt = leftLines.filter(QRegularExpression("^left range at step: "));
    ASSERT_EQ(leftAt.size(), 1) << left.output.toStdString();
    const int step = leftAt[0].section(": ", 1).toInt();
    EXPECT_GT(step, 1);
    EXPECT_TRUE(leftLines.contains(QStringLiteral("steps: %1").arg(step - 1)));
    EXPECT_TRUE(leftLines.contains(QStringLiteral("half-step change: \u2014")));
    for (const QString& file : files + QStringList{"summary"}) {
        const QByteArray bytes =
            file == "summary" ? left.output : TempFolder::read(folder.path(file));
        EXPECT_FALSE(bytes.isEmpty()) << file.toStdString();
        // Nor a number wrapped or clamped to the 64-bit integers' end.
        for (const char* word : {"nan", "NaN", "inf", "Inf", "9223372036854775"})
            EXPECT_FALSE(bytes.contains(word)) << file.toStdString() << " holds " << word;
    }
    // The phase plane says at which step and time the run left the range.
    const QByteArray plane = TempFolder::read(folder.path("plane.svg"));
    EXPECT_TRUE(plane.contains("Left the range at step"));
    EXPECT_TRUE(plane.contains(QStringLiteral("%1, time %2").arg(step).arg(step * 50).toUtf8()));
    // The time plot's legend names the step too.
    EXPECT_TRUE(TempFolder::read(folder.path("times.svg"))
                    .contains(QStringLiteral("Run, left the range at step %1").arg(step).toUtf8()));
    EXPECT_EQ(linesOf(TempFolder::read(folder.path("run.txt"))).size(), step + 1);
}

TEST(CommandLine, FileNamesAreOnlyNames) {
    TempFolder folder;
    const ProgramResult result = veltrane(
        {"--steps", "0", "--table", "-platform", "--graph", "$(touch run).png"}, folder.path({}));
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_EQ(folder.entries(), QStringList({"$(touch run).png", "-platform"}));
}

TEST(CommandLine, ReadOnlyFolderFailsWithStatusOneAndLeavesNothing) {
    TempFolder folder;
    QDir(folder.path({})).mkdir(QStringLiteral("shelf"));
    QFile::setPermissions(folder.path("shelf"), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadOther | QFileDevice::ExeOther);
    for (const char* name : {"shelf/run.csv", "shelf/run.svg"}) {
        const QString option = QString::fromLatin1(name).endsWith(".csv") ? "--table" : "--graph";
        const ProgramResult result =
            veltrane({"--steps", "80", option, name}, folder.path({}), {.unprivileged = true});
        EXPECT_EQ(result.status, 1) << name;
        const QStringList lines = linesOf(result.errors);
        ASSERT_EQ(lines.size(), 1) << result.errors.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("veltrane: %1: ").arg(name)))
            << lines[0].toStdString();
    }
    EXPECT_TRUE(QDir(folder.path("shelf")).isEmpty());
}

// The built program copied into a folder of its own as bin/veltrane, with the fonts beside
// it or not, and without its libraries; returns the copy's path.
QString programAlone(const TempFolder& folder, bool withFonts) {
    const QString program = folder.path("bin/veltrane");
    if (!QDir().mkpath(folder.path("bin")) ||
        !QFile::copy(QStringLiteral(VELTRANE_PROGRAM), program)) {
        ADD_FAILURE() << "cannot copy the program to " << program.toStdString();
        return program;
    }
    if (withFonts) {
        const QDir built(QFileInfo(QStringLiteral(VELTRANE_PROGRAM)).dir());
        const QString fonts = QStringLiteral("share/veltrane/fonts");
        QDir().mkpath(folder.path(fonts));
        const QDir source(built.filePath(QStringLiteral("../") + fonts));
        for (const QString& file : source.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            EXPECT_TRUE(QFile::copy(source.filePath(file), folder.path(fonts + '/' + file)));
    }
    return program;
}

// A program without its codec library beside it starts and writes the formats it holds
// itself; a JPEG then fails, saying what is missing, and writes nothing.
TEST(CommandLine, WithoutTheCodecLibraryOnlyItsFormatsFail) {
    TempFolder folder;
    const QString moved = programAlone(folder, true);
    QDir(folder.path({})).mkdir(QStringLiteral("work"));
    const QString work = folder.path("work");

    const ProgramResult bitmap = veltrane({"--steps", "80", "--graph", "run.bmp"}, work, {}, moved);
    EXPECT_EQ(bitmap.status, 0) << bitmap.errors.toStdString();
    EXPECT_TRUE(bitmap.errors.isEmpty()) << bitmap.errors.toStdString();
    const ProgramResult jpeg = veltrane({"--steps", "80", "--graph", "run.jpg"}, work, {}, moved);
    EXPECT_EQ(jpeg.status, 1);
    const QStringList lines = linesOf(jpeg.errors);
    ASSERT_EQ(lines.size(), 1) << jpeg.errors.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("veltrane: run.jpg: ")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("libveltrane-codecs.so")))
        << lines[0].toStdString();
    EXPECT_EQ(QDir(work).entryList(QDir::Files), QStringList({"run.bmp"}));
}

// A fit whose library is missing, or is no library, is a fit that could not begin: it says
// why, naming the library, and the run goes on unfitted, as for data that cannot be fitted.
TEST(CommandLine, WithoutItsFitLibraryAFitSaysWhyAndTheRunGoesOn) {
    TempFolder folder;
    const QString moved = programAlone(folder, true);
    const ProgramResult withoutFit = veltrane({"--steps", "0", "--summary"}, folder.path({}));
    ASSERT_EQ(withoutFit.status, 0) << withoutFit.errors.toStdString();
    const struct {
        const char* name;
        const char* library; // the library file's contents, or none
    } cases[] = {{"missing", nullptr}, {"not a library", "not a shared object\n"}};
    for (const auto& c : cases) {
        const QString library = folder.path("lib/veltrane/libveltrane-fit.so");
        QFile::remove(library);
        if (c.library) {
            QDir().mkpath(folder.path("lib/veltrane"));
            TempFolder::write(library, c.library);
        }
        const ProgramResult result =
            veltrane({"--data", "lynx-hare", "--fit", "--steps", "0", "--summary"}, folder.path({}),
                     {}, moved);
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.errors.toStdString();
        EXPECT_TRUE(result.errors.isEmpty()) << c.name << ": " << result.errors.toStdString();
        const QStringList lines = linesOf(result.output);
        ASSERT_GT(lines.size(), 12) << c.name << ": " << result.output.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("a: \u2014 \u00b1 \u2014")) << c.name;
        EXPECT_EQ(lines[10], QStringLiteral("converged: no")) << c.name;
        EXPECT_TRUE(
            lines[11].startsWith(QLatin1String("verdict: The fit's solver cannot be loaded: ")))
            << c.name << ": " << lines[11].toStdString();
        EXPECT_TRUE(lines[11].contains(QLatin1String("libveltrane-fit.so")))
            << c.name << ": " << lines[11].toStdString();
        EXPECT_EQ(lines.mid(12), linesOf(withoutFit.output)) << c.name;
    }
}

// Without its fonts the program says so once and draws with the system's.
TEST(CommandLine, WithoutItsFontsTheProgramSaysSoAndGoesOn) {
    TempFolder folder;
    const QString moved = programAlone(folder, false);
    const ProgramResult result =
        veltrane({"--steps", "80", "--graph", "run.bmp"}, folder.path({}), {}, moved);
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_EQ(linesOf(result.errors),
              QStringList({QStringLiteral("veltrane: no fonts in %1: the system's fonts draw the "
                                          "text")
                               .arg(folder.path("share/veltrane/fonts"))}));
    EXPECT_FALSE(TempFolder::read(folder.path("run.bmp")).isEmpty());
}

// Whether a number is the shortest text that reads back to the same double.
bool isShortestText(const QString& text) {
    const std::string bytes = text.toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (error != std::errc() || end != bytes.data() + bytes.size())
        return false;
    char shortest[32];
    return std::string(shortest, std::to_chars(shortest, shortest + 32, value).ptr) == bytes;
}

// The fit's lines: each value with its standard error, then the figures of the fit. Returns
// the six values by key.
std::map<QString, QString> fitLines(const QStringList& lines, const char* converged) {
    std::map<QString, QString> values;
    const char* const keys[] = {"a", "b", "c", "d", "start rabbits", "start foxes"};
    const QRegularExpression valueLine(QStringLiteral("^([a-z ]+): (\\S+) \u00b1 (\\S+)$"));
    if (lines.size() < 12) {
        ADD_FAILURE() << lines.join('\n').toStdString();
        return values;
    }
    for (int i = 0; i < 6; ++i) {
        const QRegularExpressionMatch match = valueLine.match(lines[i]);
        EXPECT_TRUE(match.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(match.captured(1), QLatin1String(keys[i]));
        EXPECT_TRUE(isShortestText(match.captured(2))) << lines[i].toStdString();
        EXPECT_TRUE(isShortestText(match.captured(3))) << lines[i].toStdString();
        EXPECT_GT(match.captured(2).toDouble(), 0) << lines[i].toStdString();
        EXPECT_GE(match.captured(3).toDouble(), 0) << lines[i].toStdString();
        values[match.captured(1)] = match.captured(2);
    }
    const char* const figures[] = {"sum of squares", "r2 rabbits", "r2 foxes"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lines[6 + i].startsWith(QLatin1String(figures[i]) + ": "))
            << lines[6 + i].toStdString();
        const QString number = lines[6 + i].section(QStringLiteral(": "), 1);
        EXPECT_TRUE(isShortestText(number)) << lines[6 + i].toStdString();
        EXPECT_GT(number.toDouble(), 0) << lines[6 + i].toStdString();
        EXPECT_LE(number.toDouble(), i == 0 ? HUGE_VAL : 1) << lines[6 + i].toStdString();
    }
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^iterations: [1-9][0-9]*$")).match(lines[9]).hasMatch())
        << lines[9].toStdString();
    EXPECT_EQ(lines[10], QStringLiteral("converged: ") + QLatin1String(converged));
    EXPECT_TRUE(lines[11].startsWith(QLatin1String("verdict: "))) << lines[11].toStdString();
    return values;
}

// The fit's values printed, then the run made from them: its summary shows the fitted
// coefficients and starts from the fitted counts.
TEST(CommandLine, FitsTheBuiltInSeriesThenRunsTheFittedModel) {
    TempFolder folder;
    const ProgramResult result =
        veltrane({"--data", "lynx-hare", "--fit", "--steps", "0", "--summary"}, folder.path({}));
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
    const QStringList lines = linesOf(result.output);
    const std::map<QString, QString> fitted = fitLines(lines, "yes");
    ASSERT_EQ(fitted.size(), 6u);
    const QStringList summary = lines.mid(12);
    for (const char* key : {"a", "b", "c", "d"})
        EXPECT_TRUE(summary.contains(QLatin1String(key) + ": " + fitted.at(key)))
            << key << "\n"
            << result.output.toStdString();
    for (const auto& [key, population] :
         {std::pair{"start rabbits", "rabbits"}, std::pair{"start foxes", "foxes"}})
        EXPECT_TRUE(summary.contains(QStringLiteral("%1: %2").arg(
            QLatin1String(population), QString::number(std::llrint(fitted.at(key).toDouble())))))
            << population << "\n"
            << result.output.toStdString();

    // Plain squares from the first counts, 30 thousand hares and 4 thousand lynx: the start
    // values stay those, and the coefficients differ from the fit of the logarithms.
    const ProgramResult plain = veltrane(
        {"--fit-fixed-start", "--fit-plain-squares", "--data", "lynx-hare", "--steps", "0"},
        folder.path({}));
    ASSERT_EQ(plain.status, 0) << plain.errors.toStdString();
    const QStringList plainLines = linesOf(plain.output);
    const std::map<QString, QString> plainFit = fitLines(plainLines, "yes");
    ASSERT_EQ(plainFit.size(), 6u);
    EXPECT_EQ(plainLines[4], QStringLiteral("start rabbits: 30 \u00b1 0"));
    EXPECT_EQ(plainLines[5], QStringLiteral("start foxes: 4 \u00b1 0"));
    EXPECT_NE(plainFit.at("a"), fitted.at("a"));
    EXPECT_TRUE(folder.entries().isEmpty());
}

// --fit-hold holds the values it names at those the command line gives them, exactly and
// with no error, and the fit moves the others: as the same fit made here moves them.
TEST(CommandLine, FitHoldKeepsTheNamedValuesAsGiven) {
    TempFolder folder;
    const ProgramResult held = veltrane({"--data", "lynx-hare", "--predation", "0.03", "--rabbits",
                                         "30", "--fit-hold", "b,rabbits", "--steps", "0"},
                                        folder.path({}));
    ASSERT_EQ(held.status, 0) << held.errors.toStdString();
    const QStringList lines = linesOf(held.output);
    const std::map<QString, QString> fit = fitLines(lines, "yes");
    ASSERT_EQ(fit.size(), 6u);
    EXPECT_EQ(lines[1], QStringLiteral("b: 0.03 ± 0"));
    EXPECT_EQ(lines[4], QStringLiteral("start rabbits: 30 ± 0"));
    FitOptions options;
    options.model = defaultParameters().coefficients;
    options.model.values[1] = 0.03;
    options.start = {30, DefaultStart.foxes};
    options.heldParameters[1] = true;
    options.heldRabbits = true;
    const FitResult expected = fitModel(builtInSeriesKeyed("lynx-hare")->series(), options);
    ASSERT_TRUE(expected.converged) << expected.verdict;
    EXPECT_EQ(lines[0].toStdString(),
              "a: " + fittedValueText(expected.coefficient(Coefficient::RabbitGrowth)));
    EXPECT_EQ(lines[5].toStdString(), "start foxes: " + fittedValueText(expected.startFoxes));
    EXPECT_TRUE(folder.entries().isEmpty());
}

// The fitted model's run covers the data's 20 years by the adaptive method at a step of a
// thousandth of a year, its end the fitted model's state in 1920 as classic RK4 at a finer
// step finds it here; a method, step or length given on the command line stays, and what
// nobody gave still follows the data.
TEST(CommandLine, TheFittedRunCoversTheDataUnlessItsRunIsGiven) {
    TempFolder folder;
    const ProgramResult result = veltrane(
        {"--data", "lynx-hare", "--fit", "--summary", "--table", "run.csv"}, folder.path({}));
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
    const QStringList lines = linesOf(result.output);
    const std::map<QString, QString> fitted = fitLines(lines, "yes");
    ASSERT_EQ(fitted.size(), 6u);
    const QStringList summary = lines.mid(12);
    for (const char* line : {"method: rk45", "step: 0.001", "steps: 20000", "time: 20"})
        EXPECT_TRUE(summary.contains(QLatin1String(line))) << line << "\n"
                                                           << result.output.toStdString();
    EXPECT_TRUE(summary.filter(QStringLiteral("left range")).isEmpty());

    using L = long double;
    const auto value = [&](const char* key) { return L(fitted.at(key).toDouble()); };
    const L a = value("a"), b = value("b"), c = value("c"), d = value("d");
    const auto rate = [&](L r, L f) { return std::pair{a * r - b * r * f, c * r * f - d * f}; };
    L r = value("start rabbits"), f = value("start foxes");
    const L h = 0.0005L;
    for (int i = 0; i < 40000; ++i) {
        const auto [r1, f1] = rate(r, f);
        const auto [r2, f2] = rate(r + h / 2 * r1, f + h / 2 * f1);
        const auto [r3, f3] = rate(r + h / 2 * r2, f + h / 2 * f2);
        const auto [r4, f4] = rate(r + h * r3, f + h * f3);
        r += h / 6 * (r1 + 2 * r2 + 2 * r3 + r4);
        f += h / 6 * (f1 + 2 * f2 + 2 * f3 + f4);
    }
    EXPECT_TRUE(summary.contains(QStringLiteral("rabbits: %1").arg(std::llrint(r))))
        << double(r) << "\n"
        << result.output.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("foxes: %1").arg(std::llrint(f))))
        << double(f) << "\n"
        << result.output.toStdString();
    const QStringList table = linesOf(TempFolder::read(folder.path("run.csv")));
    ASSERT_EQ(table.size(), 20002);
    EXPECT_TRUE(table.last().startsWith(QLatin1String("20,")));

    const struct {
        QStringList given;
        QStringList expected; // lines of the summary
        const char* errors;
    } cases[] = {
        {{"--method", "euler"}, {"method: euler", "step: 0.001", "steps: 20000"}, ""},
        {{"--step", "0.1"}, {"method: rk45", "step: 0.1", "steps: 200", "time: 20"}, ""},
        {{"--steps", "100"}, {"method: rk45", "step: 0.001", "steps: 100"}, ""},
        // Euler in steps of 5 years takes the fitted hares below zero at the third step.
        {{"--method", "euler", "--step", "5"},
         {"method: euler", "step: 5", "steps: 2", "time: 10", "left range at step: 3",
          "left range because: rabbits below zero"},
         "veltrane: The run left the range at step 3 (time 15): rabbits below zero; what is "
         "written ends at step 2.\n"},
    };
    for (const auto& given : cases) {
        const std::string shown = given.given.join(' ').toStdString();
        const ProgramResult run =
            veltrane(QStringList{"--data", "lynx-hare", "--fit", "--summary"} + given.given,
                     folder.path({}));
        ASSERT_EQ(run.status, 0) << shown << ": " << run.errors.toStdString();
        EXPECT_EQ(run.errors.toStdString(), given.errors) << shown;
        const QStringList runSummary = linesOf(run.output).mid(12);
        for (const QString& line : given.expected)
            EXPECT_TRUE(runSummary.contains(line)) << shown << ": " << line.toStdString() << "\n"
                                                   << run.output.toStdString();
        EXPECT_TRUE(runSummary.filter(QRegularExpression("^(rabbits|foxes): -")).isEmpty())
            << shown;
    }
}

// The texts an SVG picture writes, in order.
QStringList svgTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text")
            texts << reader.readElementText();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

// The time plot's labels of years: its whole numbers from 1000 on, which no count's tick of
// these runs reaches.
std::vector<int> yearLabels(const QStringList& texts) {
    std::vector<int> years;
    for (const QString& text : texts) {
        bool whole = false;
        const int number = text.toInt(&whole);
        if (whole && number >= 1000)
            years.push_back(number);
    }
    return years;
}

// With the lynx and hare data the pictures speak the data's words and times. The time axis
// reads 1900 to 1920, the data's 20 years, in ticks of 5, the roundest that make at most six
// intervals across the plot, and nothing past them: after a fit the fitted run covers the
// same years; before one the program's run, whose time counts in its own units, is left out
// and the legend says so. Scales and legends name hares and lynx in thousands of pelts, and
// the fitted model's figures count in years.
TEST(CommandLine, PicturesOfDataSpeakTheDataWordsAndTimes) {
    const std::vector<int> years{1900, 1905, 1910, 1915, 1920};
    const struct {
        const char* name;
        QStringList arguments;
        std::vector<const char*> legend;
        const char* absent;
    } cases[] = {
        {"after a fit",
         {"--fit"},
         {"Run: hares", "lynx", "Lynx and hare, 1900-1920: hares",
          "Lynx and hare, 1900-1920: lynx"},
         "Runs in time units are not drawn on the data's years"},
        {"before a fit",
         {"--steps", "800"},
         {"Runs in time units are not drawn on the data's years", "Lynx and hare, 1900-1920: hares",
          "Lynx and hare, 1900-1920: lynx"},
         "Run: hares"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const ProgramResult result =
            veltrane(QStringList{"--data", "lynx-hare", "--summary", "--time-plot", "plot.svg",
                                 "--phase-plane", "plane.svg"} +
                         c.arguments,
                     folder.path({}));
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        const QStringList plot = svgTexts(TempFolder::read(folder.path("plot.svg")));
        EXPECT_EQ(yearLabels(plot), years) << plot.join('|').toStdString();
        const QStringList plane = svgTexts(TempFolder::read(folder.path("plane.svg")));
        for (const QStringList& texts : {plot, plane}) {
            EXPECT_TRUE(texts.contains(QStringLiteral("Hares (thousands of pelts)")) ||
                        texts.contains(QStringLiteral("Hares (x 1000, thousands of pelts)")))
                << texts.join('|').toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("Lynx (thousands of pelts)")));
            EXPECT_TRUE(texts.filter(QRegularExpression("^(Rabbits|Foxes)")).isEmpty());
        }
        EXPECT_TRUE(plot.contains(QStringLiteral("Time (years)")));
        for (const char* entry : c.legend)
            EXPECT_TRUE(plot.contains(QLatin1String(entry))) << entry;
        EXPECT_FALSE(plot.contains(QLatin1String(c.absent))) << c.absent;
    }

    // The fitted model's periods, as the summary gives them, in years.
    TempFolder folder;
    const ProgramResult fitted =
        veltrane({"--data", "lynx-hare", "--fit", "--summary", "--phase-plane", "plane.svg"},
                 folder.path({}));
    ASSERT_EQ(fitted.status, 0) << fitted.errors.toStdString();
    const QStringList summary = linesOf(fitted.output).mid(12);
    EXPECT_TRUE(summary.contains(QStringLiteral("time unit: years")))
        << fitted.output.toStdString();
    const QStringList plane = svgTexts(TempFolder::read(folder.path("plane.svg")));
    for (const char* period : {"true period", "small-oscillation period"}) {
        const QStringList line = summary.filter(QLatin1String(period) + QStringLiteral(": "));
        ASSERT_EQ(line.size(), 1) << period;
        const QString value = line.front().section(QStringLiteral(": "), 1);
        EXPECT_TRUE(plane.contains(value + QStringLiteral(" years")))
            << value.toStdString() << "\n"
            << plane.join('|').toStdString();
    }
}

// A fit that cannot be made says so, and the run is the one asked for without it: counts
// that do not vary give no first guess, and counts in no cycle of the model keep the solver
// going until it gives up at its iteration limit, with values that are numbers.
TEST(CommandLine, AFitThatDoesNotConvergeChangesNothing) {
    TempFolder folder;
    TempFolder::write(folder.path("steady.csv"), "time,rabbits,foxes\n0,40,9\n1,40,9\n2,40,9\n"
                                                 "3,40,9\n4,40,9\n");
    TempFolder::write(folder.path("no-cycle.csv"),
                      "time,rabbits,foxes\n0,5,5\n1,3,20\n2,8,2\n3,80,50\n4,20,8\n");
    const ProgramResult withoutFit = veltrane({"--steps", "0", "--summary"}, folder.path({}));
    ASSERT_EQ(withoutFit.status, 0) << withoutFit.errors.toStdString();
    const struct {
        const char* data;
        const char* value; // each value's line, after its key
        const char* iterations;
        const char* verdict;
    } cases[] = {
        {"steady.csv", "\u2014 \u00b1 \u2014", "^iterations: 0$",
         "verdict: The data are too few or vary too little to give a first guess."},
        {"no-cycle.csv", "[0-9.e+-]+ \u00b1 \\S+", "^iterations: [1-9][0-9]*$",
         "verdict: Maximum number of iterations reached. Number of iterations: "},
    };
    for (const auto& c : cases) {
        const ProgramResult result =
            veltrane({"--data", c.data, "--fit", "--steps", "0", "--summary"}, folder.path({}));
        ASSERT_EQ(result.status, 0) << c.data << ": " << result.errors.toStdString();
        EXPECT_TRUE(result.errors.isEmpty()) << c.data << ": " << result.errors.toStdString();
        const QStringList lines = linesOf(result.output);
        ASSERT_GT(lines.size(), 12) << c.data;
        const char* const keys[] = {"a", "b", "c", "d", "start rabbits", "start foxes"};
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(
                QRegularExpression(QStringLiteral("^%1: %2$")
                                       .arg(QLatin1String(keys[i]), QString::fromUtf8(c.value)))
                    .match(lines[i])
                    .hasMatch())
                << c.data << ": " << lines[i].toStdString();
        EXPECT_TRUE(QRegularExpression(QLatin1String(c.iterations)).match(lines[9]).hasMatch())
            << c.data << ": " << lines[9].toStdString();
        EXPECT_EQ(lines[10], QStringLiteral("converged: no")) << c.data;
        EXPECT_TRUE(lines[11].startsWith(QLatin1String(c.verdict))) << lines[11].toStdString();
        // The run and its summary are those of the command without the fit.
        EXPECT_EQ(lines.mid(12), linesOf(withoutFit.output)) << c.data;
    }
}

TEST(CommandLine, DataThatCannotBeReadStopsTheCommandAtTheFaultsPlace) {
    const struct {
        QStringList arguments;
        const char* line; // the one line on standard error
    } cases[] = {
        {{"--data", "bad.csv", "--fit", "--table", "t.csv"},
         "bad.csv:3:6: \"abc\" is not a number."},
        {{"--table", "t.csv", "--data", "missing.csv"}, "missing.csv: No such file or directory."},
        {{"--fit", "--table", "t.csv"}, "--fit: Needs --data, the counts to fit."},
        {{"--fit-fixed-start", "--fit"}, "--fit-fixed-start: Needs --data, the counts to fit."},
        {{"--data"}, "--data: Needs a value: FILE."},
        {{"--data="}, "--data: Needs a file name."},
        {{"--data", "lynx-hare", "--data", "bad.csv"}, "--data: Given more than once."},
        {{"--data", "lynx-hare", "--fit", "--fit"}, "--fit: Given more than once."},
        {{"--data", "lynx-hare", "--fit-hold", "a,K"},
         "--fit-hold: Takes a, b, c, d, rabbits or foxes, not \"K\"."},
        {{"--data", "lynx-hare", "--fit-hold", "a,,b"},
         "--fit-hold: Takes a, b, c, d, rabbits or foxes, not \"\"."},
        {{"--fit-hold", "a"}, "--fit-hold: Needs --data, the counts to fit."},
    };
    for (const auto& c : cases) {
        const std::string shown = c.arguments.join(' ').toStdString();
        TempFolder folder;
        TempFolder::write(folder.path("bad.csv"), "year,hare,lynx\n1900,30,4\n1901,abc,5\n");
        const ProgramResult result = veltrane(c.arguments, folder.path({}));
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(linesOf(result.errors),
                  QStringList(QStringLiteral("veltrane: ") + QString::fromUtf8(c.line)))
            << shown;
        EXPECT_TRUE(result.output.isEmpty()) << shown;
        EXPECT_EQ(folder.entries(), QStringList({"bad.csv"})) << shown;
    }
}

// A file from a German spreadsheet reads to the counts its plain CSV holds; a reading open to
// doubt is said on standard error, and the command goes on.
TEST(CommandLine, ReadsDecimalCommasAndSaysWhereAReadingIsInDoubt) {
    // Each file by the same name in a folder of its own, so that the pictures name it alike.
    const struct {
        const char* text;
        const char* errors;
    } cases[] = {
        {"year,hare,lynx\n1900,30.5,4\n1901,47.2,6\n1902,70,9\n", ""},
        {"year;hare;lynx\r\n1900;30,5;4\r\n1901;47,2;6\r\n1902;70;9\r\n", ""},
        {"year;hare;lynx\n1900;30.500;4\n1901;47.200;6\n1902;70;9\n",
         "veltrane: counts.csv: \"30.500\" is read as 30.5: should \".\" group thousands in this "
         "file, it means 30500.\n"},
    };
    QByteArray plainPicture;
    for (const auto& c : cases) {
        TempFolder folder;
        TempFolder::write(folder.path("counts.csv"), c.text);
        const ProgramResult result = veltrane(
            {"--data", "counts.csv", "--steps", "0", "--time-plot", "-.svg"}, folder.path({}));
        EXPECT_EQ(result.status, 0) << c.text;
        EXPECT_EQ(result.errors.toStdString(), c.errors);
        if (plainPicture.isEmpty())
            plainPicture = result.output;
        EXPECT_EQ(result.output, plainPicture) << c.text;
    }
}

// Data named with control characters make pictures whose labels hold none, which every
// reader of the file reads; a pipe is read as any command reads one; a huge field is quoted
// by its beginning on one line.
TEST(CommandLine, HostileDataMakeReadablePicturesAndShortMessages) {
    TempFolder folder;
    const QByteArray counts = "0,1,2\n1,2,3\n2,3,4\n";
    TempFolder::write(folder.path(QString::fromUtf8("e\x1b[31m\u0085.csv")), counts);
    const ProgramResult drawn =
        shellCommand(R"("$0" --data $'e\e[31m\u0085.csv' --phase-plane p.svg --time-plot t.svg)",
                     folder.path({}), Reader::None);
    EXPECT_EQ(drawn.status, 0) << drawn.errors.toStdString();
    for (const char* name : {"p.svg", "t.svg"}) {
        const QByteArray svg = TempFolder::read(folder.path(name));
        QXmlStreamReader reader(svg);
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_FALSE(reader.hasError()) << name << ": " << reader.errorString().toStdString();
        EXPECT_TRUE(svg.contains("e?[31m?.csv")) << name;
    }

    const ProgramResult piped = shellCommand(
        R"("$0" --steps 1 --data <(printf '0,1,2\n1,2,3\n2,3,4\n') --time-plot piped.png)",
        folder.path({}), Reader::None);
    EXPECT_EQ(piped.status, 0) << piped.errors.toStdString();
    EXPECT_TRUE(QFile::exists(folder.path("piped.png")));

    TempFolder::write(folder.path("huge.csv"), "0,1,2\n1," + QByteArray(10'000'000, '7') + "x,2\n");
    const ProgramResult refused =
        veltrane({"--data", "huge.csv", "--table", "t.csv"}, folder.path({}));
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.errors.toStdString(),
              "veltrane: huge.csv:2:3: \"" + std::string(40, '7') + "\u2026\" is not a number.\n");
    EXPECT_FALSE(QFile::exists(folder.path("t.csv")));
}

// The window and the command line after the same start values and steps.
struct SameRun {
    int foxes;
    int rabbits;
    int steps;
};

class CommandLineAndWindow : public WindowFixture {
protected:
    QStringList reports;
    platform::ErrorReportHook previousReport;

    void SetUp() override {
        WindowFixture::SetUp();
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
    }
    void TearDown() override { platform::setErrorReportHook(previousReport); }

    void enter(IntegerField* field, int value) {
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, QString::number(value));
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Start, the model's idle passes, then Pause: no pass can slip in between, as the
    // event loop does not run.
    void run(int steps) {
        if (steps == 0)
            return;
        QTest::mouseClick(startButton(), Qt::LeftButton);
        if (steps == MaxStepCount) {
            ASSERT_TRUE(runUntil([&] { return !window->lab().runControl().running(); }, 60000));
        } else {
            for (int i = 0; i < steps; ++i)
                window->onIdle();
            QTest::mouseClick(pauseButton(), Qt::LeftButton);
        }
        ASSERT_EQ(window->population().stepCount(), steps);
    }

    // Saves through the button's dialog, typing the name as a user does.
    void save(QAbstractButton* button, const QString& path) {
        QTimer::singleShot(0, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no save dialog";
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QImage picture(const TempFolder& folder, const char* name) {
        return QImage(folder.path(name)).convertToFormat(QImage::Format_RGB888);
    }
};

TEST_F(CommandLineAndWindow, WriteWhatTheWindowSavesAfterTheSameRun) {
    const char* const sameBytes[] = {"run.txt", "run.csv", "run.emf", "run.wmf", "run.jpg"};
    const char* const samePixels[] = {"run.bmp", "run.gif", "run.png"};
    for (const SameRun& same :
         {SameRun{200, 90000, 0}, SameRun{150, 120000, 80}, SameRun{300, 60000, MaxStepCount}}) {
        SCOPED_TRACE(::testing::Message() << same.foxes << " foxes, " << same.rabbits
                                          << " rabbits, " << same.steps << " steps");
        QTest::mouseClick(returnButton(), Qt::LeftButton);
        enter(foxesField(), same.foxes);
        enter(rabbitsField(), same.rabbits);
        run(same.steps);
        TempFolder fromWindow;
        TempFolder fromCommandLine;
        // Values the run leaves at their defaults are left out.
        QStringList arguments;
        if (same.foxes != 200)
            arguments << "--foxes" << QString::number(same.foxes);
        if (same.rabbits != 90000)
            arguments << "--rabbits" << QString::number(same.rabbits);
        if (same.steps != MaxStepCount)
            arguments << "--steps" << QString::number(same.steps);
        for (const char* name : {"run.txt", "run.csv"}) {
            save(saveNumbersButton(), fromWindow.path(name));
            arguments << "--table" << name;
        }
        for (const char* name :
             {"run.emf", "run.wmf", "run.jpg", "run.bmp", "run.gif", "run.png"}) {
            save(saveGraphButton(), fromWindow.path(name));
            arguments << "--graph" << name;
        }
        const ProgramResult result = veltrane(arguments, fromCommandLine.path({}));
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
        EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();

        for (const char* name : sameBytes) {
            const QByteArray saved = TempFolder::read(fromWindow.path(name));
            EXPECT_FALSE(saved.isEmpty()) << name;
            EXPECT_TRUE(TempFolder::read(fromCommandLine.path(name)) == saved) << name;
        }
        EXPECT_TRUE(
            TempFolder::read(fromWindow.path("run.csv")).startsWith("Time,Rabbits,Foxes\r\n"));
        for (const char* name : samePixels) {
            const QImage saved = picture(fromWindow, name);
            EXPECT_FALSE(saved.isNull()) << name;
            EXPECT_EQ(sample::pixelDifference(picture(fromCommandLine, name), saved), "") << name;
        }
    }
}

// The phase plane's window as it first opens and the command line draw the same picture of
// the same run, and the summary gives the window's figures.
TEST_F(CommandLineAndWindow, PhasePlaneAndSummaryAreTheWindowsOnes) {
    enter(foxesField(), 150);
    run(800);
    PhasePlaneView* plane = showExplorer(*window, window.get())->phasePlane();
    // The command line draws the size the Explorer asks for when it opens.
    plane->picture()->setFixedSize(DefaultPhasePlaneSize);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plane->picture()->size() == DefaultPhasePlaneSize; }));
    TempFolder fromWindow;
    TempFolder fromCommandLine;
    save(plane->saveButton(), fromWindow.path("plane.png"));
    const ProgramResult result =
        veltrane({"--foxes", "150", "--steps", "800", "--summary", "--phase-plane", "plane.png"},
                 fromCommandLine.path({}));
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_EQ(result.output.toStdString(), runSummary(window->population()));
    const QImage saved = picture(fromWindow, "plane.png");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(sample::pixelDifference(picture(fromCommandLine, "plane.png"), saved), "");
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// Given data, the command line's time plot and phase plane show them over the run exactly as
// the Explorer shows the series it holds; a picture without the data differs.
TEST_F(CommandLineAndWindow, DataAreDrawnAsTheExplorerDrawsThem) {
    run(800);
    platform::runHandler([&] { ASSERT_FALSE(window->lab().data().load("lynx-hare")); });
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    // The command line draws the sizes the Explorer asks for when it opens.
    PhasePlaneView* plane = explorer->phasePlane();
    TimePlotView* plot = explorer->timePlot();
    plane->picture()->setFixedSize(DefaultPhasePlaneSize);
    plot->picture()->setFixedSize(DefaultTimePlotSize);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return plane->picture()->picture().size() == DefaultPhasePlaneSize &&
               plot->picture()->picture().size() == DefaultTimePlotSize;
    }));
    TempFolder fromWindow;
    TempFolder fromCommandLine;
    save(plane->saveButton(), fromWindow.path("plane.png"));
    save(plot->saveButton(), fromWindow.path("plot.png"));
    const ProgramResult result =
        veltrane({"--steps", "800", "--data", "lynx-hare", "--phase-plane", "plane.png",
                  "--time-plot", "plot.png", "--time-plot", "plot.svg"},
                 fromCommandLine.path({}));
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    for (const char* name : {"plane.png", "plot.png"}) {
        const QImage saved = picture(fromWindow, name);
        ASSERT_FALSE(saved.isNull()) << name;
        EXPECT_EQ(sample::pixelDifference(picture(fromCommandLine, name), saved), "") << name;
    }
    const QByteArray svg = TempFolder::read(fromCommandLine.path("plot.svg"));
    for (const char* entry : {"Lynx and hare, 1900-1920: hares", "Lynx and hare, 1900-1920: lynx",
                              "Time (years)", ">1900<"})
        EXPECT_TRUE(svg.contains(entry)) << entry;

    TempFolder withoutData;
    ASSERT_EQ(veltrane({"--steps", "800", "--time-plot", "plot.png"}, withoutData.path({})).status,
              0);
    EXPECT_NE(picture(withoutData, "plot.png"), picture(fromCommandLine, "plot.png"));
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

// A session's run length is the run's, in steps of the width the run takes, and a sweep's
// runs are as long; --steps says otherwise.
TEST(CommandLine, ASessionsRunLengthIsTheRunsUnlessStepsSaysOtherwise) {
    TempFolder folder;
    Session session;
    session.runLength = {RunLength::Unit::EndTime, 2002};
    TempFolder::write(folder.path("lesson.veltrane"), sessionFile(session));
    // 2002 time units: 401 steps of 5, 201 of 10.
    const struct {
        QStringList fromSession;
        QStringList asSteps;
    } cases[] = {
        {{"--session", "lesson.veltrane", "--table", "a.tsv"},
         {"--steps", "401", "--table", "a.tsv"}},
        {{"--session", "lesson.veltrane", "--step", "10", "--table", "a.tsv"},
         {"--steps", "201", "--step", "10", "--table", "a.tsv"}},
        {{"--session", "lesson.veltrane", "--steps", "7", "--table", "a.tsv"},
         {"--steps", "7", "--table", "a.tsv"}},
        {{"--session", "lesson.veltrane", "--sweep", "foxes=100:200:2", "--sweep-table", "a.csv"},
         {"--steps", "401", "--sweep", "foxes=100:200:2", "--sweep-table", "a.csv"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromSession.join(' ').toStdString());
        TempFolder other;
        ASSERT_EQ(veltrane(c.fromSession, folder.path({})).status, 0);
        ASSERT_EQ(veltrane(c.asSteps, other.path({})).status, 0);
        const QString name = c.asSteps.last();
        EXPECT_EQ(TempFolder::read(folder.path(name)), TempFolder::read(other.path(name)));
    }
}

} // namespace
