// The built program run from its command line, as a child process with no display, beside
// the window driven as a user drives it.
#include "export/PhasePlanePicture.h"
#include "export/RunSummary.h"
#include "platform/ErrorReport.h"
#include "shell/PhasePlaneWindow.h"
#include "shell/PictureView.h"
#include "support/ChildProcess.h"
#include "support/PixelDifference.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QFileDialog>
#include <QProcess>

#include <unistd.h>

namespace {

// The status starts at -1, which no test expects, so the empty result given after a failed launch
// also fails the status check of the test that asked for it.
struct ProgramResult {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs the program in the folder, without a display and without the platform the tests
// choose; as root, Qt wants a runtime folder of the user's own.
ProgramResult veltrane(const QStringList& arguments, const QString& folder,
                       const ChildLimits& limits = {},
                       const QString& program = QStringLiteral(VELTRANE_PROGRAM)) {
    // Declared before the process, so it is destroyed after it: the folder is there for the
    // program's whole life and is removed when this function returns.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The permissions above shut out other users, so a child that is to run without root's rights
    // could not use a folder that root made. Only root can give a folder away, hence the check of
    // the effective user.
    if (limits.unprivileged && geteuid() == 0 &&
        chown(QFile::encodeName(runtime.path()).constData(), 65534, 65534) != 0)
        ADD_FAILURE() << "cannot hand the runtime folder to nobody";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt picks its platform from these variables. Any of them left in place could lead the program
    // to a display or to the platform of the test process.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // The modifier runs in the child between fork and exec, so the limits bind the program and not
    // the test process. They are captured by value.
    process.setChildProcessModifier([limits] { applyChildLimits(limits); });
    process.start(program, arguments);
    // The wait also gives false when the program could not be started, and a crash counts as
    // finished, so the exit status is checked apart from it. A program still running after the 60
    // seconds is killed when the QProcess is destroyed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "veltrane did not finish: " << process.errorString().toStdString();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Empty parts are dropped, so a closing line feed adds no line: "a\n" gives one line, and empty
// output gives none. The tests rely on this when they count messages.
QStringList linesOf(const QByteArray& text) {
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(CommandLine, HelpListsEveryOptionOnALineAndVersionNamesTheProgram) {
    TempFolder folder;
    const ProgramResult help = veltrane({"--help"}, folder.path({}));
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.errors.isEmpty()) << help.errors.toStdString();
    // After the usage and the description, the options, each on a line of its own.
    const QStringList lines = linesOf(help.output);
    // Without an "Options:" line indexOf gives -1 and mid(0) keeps the whole text, so the usage
    // and description would be counted as options by the check that follows.
    const QStringList optionLines = lines.mid(lines.indexOf(QStringLiteral("Options:")) + 1);
    const char* const options[] = {"--help",  "--version", "--foxes",       "--rabbits", "--steps",
                                   "--table", "--graph",   "--phase-plane", "--summary"};
    // The count must be exact, so an option added to the program needs an entry in the list above,
    // at its place in the help. It also guards the indexing in the loop, which is why it is an
    // ASSERT.
    ASSERT_EQ(optionLines.size(), std::ssize(options)) << help.output.toStdString();
    // Line i must hold option i, so the order counts too. The long name may stand anywhere in the
    // line, which leaves room for a short form in front of it.
    for (std::size_t i = 0; i < std::size(options); ++i) {
        EXPECT_TRUE(optionLines[qsizetype(i)].startsWith(QLatin1String("  -")));
        EXPECT_TRUE(optionLines[qsizetype(i)].contains(QLatin1String(options[i])));
    }

    const ProgramResult version = veltrane({"--version"}, folder.path({}));
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "veltrane 1.0\n");
    EXPECT_TRUE(version.errors.isEmpty());
    EXPECT_TRUE(folder.entries().isEmpty());
}

// The message is a part that the error line must contain, not the whole line, so a case can leave
// out what is not its point.
struct BadCommandLine {
    QStringList arguments;
    int status;
    const char* message;
};

TEST(CommandLine, BadCommandLinesSayWhyOnOneLineAndWriteNothing) {
    // Status 2 goes with arguments that are refused, status 1 with files that cannot be created.
    // 4294967296 is 2 to the power 32: cut to 32 bits it would be 0 and pass the range check.
    // Where t.txt and g.png come before g.jpeg, the good names must not be written either, so the
    // names have to be checked before the first file is made.
    const BadCommandLine cases[] = {
        {{"--foxes", "2001"}, 2, "--foxes takes a whole number from 0 to 2000, not \"2001\""},
        {{"--rabbits", "-1"}, 2, "--rabbits takes a whole number from 0 to 900000, not \"-1\""},
        {{"--steps", "abc"}, 2, "--steps takes a whole number from 0 to 32000, not \"abc\""},
        {{"--steps", "32001"}, 2, "--steps takes a whole number from 0 to 32000, not \"32001\""},
        {{"--steps", "4294967296"}, 2, "not \"4294967296\""},
        {{"--foxes", "+5"}, 2, "not \"+5\""},
        {{"--foxes", "1", "--foxes", "2"}, 2, "--foxes is given more than once"},
        {{"--colour", "blue"}, 2, "Unknown option 'colour'"},
        {{"graph.png"}, 2, "unexpected argument \"graph.png\""},
        {{"--table"}, 2, "Missing value after '--table'"},
        {{"--table="}, 2, "--table needs a file name"},
        {{"--table", "t.txt", "--graph", "g.png", "--graph", "g.jpeg"},
         2,
         "g.jpeg: The graph cannot be saved as a \".JPEG\" file. Choose a name ending in .emf, "
         ".wmf, .bmp, .jpg, .gif, .svg, .pdf or .png."},
        {{"--graph", "graph"},
         2,
         "graph: The graph cannot be saved as a name without an extension"},
        {{"--steps", "0", "--graph", "missing/g.png"},
         1,
         "missing/g.png: Cannot create file \"missing/g.png\". No such file or directory."},
        {{"--steps", "0", "--table", "missing/t.csv"}, 1, "missing/t.csv: "},
    };
    // Each case has a folder of its own, so a file left by one case cannot make another fail.
    for (const BadCommandLine& c : cases) {
        const std::string shown = c.arguments.join(' ').toStdString();
        TempFolder folder;
        const ProgramResult result = veltrane(c.arguments, folder.path({}));
        EXPECT_EQ(result.status, c.status) << shown;
        const QStringList lines = linesOf(result.errors);
        // An ASSERT, as lines[0] is read next; when it fails, the cases after this one are not
        // run.
        ASSERT_EQ(lines.size(), 1) << shown << ": " << result.errors.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("veltrane: ")));
        EXPECT_TRUE(lines[0].contains(QLatin1String(c.message))) << lines[0].toStdString();
        EXPECT_TRUE(result.output.isEmpty()) << shown;
        EXPECT_TRUE(folder.entries().isEmpty()) << shown;
    }
}

TEST(CommandLine, FileNamesAreOnlyNames) {
    TempFolder folder;
    // "-platform" is also an option that Qt applications know, and "$(touch run)" would make a
    // file named run if a shell saw it. QProcess starts the program without a shell, so both reach
    // it unchanged and must come out as plain file names.
    const ProgramResult result = veltrane(
        {"--steps", "0", "--table", "-platform", "--graph", "$(touch run).png"}, folder.path({}));
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_EQ(folder.entries(), QStringList({"$(touch run).png", "-platform"}));
}

TEST(CommandLine, ReadOnlyFolderFailsWithStatusOneAndLeavesNothing) {
    TempFolder folder;
    QDir(folder.path({})).mkdir(QStringLiteral("shelf"));
    // Others may list and enter the folder but not write in it. Root is not held back by
    // permission bits, so the runs below ask for an unprivileged child.
    QFile::setPermissions(folder.path("shelf"), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadOther | QFileDevice::ExeOther);
    for (const char* name : {"shelf/run.csv", "shelf/run.svg"}) {
        // The table and the graph are each tried, as the name's ending picks the option it is
        // given to.
        const QString option = QString::fromLatin1(name).endsWith(".csv") ? "--table" : "--graph";
        const ProgramResult result =
            veltrane({"--steps", "80", option, name}, folder.path({}), {.unprivileged = true});
        EXPECT_EQ(result.status, 1) << name;
        const QStringList lines = linesOf(result.errors);
        ASSERT_EQ(lines.size(), 1) << result.errors.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("veltrane: %1: ").arg(name)))
            << lines[0].toStdString();
    }
    // A failed save must not leave a partial or temporary file behind.
    EXPECT_TRUE(QDir(folder.path("shelf")).isEmpty());
}

// A program without its codec library beside it starts and writes the formats it holds
// itself; a JPEG then fails, saying what is missing, and writes nothing.
TEST(CommandLine, WithoutTheCodecLibraryOnlyItsFormatsFail) {
    TempFolder folder;
    QDir(folder.path({})).mkdir(QStringLiteral("bin"));
    const QString moved = folder.path("bin/veltrane");
    // Only the program itself is copied, so nothing else stands beside it in bin. The two runs
    // below start this copy.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANE_PROGRAM), moved));

    const ProgramResult bitmap =
        veltrane({"--steps", "80", "--graph", "run.bmp"}, folder.path({}), {}, moved);
    EXPECT_EQ(bitmap.status, 0) << bitmap.errors.toStdString();
    const ProgramResult jpeg =
        veltrane({"--steps", "80", "--graph", "run.jpg"}, folder.path({}), {}, moved);
    EXPECT_EQ(jpeg.status, 1);
    const QStringList lines = linesOf(jpeg.errors);
    ASSERT_EQ(lines.size(), 1) << jpeg.errors.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("veltrane: run.jpg: ")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("libveltrane-codecs.so")))
        << lines[0].toStdString();
    // The bitmap of the first run is still there, and the failed JPEG has left no file, not even
    // an empty one.
    EXPECT_EQ(folder.entries(), QStringList({"run.bmp"}));
}

// The window and the command line after the same start values and steps.
struct SameRun {
    int foxes;
    int rabbits;
    int steps;
};

class CommandLineAndWindow : public WindowFixture {
protected:
    // Error reports are gathered here through the hook; the tests expect none, so a failed save in
    // the window shows up as text in this list.
    QStringList reports;
    platform::ErrorReportHook previousReport;

    void SetUp() override {
        WindowFixture::SetUp();
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
    }
    // The hook holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { platform::setErrorReportHook(previousReport); }

    // The click gives the field the focus, selecting all makes the typed digits replace the old
    // value, and Return enters it.
    void enter(IntegerField* field, int value) {
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, QString::number(value));
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Start, the model's idle passes, then Pause: no pass can slip in between, as the
    // event loop does not run.
    void run(int steps) {
        // With no steps Start is never clicked, and the window stays at its start values.
        if (steps == 0)
            return;
        QTest::mouseClick(startButton(), Qt::LeftButton);
        // A full run ends by itself, so it is left to the event loop and needs no Pause. A shorter
        // one is driven by hand, one step for each onIdle, so 80 passes give step 80 exactly.
        if (steps == MaxStepCount) {
            ASSERT_TRUE(runUntil([&] { return !window->runControl().running(); }, 60000));
        } else {
            for (int i = 0; i < steps; ++i)
                window->onIdle();
            QTest::mouseClick(pauseButton(), Qt::LeftButton);
        }
        // A failed ASSERT leaves only this function; the test that called it goes on.
        ASSERT_EQ(window->population().stepCount(), steps);
    }

    // Saves through the button's dialog, typing the name as a user does.
    void save(QAbstractButton* button, const QString& path) {
        // The timer must be set before the click: the click opens a modal dialog and comes back
        // only when that closes, so the dialog's own event loop has to run this code.
        QTimer::singleShot(0, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no save dialog";
            // This is the object name of the name field in Qt's own file dialog; a native dialog
            // would have no such child.
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Both sides are brought to one pixel format, so that only colours are compared and not how a
    // file happens to store them. A file that cannot be read gives a null image.
    static QImage picture(const TempFolder& folder, const char* name) {
        return QImage(folder.path(name)).convertToFormat(QImage::Format_RGB888);
    }
};

TEST_F(CommandLineAndWindow, WriteWhatTheWindowSavesAfterTheSameRun) {
    // The first list is compared as files, byte for byte; the second as decoded pixels, so there
    // the files themselves may differ.
    const char* const sameBytes[] = {"run.txt", "run.csv", "run.emf", "run.wmf", "run.jpg"};
    const char* const samePixels[] = {"run.bmp", "run.gif", "run.png"};
    // The three runs cover the start alone, a short run and a full one. The first keeps the
    // default foxes and rabbits, the last the default number of steps.
    for (const SameRun& same :
         {SameRun{200, 90000, 0}, SameRun{150, 120000, 80}, SameRun{300, 60000, MaxStepCount}}) {
        SCOPED_TRACE(::testing::Message() << same.foxes << " foxes, " << same.rabbits
                                          << " rabbits, " << same.steps << " steps");
        // One window serves all three rounds, so each begins by going back from where the last one
        // stopped.
        QTest::mouseClick(returnButton(), Qt::LeftButton);
        enter(foxesField(), same.foxes);
        enter(rabbitsField(), same.rabbits);
        run(same.steps);
        TempFolder fromWindow;
        TempFolder fromCommandLine;
        // Values the run leaves at their defaults are left out.
        QStringList arguments;
        // The first round passes only "--steps 0", while the last passes "--foxes 300 --rabbits
        // 60000" and no steps. A default that changes in the program therefore makes the files
        // differ here.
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
        // A single run writes all eight files: unlike --foxes, the options --table and --graph may
        // be repeated.
        const ProgramResult result = veltrane(arguments, fromCommandLine.path({}));
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
        EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();

        // The check for emptiness comes first, as two empty files would count as equal.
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
    // The rabbits keep their default, so the command line below needs only the foxes and the
    // steps.
    enter(foxesField(), 150);
    run(800);
    PhasePlaneWindow* plane =
        showPhasePlane(window->population(), window->runControl(), window.get());
    // The command line draws the size the window asks for when it opens.
    plane->resize(plane->size() + DefaultPhasePlaneSize - plane->picture->size());
    // The window was resized by what the picture lacked: if the picture was 40 pixels too narrow,
    // the window grew by 40. The layout follows through events, hence the wait, and saving earlier
    // could draw another size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return plane->picture->size() == DefaultPhasePlaneSize; }));
    TempFolder fromWindow;
    TempFolder fromCommandLine;
    save(plane->saveButton, fromWindow.path("plane.png"));
    const ProgramResult result =
        veltrane({"--foxes", "150", "--steps", "800", "--summary", "--phase-plane", "plane.png"},
                 fromCommandLine.path({}));
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    // The whole standard output is compared, so the program may print nothing besides the summary.
    EXPECT_EQ(result.output.toStdString(), runSummary(window->population()));
    const QImage saved = picture(fromWindow, "plane.png");
    // A null picture stops the test here, before it is taken as the measure for the other one.
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(sample::pixelDifference(picture(fromCommandLine, "plane.png"), saved), "");
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

} // namespace
