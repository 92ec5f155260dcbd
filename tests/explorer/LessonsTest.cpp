// The Lessons menu: each lesson sets exactly what it says, the window's run stopped and
// begun anew with it, and its note shown for the class.
#include "lab/Lessons.h"
#include "analysis/BuiltInSeries.h"
#include "explorer/panels/FitPanel.h"
#include "explorer/panels/ModelPanel.h"
#include "platform/ErrorReport.h"
#include "support/ExplorerFixture.h"
#include "widgets/WrappedText.h"

#include <QMenu>

namespace {

// What a lesson is expected to set, written out here from what it is for.
struct Expected {
    const char* title;
    Method method;
    double step;
    PhasePoint start;
    RunLength length;
    int plannedSteps;
    bool lynxHare;
    // The method of the run kept beside the window's, if any.
    std::optional<Method> keptBeside;
    bool fitted;
    const char* settings;
};

constexpr auto Steps = RunLength::Unit::Steps;
constexpr auto Time = RunLength::Unit::EndTime;

const Expected Lessons[] = {
    {"Cycles from the defaults",
     Method::Euler,
     5,
     {90000, 200},
     {Steps, 32000},
     32000,
     false,
     std::nullopt,
     false,
     "Sets: euler, step 5; 32000 steps; from 90000 rabbits and 200 foxes; no data."},
    {"No foxes",
     Method::Euler,
     5,
     {90000, 0},
     {Time, 45000},
     9000,
     false,
     std::nullopt,
     false,
     "Sets: euler, step 5; to time 45000; from 90000 rabbits and 0 foxes; no data."},
    {"Near the equilibrium",
     Method::Rk4,
     5,
     {140000, 125},
     {Time, 85000},
     17000,
     false,
     std::nullopt,
     false,
     "Sets: rk4, step 5; to time 85000; from 140000 rabbits and 125 foxes; no data."},
    {"Euler against RK4 at a large step",
     Method::Euler,
     50,
     {90000, 200},
     {Time, 150000},
     3000,
     false,
     Method::Rk4,
     false,
     "Sets: euler, step 50, and a run by rk4 kept beside it; to time 150000; from 90000 rabbits "
     "and 200 foxes; no data."},
    // 1900 to 1920 in thousandths of a year, the step Use These sets for these data.
    {"The lynx and hare pelts, fitted",
     Method::Rk45,
     0.001,
     {30, 4},
     {Time, 20},
     20000,
     true,
     std::nullopt,
     true,
     "Sets: the model fitted to the data and its fit used, as Fit and Use These do; to time 20; "
     "from the fitted start values; Lynx and hare, 1900–1920."},
};

class LessonChosen : public ExplorerFixture, public ::testing::WithParamInterface<int> {
protected:
    QStringList reports;
    platform::ErrorReportHook previousReport;

    void SetUp() override {
        ExplorerFixture::SetUp();
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
    }
    void TearDown() override { platform::setErrorReportHook(previousReport); }
    ModelPanel* panel() const { return explorer->modelPanel(); }
};

// Chosen while the run goes on, with other data held, a lesson stops the run and sets its
// model, method, step, start values, run length and data, keeps the run it compares with,
// and shows its note; the fitted one fits and uses the fit. Nothing else of the lab goes: the
// run left is kept, as Return keeps it.
TEST_P(LessonChosen, SetsExactlyWhatItSays) {
    const Expected& e = Lessons[GetParam()];
    platform::runHandler([&] {
        ModelParameters other = defaultParameters();
        other.coefficients.values[3] = 0.001;
        window->setModel(other);
        window->setStartValues({50000, 300});
        window->data().hold({"Counted", "years", {{0, 1.0, 2.0}, {1, 3.0, 4.0}, {2, 5.0, 6.0}}});
        window->lastFit() = FitResult{};
    });
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 10; }));
    const std::size_t kept = window->archive().runs().size();

    QList<QAction*> choices = panel()->lessonsMenu()->actions();
    ASSERT_EQ(choices.size(), qsizetype(std::size(Lessons)));
    ASSERT_EQ(choices[GetParam()]->text(), e.title);
    choices[GetParam()]->trigger();
    ASSERT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    EXPECT_FALSE(window->running());
    EXPECT_EQ(window->archive().runs().size(), kept + 1 + (e.keptBeside ? 1 : 0))
        << "the run left, and the one kept beside";
    if (e.fitted) {
        EXPECT_FALSE(panel()->lessonsButton()->isEnabled()) << "not while the fit runs";
        ASSERT_TRUE(runUntil([&] { return !explorer->fitPanel()->fitting(); }, 60000));
        QApplication::processEvents();
        EXPECT_TRUE(explorer->fitPanel()->status()->text().startsWith("Converged after"));
    }

    ModelParameters model = defaultParameters();
    model.method = e.method;
    model.step = e.step;
    PhasePoint start = e.start;
    if (e.fitted) {
        ASSERT_TRUE(window->lastFit() && window->lastFit()->converged);
        model.coefficients = window->lastFit()->values().coefficients;
        // Use These makes the model count its time in the data's years.
        model.timeUnit = "years";
        start = window->lastFit()->values().start;
        EXPECT_EQ(window->archive().runs().size(), kept + 2) << "Use These keeps its run";
        EXPECT_EQ(window->archive().runs().back().records.size(), std::size_t(e.plannedSteps + 1));
    } else {
        EXPECT_FALSE(window->lastFit());
    }
    EXPECT_EQ(window->model(), model);
    EXPECT_EQ(window->startValues(), start);
    EXPECT_EQ(window->runLength(), e.length);
    EXPECT_EQ(window->population().parameters(), model);
    EXPECT_EQ(window->population().stepCount(), 0);
    EXPECT_EQ(window->population().first().rabbits, start.rabbits);
    EXPECT_EQ(window->population().first().foxes, start.foxes);
    EXPECT_EQ(window->population().plannedSteps(), e.plannedSteps);
    if (e.lynxHare)
        EXPECT_EQ(window->data().series(), builtInSeriesKeyed("lynx-hare")->series());
    else
        EXPECT_FALSE(window->data().series());
    if (e.keptBeside) {
        const KeptRun& beside = window->archive().runs().back();
        ModelParameters besideModel = model;
        besideModel.method = *e.keptBeside;
        EXPECT_EQ(beside.parameters, besideModel);
        EXPECT_EQ(beside.start(), e.start);
        EXPECT_EQ(beside.records.size(), std::size_t(e.plannedSteps + 1));
    }

    const Lesson& lesson = lessons()[std::size_t(GetParam())];
    EXPECT_EQ(lessonSettings(lesson), e.settings);
    explorer->follow();
    EXPECT_TRUE(panel()->lessonNote()->isVisible());
    EXPECT_TRUE(panel()->lessonNote()->text().contains(e.title));
    EXPECT_TRUE(panel()->lessonNote()->text().contains(QString(e.settings).toHtmlEscaped()));
    EXPECT_TRUE(panel()->lessonsButton()->isEnabled());

    QTest::mouseClick(panel()->defaultsButton(), Qt::LeftButton);
    EXPECT_FALSE(panel()->lessonNote()->isVisible()) << "the program's own run is no lesson";
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, LessonChosen, ::testing::Range(0, int(std::size(Lessons))),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(Lessons[info.param].title))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace
