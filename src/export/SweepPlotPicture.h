#pragma once

#include "analysis/RunNumbers.h"
#include "analysis/SweepFigure.h"
#include "analysis/SweepPlan.h"
#include "export/GraphExport.h"
#include "graph/SweepPlot.h"

#include <QImage>
#include <QSize>

#include <span>
#include <string>

// The sweep plot as a picture to save or copy: the same drawing on the Explorer's screen
// picture, in a picture made without a window, and anew for the vector formats.

// The picture's size when nobody chose one: the Explorer's at its opening.
inline constexpr QSize DefaultSweepPlotSize{640, 400};

// The titles of the scales, with their units: times and rates in the model's time unit
// ("Step (years)", "a, rabbit growth (per year)").
std::string sweepQuantityTitle(SweepQuantity quantity, const std::string& timeUnit);
std::string sweepFigureTitle(SweepFigure figure, const std::string& timeUnit);

// What the sweep plot shows of a plan of one or two axes: the figure of each of its first
// runs, whose numbers are given in the grid's order, over the axes' values, and the present
// model's values of the swept quantities; its titles in the time unit of the plan's model.
SweepPlot sweepPlotOf(const SweepPlan& plan, std::span<const RunNumbers> numbers,
                      SweepFigure figure, const SweepPoint& present);

// The picture of a sweep plot whose screen picture is already drawn.
GraphPicture sweepPlotPicture(SweepPlot plot, QSize size, const QImage& screenPicture);

// The sweep plot drawn whole on a new screen picture of the given size: the same pixels the
// Explorer shows for it at that size.
GraphPicture sweepPlotPicture(SweepPlot plot, QSize size = DefaultSweepPlotSize);
