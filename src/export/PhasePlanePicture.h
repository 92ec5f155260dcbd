#pragma once

#include "export/GraphExport.h"
#include "graph/PhasePlane.h"
#include "simulation/Population.h"

#include <QSize>

#include <vector>

// The phase plane as a picture to save or copy: the same drawing on the window's screen
// picture, in a picture made without a window, and anew for the vector formats.

// The picture's size when nobody chose one: the window's at its opening.
inline constexpr QSize DefaultPhasePlaneSize{640, 480};

// What the phase plane shows of a run's records 0 to stepCount under the coefficients,
// around the given true orbit (worked out once per start and model; see trueOrbit).
PhasePlane phasePlaneOf(const Coefficients& k, const PopulationLog& log, int stepCount,
                        std::vector<PhasePoint> trueOrbit);
PhasePlane phasePlaneOf(const Population& population, std::vector<PhasePoint> trueOrbit);

// The picture of a phase plane whose screen picture is already drawn.
GraphPicture phasePlanePicture(PhasePlane plane, QSize size, const QImage& screenPicture);

// The phase plane of the population's run, drawn whole on a new screen picture of the
// given size: the same pixels the window shows for that run and size.
GraphPicture phasePlanePicture(const Population& population, QSize size = DefaultPhasePlaneSize);
