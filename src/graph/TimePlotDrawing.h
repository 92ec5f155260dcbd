#pragma once

#include "graph/TimePlot.h"
#include "graph/TimePlotLayout.h"
#include "platform/Canvas.h"

#include <span>

// The time plot's drawing, in the graph's colours and font, on any canvas at a scale: 1 on
// screen, 4 in the vector export. Width and height are the picture's in screen pixels.
//
// Drawn whole it is the frame with the kept runs and the counts observed, then the live run's
// curves. A picture
// that grows with the run keeps what it drew and adds the curves' new records: drawing from
// a to b and then from b to c gives the lines of drawing from a to c.

void DrawTimePlot(platform::Canvas& canvas, int scale, int width, int height, const TimePlot& plot);

// Background, plot area, grid, the kept runs' curves, the counts observed, the border, the
// scales and the legend. The time scale's labels count from the plot's time origin.
void DrawTimePlotFrame(platform::Canvas& canvas, int scale, int width, int height,
                       const TimePlotLayout& layout, const TimePlot& plot);

// The live run's rabbits and foxes from record `from` to record `to`, in the main graph's
// colours.
void PlotTimeCurves(platform::Canvas& canvas, int scale, const TimePlotLayout& layout,
                    std::span<const PopulationRecord> records, int from, int to);
