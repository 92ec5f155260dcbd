// The report a student hands in, read as its reader reads it: its text by pdftotext, its
// pages as pictures by pdftoppm.
#include "export/Report.h"
#include "analysis/BuiltInSeries.h"
#include "analysis/RunFigures.h"
#include "export/FigureText.h"
#include "export/LabReport.h"
#include "export/PhasePlanePicture.h"
#include "export/RunsTable.h"
#include "export/TimePlotPicture.h"
#include "graph/HeadlessGraph.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// A model run to its end before each test, together with the pictures it gives. The tests take
// contents() and change what they need, or build a LabState around the model and let labReport
// fill in the contents.
class ReportTest : public ::testing::Test {
protected:
    // Stands before the model, so it is destroyed after it: the observer given to the model
    // outlives the model.
    HeadlessGraph screen;
    Population model;
    TempFolder folder;

    void SetUp() override {
        // The screen is attached before the start and the steps, so that it can follow the run
        // from its beginning. contents() takes the picture only once the run is over.
        model.addObserver(screen);
        model.start(defaultParameters(), DefaultStart);
        advance(model, MaxStepCount);
    }

    // Contents put together by hand, in the order of the struct's fields, so a field added to
    // ReportContents must find its place here too. The row of run figures is fixed text and is not
    // worked out from the model, which lets a test look for exactly these words.
    ReportContents contents() const {
        return {
            QDateTime({2026, 12, 15}, {10, 30}),
            defaultParameters(),
            DefaultStart,
            populationGraph(model.log(), model.stepCount(), HeadlessGraph::Size, screen.picture()),
            timePlotPicture(model),
            phasePlanePicture(model),
            {{"#1 euler, step 5, 90000 rabbits, 200 foxes", "+3.87 %", "30690", "30608", "0.82 %"}},
            {},
            std::nullopt,
            QLocale(QLocale::English, QLocale::UnitedStates)};
    }

    // The report's text as a reader's program gives it, a line a line of the page.
    QString textOf(const ReportContents& contents) const {
        // Each call writes over the same file, so only the latest contents are on disk. The final
        // "-" makes pdftotext write to its standard output, which run() returns, and -layout keeps
        // words side by side on the page on one line of text.
        const QString path = folder.path("contents.pdf");
        TempFolder::write(path, reportPdf(contents, QPageSize(QPageSize::A4)));
        return run(QStringLiteral("pdftotext"), {"-layout", path, "-"});
    }

    // Runs a tool and returns what it printed, read as UTF-8. A tool that is missing, takes over a
    // minute or exits with an error fails the test through EXPECT, but the caller goes on with
    // whatever output there was: a function that returns a value cannot use ASSERT.
    QString run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

// A data name from a file or a session is given by its beginning, on one line of the page.
TEST_F(ReportTest, ALongDataNameIsGivenByItsBeginning) {
    DataSeries series = builtInSeriesKeyed("lynx-hare")->series();
    // Both troubles in one name: a line break that would split the line, and a length no page
    // could hold.
    series.name = "line\nbreak" + std::string(40'000, 'n');
    const std::optional<DataSeries> data = series;
    const std::deque<KeptRun> none;
    const std::optional<FitResult> noFit;
    const LabState lab{defaultParameters(),
                       DefaultStart,
                       model,
                       contents().graph,
                       none,
                       data,
                       noFit,
                       MaxStepCount,
                       QLocale(QLocale::English)};
    EXPECT_EQ(labReport(lab, QDateTime()).dataName.toStdString(),
              "line\\nbreak" + std::string(30, 'n') + "\u2026");
}

// One PDF is put through three tools: pdftotext for its words, pdfinfo for its page size and
// pdftoppm for what is drawn on its pages.
TEST_F(ReportTest, ItsTextIsTextAndItsPicturesAreDrawn) {
    // Written here and not through textOf(), since pdfinfo and pdftoppm need the file's path as
    // well.
    const QString path = folder.path("report.pdf");
    TempFolder::write(path, reportPdf(contents(), QPageSize(QPageSize::A4)));
    const QString text = run(QStringLiteral("pdftotext"), {"-layout", path, "-"});
    // Coefficients are rounded for reading, 6.666666666666667e-05 to 6.667e-05, while the fields
    // of the run's row must come back as contents() gave them.
    for (const char* expected :
         {"Veltrane report", "a, rabbit growth: 6.667e-05 per time unit",
          "d, fox death: 0.00075 per time unit", "Method: explicit Euler, steps of 5 time units",
          "Start values: 90000 rabbits, 200 foxes", "#1 euler, step 5, 90000 rabbits, 200 foxes",
          "+3.87 %", "30608", "0.82 %", "The phase plane"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    // Vector pictures keep their words as text too.
    EXPECT_TRUE(text.contains(QLatin1String("Rabbits (x 1000)")));

    // A4 is 210 by 297 mm, which is 595 by 842 points of 1/72 inch.
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QLatin1String("595 x 842 pts (A4)"))) << info.toStdString();
    // Writes one PNG a page, its name beginning with "page". At 50 dots an inch an A4 page is only
    // about 413 by 585 pixels, so looking at every pixel stays quick.
    run(QStringLiteral("pdftoppm"), {"-r", "50", "-png", path, folder.path("page")});
    // Each page holds dark and coloured ink: text and the curves of the pictures.
    int pages = 0;
    for (const QString& name : folder.entries()) {
        // The folder holds report.pdf too, which is no picture of a page.
        if (!name.startsWith(QLatin1String("page")))
            continue;
        ++pages;
        // A picture that cannot be read has no width or height, so its count stays 0 and the check
        // below fails.
        const QImage page(folder.path(name));
        int blue = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Adds 1 for a clearly blue pixel. White paper fails on red and green, black text
                // on blue, so neither is counted.
                blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
            }
        EXPECT_GT(blue, 20) << name.toStdString() << ": no blue curve or scale";
    }
    // Also guards the loop above: had pdftoppm written no pages, no page would have been checked
    // and the loop would have passed.
    EXPECT_GE(pages, 2);
}

// Computes a run on the spot, then sets by hand the two fields the report goes by: the number that
// names the run in labels and the flag that hides it.
KeptRun kept(int number, const ModelParameters& model, bool shown) {
    KeptRun run = keptRunNow(model, DefaultStart, 1600);
    run.number = number;
    run.shown = shown;
    return run;
}

// The drift of a run's records, as its figures give it to the Explorer's list.
QString driftOf(const ModelParameters& model, std::span<const PopulationRecord> records) {
    // Worked out here from the records alone, so a report that took the figures of the wrong run
    // would not match.
    return QString::fromStdString(
        textOrDash(driftText(runFigures(model.coefficients, records).drift)));
}

// The figures describe the runs the pictures show: the window's run, or where it stands at
// its start the newest kept run shown, named by its number in the pictures; then the other
// kept runs shown. A run hidden in the Explorer is named as left out; the window's run, once
// kept, is listed once.
TEST_F(ReportTest, ItsFiguresDescribeTheRunsItsPicturesShow) {
    // Three methods with three steps, so that no two labels can be mistaken for each other: #1 is
    // Euler with step 5, #2 rk4 with step 50 and hidden, #3 Heun with step 20. The window below
    // runs rk4 as well.
    ModelParameters rk4 = defaultParameters();
    rk4.method = Method::Rk4;
    rk4.step = 50;
    ModelParameters heun = defaultParameters();
    heun.method = Method::Heun;
    heun.step = 20;
    const std::deque<KeptRun> runs{kept(1, defaultParameters(), true), kept(2, rk4, false),
                                   kept(3, heun, true)};
    const std::optional<DataSeries> noData;
    const std::optional<FitResult> noFit;
    // The lab's own settings stay at the default Euler, whatever run is passed. A label that names
    // rk4 or heun can therefore only have come from the run itself or from a kept run.
    const auto labOf = [&](const Population& run, const std::deque<KeptRun>& keptRuns) {
        return LabState{defaultParameters(),
                        DefaultStart,
                        run,
                        contents().graph,
                        keptRuns,
                        noData,
                        noFit,
                        MaxStepCount,
                        QLocale(QLocale::English)};
    };
    // Keeps the report's order, so the comparisons below check which run comes first and not only
    // which runs are there.
    const auto labels = [](const ReportContents& c) {
        QStringList all;
        for (const ReportRun& run : c.runs)
            all << run.label;
        return all;
    };

    // No step taken, so the window's run is not listed. #3, the newest shown, leads and #1
    // follows; #2 stays out although its settings are the window's.
    Population atStart;
    atStart.start(rk4, DefaultStart);
    const ReportContents fromKept = labReport(labOf(atStart, runs), QDateTime());
    EXPECT_EQ(labels(fromKept), QStringList({QString::fromStdString(keptRunLabel(runs[2])),
                                             QString::fromStdString(keptRunLabel(runs[0]))}));
    // Hidden runs are given by number, not by place in the deque: #2 is at index 1.
    EXPECT_EQ(fromKept.hiddenRuns, std::vector<int>{2});
    EXPECT_EQ(fromKept.runs[0].drift, driftOf(heun, runs[2].records));
    // The same choice must reach the page: the pictures' captions, the drift and the note on the
    // hidden run are looked for in the PDF's text.
    const QString text = textOf(fromKept);
    for (const QString& expected :
         {QStringLiteral("#3: heun, step 20"), QStringLiteral("#3: rabbits"),
          QStringLiteral("Drift: ") + driftOf(heun, runs[2].records),
          QStringLiteral("Hidden in the Explorer, and so left out: #2.")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

    // After 300 steps the window's run is worth describing and comes first. The kept runs shown
    // then follow in the order they were kept, #1 before #3, unlike the case above where #3 was
    // moved to the front.
    Population going;
    going.start(rk4, DefaultStart);
    advance(going, 300);
    const ReportContents fromWindow = labReport(labOf(going, runs), QDateTime());
    EXPECT_EQ(labels(fromWindow),
              QStringList({QStringLiteral("In the window, at step 300: rk4, step 50, 90000 "
                                          "rabbits, 200 foxes"),
                           QString::fromStdString(keptRunLabel(runs[0])),
                           QString::fromStdString(keptRunLabel(runs[2]))}));
    // The drift of the window's run comes from its records so far, not from a finished run.
    EXPECT_EQ(fromWindow.runs[0].drift, driftOf(rk4, going.records()));
    EXPECT_TRUE(textOf(fromWindow).contains(QLatin1String("Run: rk4, step 50")));

    // The fixture's model has run to its end, and here the same run is both in the window and
    // kept. It must be listed once, under its kept label. The number is set by hand, as no archive
    // hands one out here.
    std::deque<KeptRun> ended{keptRunOf(model)};
    ended[0].number = 1;
    const ReportContents fromEnded = labReport(labOf(model, ended), QDateTime());
    EXPECT_EQ(labels(fromEnded), QStringList(QString::fromStdString(keptRunLabel(ended[0]))));
    EXPECT_TRUE(textOf(fromEnded).contains(QLatin1String("#1: euler, step 5")));
}

// A sweep of five runs, each run's figures worked out here.
struct FiveRunSweep {
    // Filled in run order, so numbers[i] belongs to plan.pointAt(i). Tests that cut the sweep
    // short rely on this and take the first few.
    SweepPlan plan;
    std::vector<RunNumbers> numbers;

    FiveRunSweep() {
        // Five fox counts spaced evenly from 100 to 300: 100, 150, 200, 250 and 300. The steps are
        // left at the plan's default.
        plan.axes = {{SweepQuantity::Foxes, 100, 300, 5, false}};
        for (std::int64_t i = 0; i < plan.runCount(); ++i)
            numbers.push_back(runNumbers(plan.pointAt(i), plan.steps));
    }
};

// A sweep of another model shares that model's own parameters, each by its symbol, and no
// coefficient it lacks.
TEST_F(ReportTest, ASweepOfAnotherModelSharesItsOwnParameters) {
    SweepPlan plan;
    plan.base.model.coefficients = defaultCoefficients(Model::LeslieGower);
    plan.axes = {{SweepQuantity::Need, 500, 1500, 2, false}};
    plan.steps = 10;
    // No run is needed: the settings checked below come from the plan alone.
    const std::vector<RunNumbers> none;
    const ReportSweep shown = reportSweep(
        LabSweepState{plan, none, SweepFigure::EndRabbits, LabSweepState::Standing::Cancelled},
        plan.base);
    // Only what all runs share is listed. The model's q is missing because it is the swept
    // quantity, and c and d because Leslie-Gower has none. The 10 steps are the plan's.
    EXPECT_TRUE(shown.settings.contains(
        "The same in every run: euler, step 5, 90000 rabbits, 200 foxes, a 6.666666666666667e-05, "
        "b 5.555555555555555e-07, K 850000, h 5, s 1e-04, 10 steps."))
        << shown.settings.join('\n').toStdString();
}

// Each part goes in where it is chosen and the lab has something for it; the model always.
TEST_F(ReportTest, ItHoldsThePartsChosen) {
    const FiveRunSweep sweep;
    // A fit with nothing but its converged flag set is enough for its part to appear.
    FitResult fit;
    fit.converged = true;
    const std::optional<FitResult> someFit = fit;
    const std::optional<FitResult> noFit;
    const std::optional<DataSeries> noData;
    const std::deque<KeptRun> none;
    // The cases below refer to these by index, so a new heading belongs at the end, or the indices
    // must change with it.
    const QStringList headings{"The main graph", "The time plot",       "The phase plane",
                               "The runs shown", "The fit to the data", "The sweep"};
    // The parts are pictures, runs, fit and sweep, in that order; {} leaves them at their
    // defaults, which choose all four. The last case chooses all of them too, but its lab has no
    // fit and no sweep, so only headings 0 to 3 may appear.
    const struct {
        ReportParts parts;
        bool fitAndSweep;
        std::vector<int> shown; // indices into headings
    } cases[] = {
        {{}, true, {0, 1, 2, 3, 4, 5}},
        {{true, false, false, false}, true, {0, 1, 2}},
        {{false, true, true, false}, true, {3, 4}},
        {{false, false, false, true}, true, {5}},
        {{false, false, false, false}, true, {}},
        {{}, false, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        LabState lab{defaultParameters(),
                     DefaultStart,
                     model,
                     contents().graph,
                     none,
                     noData,
                     c.fitAndSweep ? someFit : noFit,
                     MaxStepCount,
                     QLocale(QLocale::English),
                     c.parts};
        if (c.fitAndSweep)
            lab.sweep = LabSweepState{sweep.plan, sweep.numbers, SweepFigure::Drift};
        // Headings are compared with whole lines: a search within the text would find "The sweep"
        // in "The sweep plot" too. Lines are trimmed first, since -layout indents them as on the
        // page.
        QStringList lines;
        for (const QString& line : textOf(labReport(lab, QDateTime())).split('\n'))
            lines << line.trimmed();
        EXPECT_TRUE(lines.contains("The model"));
        // Checked both ways: a chosen heading must be there, and one not chosen must be absent.
        for (int i = 0; i < headings.size(); ++i)
            EXPECT_EQ(lines.contains(headings[i]),
                      std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end())
                << headings[i].toStdString() << " with parts " << c.parts.pictures << c.parts.runs
                << c.parts.fit << c.parts.sweep;
    }
}

// The sweep's settings, its plot and a table of its runs, each run's swept value and figures
// as its numbers hold them; a sweep cut short says how far it went.
TEST_F(ReportTest, TheSweepGivesItsSettingsPlotAndRuns) {
    const FiveRunSweep sweep;
    const std::optional<DataSeries> noData;
    const std::optional<FitResult> noFit;
    const std::deque<KeptRun> none;
    for (const auto standing :
         {LabSweepState::Standing::Done, LabSweepState::Standing::Cancelled}) {
        const bool done = standing == LabSweepState::Standing::Done;
        // The cancelled sweep has figures for its first 3 runs only, while its plan still counts
        // 5.
        const std::span<const RunNumbers> numbers = std::span(sweep.numbers).first(done ? 5 : 3);
        LabState lab{defaultParameters(),
                     DefaultStart,
                     model,
                     contents().graph,
                     none,
                     noData,
                     noFit,
                     MaxStepCount,
                     QLocale(QLocale::English)};
        lab.sweep = LabSweepState{sweep.plan, numbers, SweepFigure::MeasuredPeriod, standing};
        const ReportContents report = labReport(lab, QDateTime());
        ASSERT_TRUE(report.sweep);
        const ReportSweep& shown = *report.sweep;
        EXPECT_TRUE(
            shown.settings.contains("Foxes at the start: 5 values from 100 to 300, spaced evenly"));
        EXPECT_TRUE(shown.settings.contains(done ? QStringLiteral("5 runs.")
                                                 : QStringLiteral("Cancelled after 3 of 5 runs.")));
        // The foxes are swept, so they are missing from what the runs share. The 32000 steps are
        // the plan's default.
        EXPECT_TRUE(shown.settings.contains(
            "The same in every run: euler, step 5, 90000 rabbits, a 6.666666666666667e-05, b "
            "5.555555555555555e-07, c 5.555555555555556e-09, d 0.00075, 32000 steps."));
        EXPECT_EQ(shown.headings,
                  QStringList({"foxes", "measured period", "drift", "half-step change"}));
        // ASSERT, because the loop below indexes the rows by run.
        ASSERT_EQ(shown.rows.size(), numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const QStringList& row = shown.rows[i];
            EXPECT_EQ(row[0].toDouble(), 100 + 50 * double(i));
            // Stops before an empty figure is dereferenced below.
            ASSERT_TRUE(numbers[i].measuredPeriod && numbers[i].driftPercent &&
                        numbers[i].halfStepChangePercent)
                << i;
            // Exact equality: the table's text must read back to the very number the run gave, so
            // a figure rounded for show would fail.
            EXPECT_EQ(row[1].toDouble(), *numbers[i].measuredPeriod) << i;
            EXPECT_EQ(row[2].toDouble(), *numbers[i].driftPercent) << i;
            EXPECT_EQ(row[3].toDouble(), *numbers[i].halfStepChangePercent) << i;
        }
        EXPECT_TRUE(shown.tableNote.isEmpty());
        const QString text = textOf(report);
        // The plot's scale is titled by the figure the lab chose, here the measured period.
        EXPECT_TRUE(text.contains(QLatin1String("The sweep plot")));
        EXPECT_TRUE(text.contains(QLatin1String("Measured period (time units)")));
    }
}

// A long sweep's table lists runs spread evenly over it, its first and last among them.
TEST(ReportedSweepRuns, AreEveryRunOrAsManyAsAPageHoldsSpreadEvenly) {
    // 49, 50 and 51 lie around the limit of 50 rows: at 51 the first run is left out. For 900 runs
    // the even spacing is 899 / 49, about 18.3, so a gap may be 19 runs but not 20.
    for (const std::size_t done : {0, 1, 49, 50, 51, 900, 10'000'000}) {
        const std::vector<std::size_t> runs = reportedSweepRuns(done);
        ASSERT_EQ(runs.size(), std::min<std::size_t>(done, 50)) << done;
        // An empty list has no front or back to look at.
        if (done == 0)
            continue;
        EXPECT_EQ(runs.front(), 0u) << done;
        EXPECT_EQ(runs.back(), done - 1) << done;
        for (std::size_t i = 1; i < runs.size(); ++i) {
            // Strictly rising, so rounding may not list a run twice.
            EXPECT_LT(runs[i - 1], runs[i]) << done;
            // Even: no gap more than one run wider than the even spacing.
            EXPECT_LE(double(runs[i] - runs[i - 1]), double(done - 1) / 49.0 + 1) << done;
        }
    }
}

// The fit's values to the digits their errors support, the solver's verdict in plain words.
TEST_F(ReportTest, LetterPaperAndAFit) {
    ReportContents c = contents();
    FitResult fit;
    // The error keeps three significant digits, 0.0595, and the value is cut to the same decimals,
    // 0.5402. The coefficients not set here show dashes for value and error.
    fit.coefficient(Coefficient::RabbitGrowth) = {0.540158991496955, 0.05948867214819271};
    fit.startRabbits = {34.60242465001503, 2.9294081631362174};
    fit.sumOfSquares = 2.0186611552492892;
    fit.rSquaredRabbits = 0.8763224230508797;
    fit.rSquaredFoxes = 0.9149076838252742;
    fit.iterations = 12;
    fit.converged = true;
    // The solver's own wording, which must not reach the reader: the report is expected to say
    // "Settled" and explain it.
    fit.verdict = "Function tolerance reached. |cost_change|/cost: 6.599759e-16 <= 1.000000e-14";
    // Without errors beside them the start values get four significant digits and no trailing
    // zero. The same 34.602... is thus 34.6 here and 34.60 in the fit, where its error is 2.93.
    c.start = {34.60242465001503, 5.844506139677892};
    c.fit = fit;
    c.dataName = QStringLiteral("Lynx and hare, 1900\u20131920");
    const QString path = folder.path("letter.pdf");
    TempFolder::write(path, reportPdf(c, QPageSize(QPageSize::Letter)));
    // Letter is 8.5 by 11 inches, at 72 points an inch.
    EXPECT_TRUE(
        run(QStringLiteral("pdfinfo"), {path}).contains(QLatin1String("612 x 792 pts (letter)")));
    // No -layout here, and simplified() turns each line break into a space, so a sentence wrapped
    // on the page, like the verdict, is still found whole.
    const QString text = run(QStringLiteral("pdftotext"), {path, "-"}).simplified();
    for (const QString& expected :
         {QStringLiteral("a: 0.5402 \u00B1 0.0595"), QStringLiteral("b: \u2014 \u00B1 \u2014"),
          QStringLiteral("Start rabbits: 34.60 \u00B1 2.93"),
          QStringLiteral("Start values: 34.6 rabbits, 5.845 foxes"),
          QStringLiteral("Sum of squares: 2.019; R\u00B2 rabbits 0.8763, foxes 0.9149"),
          QStringLiteral("Data: Lynx and hare, 1900\u20131920"),
          QStringLiteral("Converged in 12 iterations: Settled: a further step lowers the sum of "
                         "squares by next to nothing.")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

} // namespace
