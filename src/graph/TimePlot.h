#pragma once

#include "graph/PhasePlane.h"

#include <span>
#include <string>
#include <vector>

// What the time plot shows: rabbits and foxes against time for the live run, in the main
// graph's colours, and for each kept run in its own colour (rabbits solid, foxes dashed),
// on axes scaled to the runs shown.
struct TimePlot {
    // The live run, records 0 to its newest.
    std::span<const PopulationRecord> run;
    // The time the live run reaches at its end, which the time axis spans, so that the plot
    // keeps its scale while the run grows.
    double plannedEnd = 0;
    std::vector<ComparedRun> keptRuns;
    // The true system's orbit through the live run's start: the populations the run will
    // pass, which the scales hold from the start so that they keep still while it grows.
    std::vector<PhasePoint> trueOrbit;
    // The word for the time axis's unit.
    std::string timeUnit = "time units";
    // The live run's entry in the legend.
    std::string runLabel = "Run";
};
