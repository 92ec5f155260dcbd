#include "graph/RunExtents.h"
#include "graph/PhasePlaneLayout.h"
#include "graph/TimePlotLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

namespace {

constexpr int Width = 640;
constexpr int Height = 420;

// A run that swings wider as it goes, below zero for a while and once not a number, beside
// a kept run and a true orbit that reach further than its start does.
std::vector<PopulationRecord> swingingRun() {
    std::vector<PopulationRecord> run;
    for (int i = 0; i < 60; ++i) {
        const double swing = 1000.0 * i * std::sin(0.4 * i);
        run.push_back({5.0 * i, 90000 + 40 * swing, i == 31 ? NAN : 200 + swing / 8});
    }
    return run;
}

// Kept while the run grows, and begun afresh when it is shorter than before, the extents give
// the layout a fresh one gives at every length.
TEST(RunExtents, KeptWhileTheRunGrowsGiveTheFreshLayout) {
    const std::vector<PopulationRecord> run = swingingRun();
    const std::vector<PopulationRecord> kept = {{0, 120000, 90}, {5, 60000, 420}};
    const std::vector<PhasePoint> orbit = {{85000, 150}, {140000, 260}};
    RunExtents timeExtents;
    RunExtents planeExtents;
    for (const std::size_t length : {1, 2, 7, 20, 31, 32, 45, 60, 12, 13, 60}) {
        const std::span<const PopulationRecord> live(run.data(), length);
        TimePlot plot;
        plot.run = live;
        plot.plannedEnd = 250;
        plot.keptRuns = {{kept, 0x0000FF, 1, false}};
        plot.trueOrbit = orbit;
        EXPECT_EQ(timePlotLayout(plot, Width, Height, timeExtents),
                  timePlotLayout(plot, Width, Height))
            << length;
        PhasePlane plane;
        plane.run = live;
        plane.equilibrium = PhasePoint{135000, 120};
        plane.trueOrbit = orbit;
        plane.keptRuns = plot.keptRuns;
        EXPECT_EQ(phasePlaneLayout(plane, Width, Height, planeExtents),
                  phasePlaneLayout(plane, Width, Height))
            << length;
    }
}

} // namespace
