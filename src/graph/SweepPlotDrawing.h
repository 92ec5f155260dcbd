#pragma once

#include "graph/SweepPlot.h"
#include "platform/Canvas.h"

// The sweep plot's drawing, in the graph's colours and font, on any canvas at a scale: 1 on
// screen, 4 in the vector export. Width and height are the picture's in screen pixels.
//
// Background and plot area; with one quantity the grid and the curve with a mark at each
// run's point, with two the cells and the colour bar; the border, the scales and their
// titles, the present model's mark and the legend.
void DrawSweepPlot(platform::Canvas& canvas, int scale, int width, int height,
                   const SweepPlot& plot);
