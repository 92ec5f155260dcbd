// The lab driven with no window: its model, its run, Run Now, the runs it keeps, what it
// tells whoever shows it, and its work saved as a session and opened into another lab.
#include "lab/Lab.h"
#include "lab/LabObserver.h"
#include "lab/Session.h"
#include "lab/SessionHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

// What the lab told, in order: "run" for a run commanded, "start" for start values set.
class ToldCommands final : public LabObserver {
public:
    std::vector<std::string> told;
    void runCommanded(const Lab&) override { told.push_back("run"); }
    void startValuesSet(const Lab&) override { told.push_back("start"); }
};

ModelParameters eulerModel(double foxDeath) {
    ModelParameters model = defaultParameters();
    model.method = Method::Euler;
    model.step = 2.5;
    model.coefficients.values[3] = foxDeath;
    return model;
}

// Explicit Euler on dR/dt = a·R − b·R·F, dF/dt = c·R·F − d·F, worked out here in long double
// and stored as double at every step.
std::vector<PhasePoint> eulerSteps(const ModelParameters& model, PhasePoint start, int steps) {
    const auto& v = model.coefficients.values;
    const long double a = v[0], b = v[1], c = v[2], d = v[3], h = model.step;
    std::vector<PhasePoint> states{start};
    for (int i = 0; i < steps; ++i) {
        const long double r = states.back().rabbits, f = states.back().foxes;
        states.push_back(
            {double(r + h * (a * r - b * r * f)), double(f + h * (c * r * f - d * f))});
    }
    return states;
}

TEST(Lab, RunNowKeepsARunOfTheModelFromTheStartValuesForTheRunLength) {
    Lab lab;
    const ModelParameters model = eulerModel(0.0009);
    lab.setModel(model);
    lab.setStartValues({70000.5, 250});
    lab.setRunLength({RunLength::Unit::EndTime, 10});
    lab.runNow();
    lab.runNow();

    ASSERT_EQ(lab.archive().runs().size(), 2u);
    EXPECT_EQ(lab.archive().runs()[0].number, 1);
    EXPECT_EQ(lab.archive().runs()[1].number, 2);
    const KeptRun& run = lab.archive().runs().back();
    EXPECT_EQ(run.parameters, model);
    const std::vector<PhasePoint> expected = eulerSteps(model, {70000.5, 250}, 4);
    ASSERT_EQ(run.records.size(), expected.size()) << "time 10 in steps of 2.5";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(run.records[i].time, 2.5 * double(i));
        EXPECT_NEAR(run.records[i].rabbits, expected[i].rabbits, 1e-9 * expected[i].rabbits);
        EXPECT_NEAR(run.records[i].foxes, expected[i].foxes, 1e-9 * expected[i].foxes);
    }
    // Run Now leaves the lab's own run where it was: at time 0, from the start values.
    EXPECT_EQ(lab.population().stepCount(), 0);
    EXPECT_EQ(lab.population().first().rabbits, 70000.5);
    EXPECT_EQ(lab.population().parameters(), model);
}

// A run left on the way, by a return to time 0 or by a new model while it stands paused, is
// kept, as the window's run is; a run that never stepped is not.
TEST(Lab, KeepsItsRunWhenTheRunIsLeft) {
    Lab lab;
    lab.returnToStart();
    EXPECT_TRUE(lab.archive().runs().empty());
    lab.runControl().start();
    lab.runControl().advance(7);
    lab.returnToStart();
    ASSERT_EQ(lab.archive().runs().size(), 1u);
    EXPECT_EQ(lab.archive().runs()[0].records.size(), 8u);
    EXPECT_EQ(lab.archive().runs()[0].parameters, defaultParameters());

    lab.stepOnce();
    lab.stepOnce();
    lab.setModel(eulerModel(0.001));
    ASSERT_EQ(lab.archive().runs().size(), 2u);
    EXPECT_EQ(lab.archive().runs()[1].records.size(), 3u);
    EXPECT_EQ(lab.population().parameters(), eulerModel(0.001));
}

// Whoever shows the run is told of every command that moved it or set its start values; a
// run that goes on keeps going with what it had, and the new values wait for the next run.
TEST(Lab, TellsWhoShowsItWhatTheCommandsChanged) {
    struct Case {
        const char* name;
        bool running;
        void (*command)(Lab&);
        std::vector<std::string> told;
        int stepsAfter;
    };
    const Case cases[] = {
        {"new model", false, [](Lab& lab) { lab.setModel(eulerModel(0.001)); }, {"run"}, 0},
        {"new model, running", true, [](Lab& lab) { lab.setModel(eulerModel(0.001)); }, {}, 3},
        {"start values",
         false,
         [](Lab& lab) {
             lab.setStartValues({1000, 10});
         },
         {"start", "run"},
         0},
        {"start values, running",
         true,
         [](Lab& lab) {
             lab.setStartValues({1000, 10});
         },
         {"start"},
         3},
        {"run length",
         false,
         [](Lab& lab) {
             lab.setRunLength({RunLength::Unit::Steps, 100});
         },
         {"run"},
         0},
        {"same steps said as a time",
         false,
         [](Lab& lab) {
             lab.setRunLength({RunLength::Unit::EndTime, 160000});
         },
         {},
         3},
        {"return", true, [](Lab& lab) { lab.returnToStart(); }, {"run"}, 0},
        {"step", true, [](Lab& lab) { lab.stepOnce(); }, {"run"}, 4},
        {"run now", false, [](Lab& lab) { lab.runNow(); }, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lab lab;
        ToldCommands shown;
        lab.addObserver(shown);
        lab.runControl().start();
        lab.runControl().advance(3);
        if (!c.running)
            lab.runControl().pause();
        c.command(lab);
        EXPECT_EQ(shown.told, c.told);
        EXPECT_EQ(lab.population().stepCount(), c.stepsAfter);
        EXPECT_EQ(lab.running(), c.running && c.stepsAfter == 3);
    }
}

// A lab worth saving: another model, start and run length, two runs kept (one hidden and
// named), counts held and a fit of them.
void makeWork(Lab& lab) {
    lab.setRunLength({RunLength::Unit::EndTime, 500});
    lab.setModel(eulerModel(0.0008));
    lab.setStartValues({65000.25, 180});
    lab.runNow();
    ModelParameters rk4 = eulerModel(0.0007);
    rk4.method = Method::Rk4;
    lab.setModel(rk4);
    lab.runNow();
    lab.archive().setShown(1, false);
    lab.archive().setName(2, "Slow foxes");
    DataSeries series;
    series.name = "Counted";
    series.points = {{0, 30.0, 4.0}, {1, 47.2, 6.1}, {2, 70.2, 9.8}};
    lab.data().hold(series);
    FitResult fit;
    fit.coefficient(Coefficient::RabbitGrowth) = {0.5401, 0.059};
    fit.coefficient(Coefficient::Predation) = {0.0272, 0.003};
    fit.coefficient(Coefficient::FoxGain) = {0.0241, 0.004};
    fit.coefficient(Coefficient::FoxDeath) = {0.807, 0.102};
    fit.startRabbits = {30, 1.5};
    fit.startFoxes = {4, 0.5};
    fit.iterations = 9;
    fit.converged = true;
    lab.lastFit() = fit;
}

TEST(Lab, OpensASessionItSavedIntoAnotherLabAsItWas) {
    Lab saved;
    makeWork(saved);
    const QByteArray file = sessionFile(sessionOf(saved));

    Lab opened;
    ToldCommands shown;
    opened.addObserver(shown);
    const auto read = readSession(file);
    ASSERT_TRUE(std::holds_alternative<Session>(read)) << std::get<QString>(read).toStdString();
    const Session& session = std::get<Session>(read);
    openSession(opened, session, keptRunsOf(session));

    EXPECT_EQ(sessionFile(sessionOf(opened)), file);
    EXPECT_EQ(opened.model(), saved.model());
    EXPECT_EQ(opened.startValues(), saved.startValues());
    EXPECT_EQ(opened.population().plannedSteps(), 200) << "time 500 in steps of 2.5";
    EXPECT_EQ(opened.population().first().rabbits, 65000.25);
    ASSERT_EQ(opened.archive().runs().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const KeptRun& was = saved.archive().runs()[i];
        const KeptRun& now = opened.archive().runs()[i];
        EXPECT_EQ(now.number, was.number);
        EXPECT_EQ(now.shown, was.shown);
        EXPECT_EQ(now.name, was.name);
        ASSERT_EQ(now.records.size(), was.records.size());
        EXPECT_EQ(now.records.back().rabbits, was.records.back().rabbits);
        EXPECT_EQ(now.records.back().foxes, was.records.back().foxes);
    }
    EXPECT_EQ(opened.data().series()->points.size(), 3u);
    EXPECT_EQ(opened.lastFit()->iterations, 9);
    // The start values are shown before the run that takes them is.
    EXPECT_EQ(shown.told.back(), "run");
    EXPECT_NE(std::find(shown.told.begin(), shown.told.end(), "start"), shown.told.end());
    // The work is as the session holds it, and differs from a new lab's.
    EXPECT_EQ(opened.savedWork(), labWorkOf(opened));
    EXPECT_NE(labWorkOf(opened), Lab().savedWork());
}

} // namespace
