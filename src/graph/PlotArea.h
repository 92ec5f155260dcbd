#pragma once

#include "platform/Canvas.h"

// The parts the Explorer's pictures share, in the graph's colours: the background with the
// plot area on it, and the plot area's border. Coordinates at scale 1, multiplied by the
// scale.
void drawPlotBackground(platform::Canvas& canvas, int scale, int width, int height, int left,
                        int top, int right, int bottom);
void drawPlotBorder(platform::Canvas& canvas, int scale, int left, int top, int right, int bottom);
