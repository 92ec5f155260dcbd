// A session saved and read back is the same session; a file that is no session, or one
// with a value out of its range, is refused with where and why.
#include "lab/Session.h"
#include "analysis/BuiltInSeries.h"
#include "simulation/Models.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The session that most tests here save, edit and read back. The edits look for its values as
// literal text in the written file, so a value changed here must be changed in those cases too.
Session aSession() {
    Session session;
    session.start = {123456.5, 78.25};
    session.model.method = Method::Rk45;
    session.model.step = 0.1;
    // The writer puts this as 1e-08, the form the tolerance case searches for.
    session.model.tolerance = 1e-8;
    // A third has no exact decimal form, so it reads back equal only if the file holds enough
    // digits to restore the same double.
    session.model.coefficients.values[3] = 1.0 / 3;
    session.model.timeUnit = "Wochen";
    // Run 7 copies session.model, so this must come after the model is filled in. Its method, step
    // and time unit therefore stand in the file twice, once for the run and once for the session.
    // Run 3 has no name, and run 7's holds a character outside ASCII.
    session.keptRuns = {{3, true, defaultParameters(), DefaultStart, 32000},
                        {7, false, session.model, {60000, 2000}, 1234, "Fast foxes \u2014 1"}};
    DataSeries series;
    series.name = "Counted, 2026";
    series.timeUnit = "years";
    series.rabbitsUnit = "thousands of pelts";
    // The times must rise, and either count may be missing. The second and third points each lack
    // a different one, so both gaps are written and read.
    series.points = {{1900, 30.0, 4.0}, {1901, std::nullopt, 6.1}, {1902.5, 70.2, std::nullopt}};
    session.data = series;
    FitResult fit;
    fit.scale = FitScale::Plain;
    fit.fixedStart = true;
    fit.coefficient(Coefficient::RabbitGrowth) = {0.5401, 0.059};
    // JSON has no NaN, so this standard error tests that a missing figure survives the file.
    // rSquaredFoxes is not set below, and it too is expected to read back as NaN.
    fit.coefficient(Coefficient::Predation) = {0.0272, std::nan("")};
    fit.coefficient(Coefficient::FoxGain) = {0.0241, 0.004};
    fit.coefficient(Coefficient::FoxDeath) = {0.807, 0.102};
    fit.startRabbits = {30, 0};
    fit.startFoxes = {4, 0};
    fit.sumOfSquares = 1.25;
    fit.rSquaredRabbits = 0.75;
    fit.iterations = 12;
    fit.converged = true;
    fit.verdict = "Function tolerance reached.";
    session.fit = fit;
    return session;
}

TEST(SessionFile, ReadsBackWhatItWrote) {
    const Session written = aSession();
    const auto read = readSession(sessionFile(written));
    // The text after << is evaluated only when the assertion fails, that is, when read holds the
    // refusal. On success the same std::get would throw.
    ASSERT_TRUE(std::holds_alternative<Session>(read)) << std::get<QString>(read).toStdString();
    const Session& session = std::get<Session>(read);
    EXPECT_EQ(session.start, written.start);
    EXPECT_EQ(session.model, written.model);
    EXPECT_EQ(session.keptRuns, written.keptRuns);
    EXPECT_EQ(session.data, written.data);
    ASSERT_TRUE(session.fit);
    EXPECT_EQ(session.fit->scale, FitScale::Plain);
    EXPECT_TRUE(session.fit->fixedStart);
    const FitResult& r = *session.fit;
    EXPECT_EQ(r.coefficient(Coefficient::RabbitGrowth).value, 0.5401);
    EXPECT_EQ(r.coefficient(Coefficient::RabbitGrowth).standardError, 0.059);
    // NaN is unequal even to itself, so EXPECT_EQ could not check this value.
    EXPECT_TRUE(std::isnan(r.coefficient(Coefficient::Predation).standardError));
    EXPECT_EQ(r.coefficient(Coefficient::FoxDeath).value, 0.807);
    EXPECT_EQ(r.sumOfSquares, 1.25);
    EXPECT_TRUE(std::isnan(r.rSquaredFoxes));
    EXPECT_EQ(r.iterations, 12);
    EXPECT_TRUE(r.converged);
    EXPECT_EQ(r.verdict, "Function tolerance reached.");
    // Written again, the same bytes.
    EXPECT_EQ(sessionFile(session), sessionFile(written));
    // A run without a name is written as it always was: the data's name and run 7's alone.
    EXPECT_EQ(sessionFile(written).count("\"name\""), 2);
}

// A fit of another model keeps its model and each of its parameters by symbol; a name that
// is no model's is refused where it stands.
TEST(SessionFile, AFitOfAnotherModelReadsBackWithItsParameters) {
    Session written = aSession();
    // A reference into written, so the changes below are part of what is saved.
    FitResult& fit = *written.fit;
    fit.model = Model::RosenzweigMacArthur;
    // Six values, one for each parameter in the model's order. The last is 0, so the test also
    // shows that a zero is kept and not taken for a missing value.
    const double values[] = {0.54, 0.027, 0.024, 0.8, 2194.5, 0};
    for (std::size_t i = 0; i < std::size(values); ++i)
        fit.coefficients[i] = {values[i], 0.01 * double(i)};
    const QByteArray file = sessionFile(written);
    EXPECT_TRUE(file.contains("\"model\": \"rosenzweig-macarthur\""));
    const auto read = readSession(file);
    ASSERT_TRUE(std::holds_alternative<Session>(read)) << std::get<QString>(read).toStdString();
    const FitResult& r = *std::get<Session>(read).fit;
    EXPECT_EQ(r.model, Model::RosenzweigMacArthur);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(r.coefficients[i].value, values[i]) << i;
        // The expected error is computed by the same expression that set it, so exact equality
        // holds: 0 for the first parameter, 0.01 for the second, and so on.
        EXPECT_EQ(r.coefficients[i].standardError, 0.01 * double(i)) << i;
    }
    // Looks the last value up by symbol instead of by index, which ties "h" to the sixth place.
    EXPECT_EQ(r.parameter("h")->value, 0);

    QByteArray unknown = file;
    unknown.replace("\"rosenzweig-macarthur\"", "\"holling-ii\"");
    const auto refused = readSession(unknown);
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_EQ(std::get<QString>(refused).toStdString(), "\"fit.model\": must name a model.");
}

// Apart from its data the session is as constructed. The fit must read back as absent, not as a
// fit with empty values, and the model as the default parameters.
TEST(SessionFile, AnEmptyLabAndTheBuiltInSeriesReadBack) {
    Session session;
    session.data = builtInSeriesKeyed("lynx-hare")->series();
    const auto read = readSession(sessionFile(session));
    ASSERT_TRUE(std::holds_alternative<Session>(read)) << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<Session>(read).data, session.data);
    EXPECT_FALSE(std::get<Session>(read).fit);
    EXPECT_EQ(std::get<Session>(read).model, defaultParameters());
}

// A file in which one thing is changed from a good one: its last such text, which for the
// model's values is the session's own model, written after the kept runs'.
QByteArray changed(const char* from, const char* to) {
    // The last match matters because run 7 shares the session's model: "step": 0.1 stands in the
    // run first and in the session's model after it. Editing the last gives a refusal at
    // model.step and not at keptRuns[1].
    QByteArray file = sessionFile(aSession());
    const qsizetype at = file.lastIndexOf(from);
    // Names a text that the written file does not hold. It is EXPECT and not ASSERT because ASSERT
    // returns without a value, which a function returning QByteArray cannot do.
    EXPECT_GE(at, 0) << from;
    return file.replace(at, qsizetype(std::strlen(from)), to);
}

// Shared by five cases: an empty unit, a blank at the end, a line feed, the control character
// U+0085, and 41 characters, one more than allowed.
constexpr const char* TimeUnitRefused = "\"model.timeUnit\": must name a time unit in 1 to 40 "
                                        "characters, on one line, with no blank at either end.";

// Whole messages are compared, so the place named, the range given and the punctuation are all
// fixed here. In the first case the second line has 12 characters, so the text ends at 2:13. In
// the case of the points, 1900.5 comes after 1900 but before 1901, so only the order with the
// point just before it is broken.
TEST(SessionFile, RefusesEachFaultWithWhereAndWhy) {
    // The files are made while this array is filled, before the loop starts. The c_str() texts
    // belong to temporaries that last until changed has returned a file of its own. In the last
    // case the refused method is a line feed and 100000 letters; the message keeps 40 characters,
    // the line feed and 39 letters, and then an ellipsis.
    const struct {
        QByteArray file;
        std::string reason;
    } cases[] = {
        {"{\"format\": \"veltrane session\", \"version\": 1,\n  \"start\": {",
         "2:13: Unterminated object."},
        {"[1, 2, 3]", "Is no session file: it does not say \"format\": \"veltrane session\"."},
        {changed("\"version\": 1", "\"version\": 2"),
         "Was saved by a newer Veltrane (session format 2); this one reads format 1."},
        {changed("\"version\": 1", "\"version\": 0.5"),
         "\"version\": must be a whole number, 1 or more."},
        {changed("\"step\": 0.1", "\"step\": 51"),
         "\"model.step\": must be a step from 0.001 to 50."},
        {changed("\"method\": \"rk45\"", "\"method\": \"leapfrog\""),
         "\"model.method\": names no method: \"leapfrog\"."},
        {changed("\"tolerance\": 1e-08", "\"tolerance\": 0.5"),
         "\"model.tolerance\": must be a tolerance from 1e-14 to 1e-2."},
        {changed("\"rabbits\": 123456.5", "\"rabbits\": -1"),
         "\"start.rabbits\": must be a number from 0 to 1e300."},
        {changed("\"steps\": 1234", "\"steps\": 32001"),
         "\"keptRuns[1].steps\": must be a whole number from 0 to 32000."},
        {changed("\"number\": 7", "\"number\": 3"),
         "\"keptRuns[1].number\": is another run's number too."},
        {changed("\"shown\": false", "\"shown\": 0"),
         "\"keptRuns[1].shown\": must be true or false."},
        {changed("\"name\": \"Fast foxes \u2014 1\"", "\"name\": 1"),
         "\"keptRuns[1].name\": must be text."},
        {changed("1902.5", "1900.5"), "\"data.points[2]\": must come after the point before it."},
        {changed("6.1\n", "-6.1\n"), "\"data.points[1]\": must be a count, 0 or more, or null."},
        {changed(",\n        \"timeUnit\": \"years\"", ""), "\"data.timeUnit\": is missing."},
        {changed("\"timeUnit\": \"Wochen\"", "\"timeUnit\": 12"),
         "\"model.timeUnit\": must be text."},
        {changed("\"rabbitsUnit\": \"thousands of pelts\"", "\"rabbitsUnit\": null"),
         "\"data.rabbitsUnit\": must be text."},
        {changed("\"Wochen\"", "\"\""), std::string(TimeUnitRefused)},
        {changed("\"Wochen\"", "\"Wochen \""), std::string(TimeUnitRefused)},
        {changed("\"Wochen\"", "\"Wo\\nchen\""), std::string(TimeUnitRefused)},
        {changed("\"Wochen\"", "\"Wo\\u0085chen\""), std::string(TimeUnitRefused)},
        {changed("\"Wochen\"", ("\"" + std::string(41, 'x') + "\"").c_str()),
         std::string(TimeUnitRefused)},
        {changed("\"scale\": \"plain\"", "\"scale\": \"cubes\""),
         "\"fit.scale\": must be \"logarithms\" or \"plain\"."},
        // A fit's values become the model's and the start's with Use These, and the report
        // prints them: each is checked as the model's own.
        {changed("\"value\": 0.5401", "\"value\": -1e300"),
         "\"fit.a.value\": must be a finite number, 0 or more."},
        {changed("\"value\": 0.0272", "\"value\": null"),
         "\"fit.b.value\": must be a finite number, 0 or more."},
        {changed("\"value\": 30", "\"value\": 1e301"),
         "\"fit.startRabbits.value\": must be a number from 0 to 1e300."},
        {changed("\"standardError\": 0.059", "\"standardError\": -5"),
         "\"fit.a.standardError\": must be a finite number, 0 or more, or null."},
        {changed("\"sumOfSquares\": 1.25", "\"sumOfSquares\": -1"),
         "\"fit.sumOfSquares\": must be a finite number, 0 or more, or null."},
        {changed("\"rSquaredRabbits\": 0.75", "\"rSquaredRabbits\": 42"),
         "\"fit.rSquaredRabbits\": must be a finite number up to 1, or null."},
        // A refused value is quoted by its beginning, on one line.
        {changed("\"method\": \"rk45\"",
                 ("\"method\": \"\\n" + std::string(100'000, 'x') + "\"").c_str()),
         "\"model.method\": names no method: \"\\n" + std::string(39, 'x') + "\u2026\"."},
    };
    for (const auto& c : cases) {
        const auto read = readSession(c.file);
        // Must stop the test, since the next line would throw on a Session. The expected reason is
        // printed to tell which case was accepted.
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.reason;
        EXPECT_EQ(std::get<QString>(read).toStdString(), c.reason);
    }
}

// Each model, its every parameter changed, the session's and a kept run's, reads back as the
// same lab; Lotka–Volterra's model is written as it always was, without a name, and any model
// without a name reads as Lotka–Volterra.
TEST(SessionFile, EveryModelReadsBackAsSaved) {
    // Goes through the model table, so a model added there is tested with no change here.
    for (const ModelEntry& entry : modelTable()) {
        Session written;
        // The coefficients carry the model they belong to, so this assignment also chooses the
        // model whose name is looked for in the file.
        written.model.coefficients = defaultCoefficients(entry.model);
        // Moves each value off its default, so a parameter lost in the file and filled in from the
        // default would show. A default of 0 becomes 0.25, and 300000 becomes 450000.25.
        for (std::size_t i = 0; i < entry.parameters.size(); ++i)
            written.model.coefficients.values[i] = entry.parameters[i].defaultValue * 1.5 + 0.25;
        written.keptRuns = {{2, true, written.model, {1000, 30}, 77}};
        // A sweep of the model's last parameter, by its symbol.
        SessionSweep sweep;
        const std::string_view last = entry.parameters.back().symbol;
        // The symbol is looked up as a sweep quantity, and the result is used without a check, so
        // each model's last parameter must be one that can be swept. The axis has 3 values from
        // 0.5 to 2, not logarithmic.
        sweep.plan.axes = {{*sweepQuantityNamed(last), 0.5, 2, 3, false}};
        // The base needs this model, because a swept symbol is accepted only if the sweep's model
        // has that parameter.
        sweep.plan.base = {written.model, DefaultStart};
        sweep.plan.steps = 10;
        written.sweep = sweep;
        const QByteArray file = sessionFile(written);
        // One comparison covers both rules: the name must be in the file for other models and must
        // not be there for Lotka–Volterra. QByteArray reads the name up to a null character, so
        // the table's names must be followed by one.
        EXPECT_EQ(file.contains("\"name\": \"" + QByteArray(entry.name.data()) + "\""),
                  entry.model != Model::LotkaVolterra)
            << entry.name;
        const auto read = readSession(file);
        ASSERT_TRUE(std::holds_alternative<Session>(read)) << std::get<QString>(read).toStdString();
        EXPECT_EQ(std::get<Session>(read).model, written.model) << entry.name;
        EXPECT_EQ(std::get<Session>(read).keptRuns, written.keptRuns) << entry.name;
        ASSERT_TRUE(std::get<Session>(read).sweep) << entry.name;
        EXPECT_EQ(std::get<Session>(read).sweep->plan.base, sweep.plan.base) << entry.name;
        EXPECT_EQ(std::get<Session>(read).sweep->plan.axes.front().quantity,
                  sweep.plan.axes.front().quantity)
            << entry.name;
    }
}

// Writes a sweep of the foxes and then renames the quantity in the text. This gives a file whose
// swept symbol need not belong to its model, such as K with Lotka–Volterra.
QByteArray sweptFile(Model model, const char* symbol) {
    Session session;
    session.model.coefficients = defaultCoefficients(model);
    SessionSweep sweep;
    sweep.plan.axes = {{SweepQuantity::Foxes, 1, 2, 2, false}};
    sweep.plan.base = {session.model, DefaultStart};
    session.sweep = sweep;
    return sessionFile(session).replace("\"quantity\": \"foxes\"",
                                        "\"quantity\": \"" + QByteArray(symbol) + "\"");
}

TEST(SessionFile, RefusesAModelItDoesNotKnowOrAParameterItLacks) {
    Session crowded;
    crowded.model.coefficients = defaultCoefficients(Model::LogisticPrey);
    const QByteArray file = sessionFile(crowded);
    // Makes sure the text the cases edit is there. A replace that finds nothing leaves the file as
    // it was, and the case would then read as a good session.
    ASSERT_TRUE(file.contains("\"K\": 300000")) << file.toStdString();
    // replace works in place, so each edit of file starts from a copy. The case that drops K takes
    // its comma too, so the rest is still valid JSON and the refusal is about the key.
    const struct {
        QByteArray file;
        std::string reason;
    } cases[] = {
        {QByteArray(file).replace("\"logistic-prey\"", "\"logistic\""),
         "\"model.name\": names no model: \"logistic\"."},
        {QByteArray(file).replace("\"K\": 300000", "\"K\": 0"),
         "\"model.K\": must be a finite number above 0."},
        {QByteArray(file).replace("\"K\": 300000,", ""), "\"model.K\": is missing."},
        // A sweep of a parameter its model lacks.
        {sweptFile(Model::LotkaVolterra, "K"),
         "\"sweep.axes[0].quantity\": names no quantity: \"K\"."},
    };
    for (const auto& c : cases) {
        const auto read = readSession(c.file);
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.reason;
        EXPECT_EQ(std::get<QString>(read).toStdString(), c.reason);
    }
}

// A session saved before the model's time unit and the counts' units were kept reads as the
// program's time unit and counts without units; 40 characters of any script make a unit.
TEST(SessionFile, KeysOfLaterVersionsAreOptional) {
    // Takes the time unit out of the session's own model only; run 7 keeps its "Wochen", which is
    // checked below. The searched text includes the line break and the indent, so it depends on
    // the writer's layout.
    QByteArray file = changed("\"timeUnit\": \"Wochen\",\n        ", "");
    for (const char* key :
         {"\"foxesUnit\": \"\",\n        ", "\"rabbitsUnit\": \"thousands of pelts\",\n        "})
        file.replace(file.lastIndexOf(key), qsizetype(std::strlen(key)), "");
    // These two confirm that the keys are really gone. Otherwise the test could pass on a file
    // that still held them.
    ASSERT_FALSE(file.contains("Wochen\",\n        \"tolerance")) << file.toStdString();
    ASSERT_FALSE(file.contains("Unit\": \"\"")) << file.toStdString();
    const auto read = readSession(file);
    ASSERT_TRUE(std::holds_alternative<Session>(read)) << std::get<QString>(read).toStdString();
    const Session& session = std::get<Session>(read);
    EXPECT_EQ(session.model.timeUnit, ProgramTimeUnit);
    EXPECT_EQ(session.keptRuns[1].model.timeUnit, "Wochen");
    EXPECT_EQ(session.data->rabbitsUnit, "");
    EXPECT_EQ(session.data->foxesUnit, "");

    Session wide = aSession();
    // One accented letter, 38 plain ones and one Chinese character make 40 characters, but 43
    // bytes in UTF-8. The unit is accepted only if the limit counts characters and not bytes.
    wide.model.timeUnit = "\u00e9" + std::string(38, 'x') + "\u5e74";
    const auto readWide = readSession(sessionFile(wide));
    ASSERT_TRUE(std::holds_alternative<Session>(readWide))
        << std::get<QString>(readWide).toStdString();
    EXPECT_EQ(std::get<Session>(readWide).model.timeUnit, wide.model.timeUnit);
}

// Lists this process's open descriptors through Linux's /proc. System is asked for as well as
// Files because pipes and devices are not regular files and would be left out. The count is of use
// only when compared with another taken the same way.
int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// A file that is no plain file is refused before a byte is read, without waiting for a FIFO's
// writer; every refusal leaves no file open and is one line, whatever the name holds.
TEST(SessionFile, RefusesWhatIsNoPlainFileOnOneLineAndLeavesNothingOpen) {
    TempFolder folder;
    const QString fifo = folder.path("fifo.veltrane");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Should the reader wait for a writer, one comes after a while, and the test fails
    // instead of hanging.
    std::jthread writer([fifo](std::stop_token stop) {
        // Up to 300 waits of 100 ms, about 30 seconds in all. Waiting in short pieces lets the
        // thread notice a stop request within about a tenth of a second, so a passing test is not
        // held up.
        for (int tenths = 0; tenths < 300 && !stop.stop_requested(); ++tenths)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Opening the FIFO for writing releases a reader that waits in open, and closing it at
        // once gives that reader the end of the file. With O_NONBLOCK the open fails when nobody
        // reads, so this thread cannot hang either.
        if (!stop.stop_requested())
            close(open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
    });
    // This file is never created, so its refusal is the system's missing-file message. The line
    // break in its name must appear there as a backslash and an n, which keeps the message on one
    // line.
    const QString broken = folder.path("broken\nline.veltrane");
    const struct {
        QString path;
        QString refusal;
    } cases[] = {
        {fifo, fifo + ": Is a pipe, a socket or a device, not a file."},
        {QStringLiteral("/dev/zero"), "/dev/zero: Is a pipe, a socket or a device, not a file."},
        {folder.path(), folder.path() + ": Is a directory."},
        {broken, folder.path("broken\\nline.veltrane") + ": No such file or directory."},
    };
    // Taken after the FIFO and the thread are made, so that only what readSessionFile leaves open
    // can change the count.
    const int before = openDescriptors();
    for (const auto& c : cases) {
        // The path goes in twice: as encoded bytes, and as the text that the refusal begins with.
        const auto read = readSessionFile(QFile::encodeName(c.path), c.path);
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.path.toStdString();
        EXPECT_EQ(std::get<QString>(read).toStdString(), c.refusal.toStdString());
        EXPECT_EQ(openDescriptors(), before) << c.path.toStdString();
    }
    // Lets the thread end now. If an ASSERT returns earlier, the jthread's destructor also asks it
    // to stop and joins it, and does so before folder is destroyed, since writer was declared
    // later.
    writer.request_stop();
}

} // namespace

namespace {

// The axes have 5 and 4 values, so the sweep makes 20 runs, the upper limit that the runsMade case
// expects. One axis is logarithmic and the other is not, and the base starts elsewhere than the
// session, so a mix-up of either would show.
Session aSweptSession() {
    Session session = aSession();
    SessionSweep sweep;
    sweep.plan.axes = {{SweepQuantity::Foxes, 100, 300, 5, false},
                       {SweepQuantity::Step, 0.5, 50, 4, true}};
    sweep.plan.base = {session.model, {70000.5, 150}};
    sweep.plan.steps = 1000;
    sweep.figure = SweepFigure::MeasuredPeriod;
    session.sweep = sweep;
    return session;
}

QByteArray sweptChanged(const char* from, const char* to) {
    QByteArray file = sessionFile(aSweptSession());
    // Searches from the "sweep" key on, because texts such as "steps" also stand in the kept runs.
    // It takes the first match there, whereas changed takes the last in the file.
    const qsizetype at = file.indexOf(from, file.indexOf("\"sweep\""));
    EXPECT_GE(at, 0) << from;
    return file.replace(at, qsizetype(std::strlen(from)), to);
}

// A sweep is kept as what makes it, and only where the lab holds one: a session without
// one is written as it always was.
TEST(SessionFile, ASweepReadsBackAsItsPlan) {
    EXPECT_FALSE(sessionFile(aSession()).contains("sweep"));
    const Session written = aSweptSession();
    const auto read = readSession(sessionFile(written));
    ASSERT_TRUE(std::holds_alternative<Session>(read)) << std::get<QString>(read).toStdString();
    const std::optional<SessionSweep>& sweep = std::get<Session>(read).sweep;
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->figure, SweepFigure::MeasuredPeriod);
    EXPECT_EQ(sweep->plan.base, written.sweep->plan.base);
    EXPECT_EQ(sweep->plan.steps, 1000);
    ASSERT_EQ(sweep->plan.axes.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const SweepAxis& is = sweep->plan.axes[i];
        const SweepAxis& was = written.sweep->plan.axes[i];
        EXPECT_EQ(is.quantity, was.quantity) << i;
        EXPECT_EQ(is.from, was.from) << i;
        EXPECT_EQ(is.to, was.to) << i;
        EXPECT_EQ(is.count, was.count) << i;
        EXPECT_EQ(is.logarithmic, was.logarithmic) << i;
    }
    // Equal bytes also cover the fields that are not compared one by one above.
    EXPECT_EQ(sessionFile(std::get<Session>(read)), sessionFile(written));
    // An unset runsMade is left out of the file and reads back as unset, not as 0.
    EXPECT_FALSE(sweep->runsMade);
    EXPECT_FALSE(sessionFile(written).contains("runsMade"));

    // A sweep cut short keeps how many runs it made.
    Session cut = written;
    cut.sweep->runsMade = 7;
    const auto readCut = readSession(sessionFile(cut));
    ASSERT_TRUE(std::holds_alternative<Session>(readCut));
    EXPECT_EQ(std::get<Session>(readCut).sweep->runsMade, 7);
}

// The place named follows from which axis holds the edited text: "from": 0.5 and "to": 50 are the
// step axis's, so their refusals name axes[1]. A count of 5000000 is within the limit for one
// axis, but with the 4 steps it makes 20000000 runs, over the 10000000 allowed. A runsMade of 21
// is one more than the 5 times 4 runs of the plan.
TEST(SessionFile, RefusesEachFaultOfASweepWithWhereAndWhy) {
    const struct {
        QByteArray file;
        std::string reason;
    } cases[] = {
        {sweptChanged("\"quantity\": \"foxes\"", "\"quantity\": \"wolves\""),
         "\"sweep.axes[0].quantity\": names no quantity: \"wolves\"."},
        {sweptChanged("\"to\": 50", "\"to\": 80"),
         "\"sweep.axes[1].to\": must be a value step takes."},
        {sweptChanged("\"from\": 0.5", "\"from\": 0"),
         "\"sweep.axes[1].from\": must be a value step takes."},
        {sweptChanged("\"quantity\": \"step\"", "\"quantity\": \"foxes\""),
         "\"sweep.axes[1].quantity\": must differ from the first axis's."},
        {sweptChanged("\"count\": 5", "\"count\": 0"),
         "\"sweep.axes[0].count\": must be a whole number from 1 to 10000000."},
        {sweptChanged("\"count\": 5", "\"count\": 5000000"), "\"sweep.axes\": make more than "
                                                             "10000000 runs."},
        {sweptChanged("\"figure\": \"measured period\"", "\"figure\": \"beauty\""),
         "\"sweep.figure\": names no figure: \"beauty\"."},
        // A name is quoted on one line, by its beginning.
        {sweptChanged("\"quantity\": \"foxes\"", "\"quantity\": \"fo\\u0002\\nxes\""),
         "\"sweep.axes[0].quantity\": names no quantity: \"fo\\x02\\nxes\"."},
        {sweptChanged("\"figure\": \"measured period\"",
                      (QByteArray("\"figure\": \"") + QByteArray(100, 'z') + "\"").constData()),
         "\"sweep.figure\": names no figure: \"" + std::string(40, 'z') + "\u2026\"."},
        {sweptChanged("\"steps\": 1000", "\"steps\": 0"),
         "\"sweep.steps\": must be a whole number from 1 to 32000."},
        {sweptChanged("\"steps\": 1000", "\"steps\": 1000, \"runsMade\": 21"),
         "\"sweep.runsMade\": must be a whole number from 0 to 20."},
    };
    for (const auto& c : cases) {
        const auto read = readSession(c.file);
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.reason;
        EXPECT_EQ(std::get<QString>(read).toStdString(), c.reason);
    }
}

// A run length other than the full run is kept, in steps or as an end time; a session of the
// full run, like every file written before there was a run length, has none.
TEST(SessionFile, ARunLengthReadsBackAndTheFullRunIsWrittenWithout) {
    EXPECT_FALSE(sessionFile(aSession()).contains("runLength"));
    // A file without the key stands in for an older one, and must read as the full run.
    const auto older = readSession(sessionFile(aSession()));
    ASSERT_TRUE(std::holds_alternative<Session>(older));
    EXPECT_EQ(std::get<Session>(older).runLength, FullRun);
    // One length in each unit. The end time 0.125 is no multiple of the session's step of 0.1, so
    // it comes back equal only if it is kept as asked and not turned into steps. It is also exact
    // in binary.
    for (const RunLength length :
         {RunLength{RunLength::Unit::Steps, 1234}, RunLength{RunLength::Unit::EndTime, 0.125}}) {
        Session written = aSession();
        written.runLength = length;
        const auto read = readSession(sessionFile(written));
        ASSERT_TRUE(std::holds_alternative<Session>(read)) << std::get<QString>(read).toStdString();
        EXPECT_EQ(std::get<Session>(read).runLength, length);
        EXPECT_EQ(sessionFile(std::get<Session>(read)), sessionFile(written));
    }
}

TEST(SessionFile, RefusesEachFaultOfARunLengthWithWhereAndWhy) {
    // Puts the key before the last "start", the session's own, so it lands at the top level and
    // not inside a kept run. The text goes in as it is, which allows values that are not objects,
    // such as 400. The lambda returns by value, so the reference that insert gives to the local
    // file is copied out.
    const auto withRunLength = [](const char* text) {
        QByteArray file = sessionFile(aSession());
        return file.insert(file.lastIndexOf("\"start\""),
                           QByteArray("\"runLength\": ") + text + ",\n");
    };
    // The greatest end time, 1600000, equals 32000 steps of 50, the most steps and the longest
    // step allowed; 1600001 is just above it. An object with both keys and one with neither get
    // the same refusal, as exactly one is required.
    const struct {
        QByteArray file;
        const char* reason;
    } cases[] = {
        {withRunLength("{\"steps\": 0}"), "\"runLength.steps\": must be a whole number from 1 to "
                                          "32000."},
        {withRunLength("{\"steps\": 12.5}"),
         "\"runLength.steps\": must be a whole number from 1 to 32000."},
        {withRunLength("{\"endTime\": 0}"),
         "\"runLength.endTime\": must be a time above 0, up to 1600000."},
        {withRunLength("{\"endTime\": 1600001}"),
         "\"runLength.endTime\": must be a time above 0, up to 1600000."},
        {withRunLength("{\"steps\": 10, \"endTime\": 50}"),
         "\"runLength\": must hold \"steps\" or \"endTime\", one of them."},
        {withRunLength("{}"), "\"runLength\": must hold \"steps\" or \"endTime\", one of them."},
        {withRunLength("400"), "\"runLength\": must be an object."},
    };
    for (const auto& c : cases) {
        const auto read = readSession(c.file);
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.reason;
        EXPECT_EQ(std::get<QString>(read).toStdString(), c.reason);
    }
}

} // namespace
