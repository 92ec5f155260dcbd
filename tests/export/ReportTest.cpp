// The report a student hands in, read as its reader reads it: its text by pdftotext, its
// pages as pictures by pdftoppm.
#include "export/Report.h"
#include "analysis/BuiltInSeries.h"
#include "export/LabReport.h"
#include "export/PhasePlanePicture.h"
#include "export/TimePlotPicture.h"
#include "graph/HeadlessGraph.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

class ReportTest : public ::testing::Test {
protected:
    HeadlessGraph screen;
    Population model;
    TempFolder folder;

    void SetUp() override {
        model.addObserver(screen);
        model.start(defaultParameters(), DefaultStart);
        advance(model, MaxStepCount);
    }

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

TEST_F(ReportTest, ItsTextIsTextAndItsPicturesAreDrawn) {
    const QString path = folder.path("report.pdf");
    TempFolder::write(path, reportPdf(contents(), QPageSize(QPageSize::A4)));
    const QString text = run(QStringLiteral("pdftotext"), {"-layout", path, "-"});
    for (const char* expected :
         {"Veltrane report", "a, rabbit growth: 6.667e-05 per time unit",
          "d, fox death: 0.00075 per time unit", "Method: explicit Euler, steps of 5 time units",
          "Start values: 90000 rabbits, 200 foxes", "#1 euler, step 5, 90000 rabbits, 200 foxes",
          "+3.87 %", "30608", "0.82 %", "The phase plane"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    // Vector pictures keep their words as text too.
    EXPECT_TRUE(text.contains(QLatin1String("Rabbits (x 1000)")));

    const QString info = run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QLatin1String("595 x 842 pts (A4)"))) << info.toStdString();
    run(QStringLiteral("pdftoppm"), {"-r", "50", "-png", path, folder.path("page")});
    // Each page holds dark and coloured ink: text and the curves of the pictures.
    int pages = 0;
    for (const QString& name : folder.entries()) {
        if (!name.startsWith(QLatin1String("page")))
            continue;
        ++pages;
        const QImage page(folder.path(name));
        int blue = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
            }
        EXPECT_GT(blue, 20) << name.toStdString() << ": no blue curve or scale";
    }
    EXPECT_GE(pages, 2);
}

// The fit's values to the digits their errors support, the solver's verdict in plain words.
TEST_F(ReportTest, LetterPaperAndAFit) {
    ReportContents c = contents();
    FitResult fit;
    fit.coefficient(Coefficient::RabbitGrowth) = {0.540158991496955, 0.05948867214819271};
    fit.startRabbits = {34.60242465001503, 2.9294081631362174};
    fit.sumOfSquares = 2.0186611552492892;
    fit.rSquaredRabbits = 0.8763224230508797;
    fit.rSquaredFoxes = 0.9149076838252742;
    fit.iterations = 12;
    fit.converged = true;
    fit.verdict = "Function tolerance reached. |cost_change|/cost: 6.599759e-16 <= 1.000000e-14";
    c.start = {34.60242465001503, 5.844506139677892};
    c.fit = fit;
    c.dataName = QStringLiteral("Lynx and hare, 1900\u20131920");
    const QString path = folder.path("letter.pdf");
    TempFolder::write(path, reportPdf(c, QPageSize(QPageSize::Letter)));
    EXPECT_TRUE(
        run(QStringLiteral("pdfinfo"), {path}).contains(QLatin1String("612 x 792 pts (letter)")));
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
