#pragma once

#include "graph/DashedLine.h"
#include "graph/GraphColors.h"
#include "graph/PhasePlane.h"
#include "graph/PhasePlaneLayout.h"
#include "platform/Canvas.h"

#include <span>

// The phase plane's drawing, in the graph's colours and font, on any canvas at a scale: 1
// on screen, 4 in the vector export. Width and height are the picture's in screen pixels.
//
// Drawn whole it is the frame with the kept runs and the counts observed, then the live run's
// orbit, then the marks.
// A picture that grows with the run keeps frame and orbit, adds the orbit's new records to
// them, and draws the marks over a copy: the same calls in the same order, so the same
// pixels.

// The whole phase plane.
void DrawPhasePlane(platform::Canvas& canvas, int scale, int width, int height,
                    const PhasePlane& plane);

// Background, plot area, grid, the nullclines R = R* and F = F* as thin lines, the kept runs'
// orbits in their looks, wide (RunPalette.h), the pairs of counts observed, the border, and the
// scales.
void DrawPhasePlaneFrame(platform::Canvas& canvas, int scale, int width, int height,
                         const PhasePlaneLayout& layout, const PhasePlane& plane);

// A run's orbit from record `from` to record `to` in the colour and width (at scale 1): solid,
// a line to each record that lies on another place than the record before it, so that
// drawing from a to b and then from b to c gives the lines of drawing from a to c; or, given
// a pattern, dashed whole.
void PlotOrbit(platform::Canvas& canvas, int scale, const PhasePlaneLayout& layout,
               std::span<const PopulationRecord> records, int from, int to,
               platform::TColor color = platform::clBlack, const DashPattern* pattern = nullptr,
               int width = 1);

// On top of the orbits: the true system's orbit dashed, the equilibrium, the start and the
// newest state as marks, the step along the tangent if one is shown, the figures and the
// legend.
void DrawPhasePlaneMarks(platform::Canvas& canvas, int scale, const PhasePlaneLayout& layout,
                         const PhasePlane& plane);
