#pragma once

#include "export/GraphExport.h"
#include "export/PhasePlanePicture.h"
#include "graph/TimePlot.h"
#include "simulation/Population.h"

#include <QSize>

#include <memory>
#include <vector>

// The time plot as a picture to save or copy, drawn as the Explorer shows it.

// The picture's size when nobody chose one: the Explorer's at its opening.
inline constexpr QSize DefaultTimePlotSize{640, 320};

// What the time plot shows of the run, with the kept runs beside it and the data over them
// (see observedSeries). Its time axis spans the steps the run was asked for (the window's run
// is asked for the whole log) and its scales the true orbit through the run's start (worked
// out once per start and coefficients; see trueOrbit), so that it keeps its scales while the
// run grows; a run that left the range spans what it logged, and its legend names the step
// that left it. Its time axis counts in the model's time unit. With data, the time axis spans
// the data's times and the run's records, whichever ends later, takes the data's unit, and
// its labels their own times: the model's time 0 is the data's first time. Runs whose time
// counts in another unit than the data's are left out there, and the legend says so.
TimePlot timePlotOf(const ShownRun& run, std::vector<PhasePoint> trueOrbit,
                    std::vector<ComparedRun> keptRuns = {},
                    std::shared_ptr<const ObservedData> data = {}, int plannedSteps = MaxStepCount);

// The picture of a time plot whose screen picture is already drawn.
GraphPicture timePlotPicture(TimePlot plot, QSize size, const QImage& screenPicture);

// The time plot of the population's run beside the kept runs and with the data, drawn whole
// on a new screen picture, for a run asked for the planned steps.
GraphPicture timePlotPicture(const Population& population, QSize size = DefaultTimePlotSize,
                             std::vector<ComparedRun> keptRuns = {},
                             std::shared_ptr<const ObservedData> data = {},
                             int plannedSteps = MaxStepCount);
