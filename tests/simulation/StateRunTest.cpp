// A run kept at once holds the records the window's run logs, bit for bit, for every method:
// through a full run, a run of steps that fill no whole block, and runs that leave the range
// in the first block, past it, and at its last step.
#include "simulation/StateRun.h"
#include "simulation/Population.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Case {
    const char* name;
    Coefficients coefficients; // a, b, c, d
    double step;
    PhasePoint start;
    int steps;
};

TEST(RecordRun, HoldsTheLoggedRecordsAndEndsWhereTheLogEnds) {
    const Coefficients defaults = defaultParameters().coefficients;
    const Case cases[] = {
        {"a full run", defaults, 5, {90000, 200}, MaxStepCount},
        {"steps that fill no whole block", defaults, 5, {90000, 200}, 1000},
        {"no step", defaults, 5, {90000, 200}, 0},
        // Euler's large steps overshoot into numbers no double keeps within a few steps.
        {"leaving the range at once",
         {Model::LotkaVolterra, {0.01, 1e-4, 1e-4, 0.01}},
         50,
         {90000, 200},
         MaxStepCount},
        // Foxes that die faster than a step of 50 can follow go below zero at once.
        {"foxes below zero at once",
         {Model::LotkaVolterra, {defaults.values[0], defaults.values[1], defaults.values[2], 0.1}},
         50,
         {90000, 200},
         MaxStepCount},
        // Rabbits alone multiply by 11 a step: past 1e300 after about 280 steps.
        {"leaving the range past the first block",
         {Model::LotkaVolterra, {2, 1e-4, 1e-4, 0.01}},
         5,
         {90000, 0},
         MaxStepCount},
    };
    for (const Case& c : cases)
        for (const MethodName& entry : methodNames()) {
            ModelParameters parameters = defaultParameters();
            parameters.coefficients = c.coefficients;
            parameters.step = c.step;
            parameters.method = entry.method;
            Population logged;
            logged.start(parameters, c.start);
            advance(logged, c.steps);
            const RecordedRun kept = recordRun(parameters, c.start, c.steps);
            const std::string where = std::string(c.name) + ", " + std::string(entry.name);

            EXPECT_EQ(kept.end.steps, logged.stepCount()) << where;
            EXPECT_EQ(kept.end.leftRangeAt, logged.leftRangeAt()) << where;
            EXPECT_EQ(kept.end.rangeExit, logged.rangeExit()) << where;
            ASSERT_EQ(kept.records.size(), logged.records().size()) << where;
            for (std::size_t i = 0; i < kept.records.size(); ++i) {
                const PopulationRecord& a = kept.records[i];
                const PopulationRecord& b = logged.records()[i];
                ASSERT_TRUE(sameBits(a.time, b.time) && sameBits(a.rabbits, b.rabbits) &&
                            sameBits(a.foxes, b.foxes))
                    << where << ", record " << i;
            }
            EXPECT_TRUE(sameBits(kept.end.newest.rabbits, logged.newest().rabbits)) << where;
            EXPECT_TRUE(sameBits(kept.end.newest.foxes, logged.newest().foxes)) << where;
        }
}

} // namespace
