#pragma once

#include "graph/PopulationFit.h"
#include "platform/Canvas.h"

// The parts the Explorer's pictures share, in the graph's colours: the background with the
// plot area on it, and the plot area's border. Coordinates at scale 1, multiplied by the
// scale.
void drawPlotBackground(platform::Canvas& canvas, int scale, int width, int height, int left,
                        int top, int right, int bottom);
void drawPlotBorder(platform::Canvas& canvas, int scale, int left, int top, int right, int bottom);
// Under the plot area, at the left of the scale's title: which runs that left the range
// reach beyond a fitted view, if any do.
void drawBeyondViewNote(platform::Canvas& canvas, int scale, int left, int bottom,
                        const RunsBeyondView& runs);
