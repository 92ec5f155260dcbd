#pragma once

#include "graph/ObservedData.h"
#include "graph/PhasePlane.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

// What the time plot shows: rabbits and foxes against time for the live run, in the main
// graph's colours, for each kept run in its own colour (rabbits solid, foxes dashed), and
// the counts observed as marks in the live run's colours, on axes scaled to all of them.
// With data shown, the populations take the data's names (PopulationWords.h).
struct TimePlot {
    // The live run, records 0 to its newest; none where it is not drawn.
    std::span<const PopulationRecord> run;
    // The time the live run reaches at its planned end, which the time axis spans, so that
    // the plot keeps its scale while the run grows; 0 for a span of the records and data
    // alone.
    double plannedEnd = 0;
    std::vector<ComparedRun> keptRuns;
    // The true system's orbit through the live run's start: the populations the run will
    // pass, which the scales hold from the start so that they keep still while it grows.
    std::vector<PhasePoint> trueOrbit;
    // Counts observed, shown as marks; none when no data are shown.
    std::shared_ptr<const ObservedData> data;
    // The word for the time axis's unit.
    std::string timeUnit = "time units";
    // What the time axis's labels call the model's time 0: with data shown, the data's own
    // first time, so that the labels read as the data's times (1900, 1905, …); the runs
    // drawn with them count time in the data's unit.
    double timeOrigin = 0;
    // The live run's entry in the legend.
    std::string runLabel = "Run";
    // What the legend says of runs left out, which the time axis cannot hold with the data
    // (their time counts in another unit); empty where none is.
    std::string leftOut;
    // Whether the live run left the range.
    bool runLeftRange = false;
    // The spans someone zoomed the picture to; the axes not zoomed fit the rest.
    PlotZoom zoom;
};
