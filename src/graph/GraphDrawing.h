#pragma once

#include "platform/Canvas.h"
#include "platform/RasterCanvas.h"
#include "simulation/PopulationLog.h"

// The graph's picture on screen: the window's sunken frame of 913 x 193 less its border.
inline constexpr int GraphPictureWidth = 909;
inline constexpr int GraphPictureHeight = 189;

// The graph's two drawing operations. Every coordinate, pen width and font size is
// multiplied by the scale: 1 on screen, 4 in the vector export.

// Paints the empty graph (background, plot area, grid, border, titles, scales) over a
// picture of pictureWidth x pictureHeight screen pixels.
void DrawGraphFrame(platform::Canvas& canvas, int GraphScale, int pictureWidth, int pictureHeight);

// Draws both curves' segment from record index - 40 to record index when index is a
// positive multiple of 40; any other index draws nothing and leaves the canvas as it is.
void PlotStepSegment(int index, platform::Canvas& canvas, int GraphScale, const PopulationLog& log);

// Whether PlotStepSegment draws anything for this index.
bool PlotsStepSegment(int index);

// What PlotStepSegment draws on a screen picture for every index after `after` up to `last`,
// in that order, under one painter; none is opened when no index draws.
void PlotStepSegmentsOnScreen(int after, int last, platform::RasterCanvas& canvas,
                              const PopulationLog& log);

// Draws what PlotStepSegment draws for every index from 0 to stepCount, in that order,
// without visiting the indexes that draw nothing.
void PlotLoggedSegments(int stepCount, platform::Canvas& canvas, int GraphScale,
                        const PopulationLog& log);

// The y of a population at the given scale: a grid row stands for 100 foxes or 100000
// rabbits, and zero lies at 183, one unit above the plot area's bottom edge.
int rabbitY(double rabbits, int GraphScale);
int foxY(double foxes, int GraphScale);
