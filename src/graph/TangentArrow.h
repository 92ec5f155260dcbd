#pragma once

#include "graph/PhasePlaneLayout.h"
#include "platform/Canvas.h"
#include "simulation/TangentStep.h"

// A step along the tangent as the phase plane shows it: a thin line along the tangent through
// the step's start, so that its direction shows however short the step, and over it the step
// itself, from its start to its end, heavier, with a head at its end. Everything is clipped
// to the plot area; a step of no length, at the equilibrium, draws nothing.
void drawTangentStep(platform::Canvas& canvas, int scale, const PhasePlaneLayout& layout,
                     const TangentStep& step);

// How far the tangent's line reaches either way from the step's start, at scale 1.
inline constexpr int TangentReach = 60;
// The head's sides, at scale 1.
inline constexpr int ArrowHeadLength = 9;
