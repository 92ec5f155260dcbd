#pragma once

#include "graph/PresentedGraphLayout.h"
#include "platform/Canvas.h"
#include "simulation/PopulationLog.h"

#include <span>
#include <string>

// The main graph as the full-screen view draws it, on any canvas at a scale: a room reads it
// drawn at two or three times the window's. Width and height are the picture's at scale 1.
// A picture that grows with the run keeps what it drew and adds the curves' new records:
// drawing from a to b and then from b to c gives the pixels of drawing from a to c.

// Background, plot area, grid, border, the two population scales with their titles, and the
// time's labels and title below the plot area, the time counted in the unit named.
void DrawPresentedGraphFrame(platform::Canvas& canvas, int scale, int width, int height,
                             const PresentedGraphLayout& layout, const std::string& timeUnit);

// The run's rabbits and foxes from record `from` to record `to`, in the window's colours and
// pen, the foxes over the rabbits where they cross.
void PlotPresentedCurves(platform::Canvas& canvas, int scale, const PresentedGraphLayout& layout,
                         std::span<const PopulationRecord> records, int from, int to);

// The columns of the canvas, from `left` to `right` included, that PlotPresentedCurves with
// the same records touches: from record `from`'s place to record `to`'s, the pen's width
// beyond each.
struct CanvasColumns {
    int left = 0;
    int right = -1;
};
CanvasColumns PresentedCurvesColumns(int scale, const PresentedGraphLayout& layout,
                                     std::span<const PopulationRecord> records, int from, int to);
