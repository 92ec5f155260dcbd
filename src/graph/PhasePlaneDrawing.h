#pragma once

#include "graph/GraphColors.h"
#include "graph/PhasePlane.h"
#include "graph/PhasePlaneLayout.h"
#include "platform/Canvas.h"

// The phase plane's drawing, in the graph's colours and font, on any canvas at a scale: 1
// on screen, 4 in the vector export. Width and height are the picture's in screen pixels.
//
// Drawn whole it is the frame, then the run's orbit, then the marks. A picture that grows
// with the run keeps frame and orbit, adds the orbit's new records to them, and draws the
// marks over a copy: the same calls in the same order, so the same pixels.

// The whole phase plane.
void DrawPhasePlane(platform::Canvas& canvas, int scale, int width, int height,
                    const PhasePlane& plane);

// Background, plot area, grid, the nullclines R = R* and F = F* as thin lines, the true
// system's orbit dashed, the border, and the scales.
void DrawPhasePlaneFrame(platform::Canvas& canvas, int scale, int width, int height,
                         const PhasePlaneLayout& layout, const PhasePlane& plane);

// The run's orbit from record `from` to record `to`: a line to each record that lies on
// another place than the record before it. Drawing from a to b and then from b to c gives
// the lines of drawing from a to c.
void PlotOrbit(platform::Canvas& canvas, int scale, const PhasePlaneLayout& layout,
               const PopulationLog& log, int from, int to);

// The equilibrium and the newest state as marked points, and the figures.
void DrawPhasePlaneMarks(platform::Canvas& canvas, int scale, const PhasePlaneLayout& layout,
                         const PhasePlane& plane);

// The run's orbit is drawn in black, the true system (its orbit and its equilibrium) in the
// graph's border colour.
inline constexpr platform::TColor RunOrbitColor = platform::clBlack;
inline constexpr platform::TColor TrueOrbitColor = BorderColor;
