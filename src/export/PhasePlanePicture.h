#pragma once

#include "analysis/KeptRun.h"
#include "analysis/RunFigures.h"
#include "export/GraphExport.h"
#include "graph/PhasePlane.h"
#include "simulation/Population.h"

#include <QSize>

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The phase plane as a picture to save or copy: the same drawing on the window's screen
// picture, in a picture made without a window, and anew for the vector formats.

// The picture's size when nobody chose one: the Explorer's at its opening.
inline constexpr QSize DefaultPhasePlaneSize{640, 480};

// A run as the phase plane and the time plot show it: its model, its records, where it
// left the range if it did, and the figures that take runs of their own (true period,
// half-step change), worked out once by whoever holds the run.
struct ShownRun {
    ModelParameters parameters;
    std::span<const PopulationRecord> records;
    std::optional<int> leftRangeAt;
    RunFigure truePeriod;
    RunFigure halfStepChange;
};

// The shown form of a live run, its slow figures worked out now.
ShownRun shownRunOf(const Population& population);

// The label of a run in a legend: its method and step, "rk4, step 0.5".
std::string runLabel(const ModelParameters& parameters);

// The kept runs a picture shows beside the live one, in their colours.
std::vector<ComparedRun> comparedRuns(const std::deque<KeptRun>& runs);

// What the phase plane shows of the run, around the given true orbit (worked out once per
// start and coefficients; see trueOrbit), with the kept runs beside it and the data over them
// (see observedSeries): its periods in the model's time unit, and, with data, the populations
// named as the data name their counts.
PhasePlane phasePlaneOf(const ShownRun& run, std::vector<PhasePoint> trueOrbit,
                        std::vector<ComparedRun> keptRuns = {},
                        std::shared_ptr<const ObservedData> data = {});

// The picture of a phase plane whose screen picture is already drawn.
GraphPicture phasePlanePicture(PhasePlane plane, QSize size, const QImage& screenPicture);

// The phase plane of the population's run beside the kept runs and the data, drawn whole on
// a new screen picture of the given size: the same pixels the Explorer shows for them at that
// size.
GraphPicture phasePlanePicture(const Population& population, QSize size = DefaultPhasePlaneSize,
                               std::vector<ComparedRun> keptRuns = {},
                               std::shared_ptr<const ObservedData> data = {});
