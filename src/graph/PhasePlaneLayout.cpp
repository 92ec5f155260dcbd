/*
 * Turns a phase plane and a picture size into the plot area, the legend's place and the range of
 * each axis. The steps depend on each other in order: the legend's entries and the figures set the
 * height of the band above the plot, what is left sets how many tick intervals fit, and only then
 * are the ranges chosen. The extents of all that is shown are gathered in a PopulationFit, which
 * limits how far runs that left the range can stretch an axis. A caller may keep the live run's
 * extents between calls.
 */
#include "graph/PhasePlaneLayout.h"
#include "graph/PictureText.h"

#include "graph/PopulationFit.h"

#include "graph/RunPalette.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Five pixels beyond FoxLabelsRight, which keeps the fox labels clear of the border.
constexpr int PlotLeft = 57;
constexpr int SpaceUnderFigures = 12;
// A rabbit label is centred on its tick, so one at the right end reaches past the plot area by
// half its width.
constexpr int SpaceRightOfPlot = 28;
// Holds the tick labels, 3 below the plot area, and the titles, 17 below it, which leaves 14
// pixels for the titles' line.
constexpr int SpaceUnderPlot = 31;
// Room for the longest figure line before the legend; a narrower picture has its legend under
// the figures.
constexpr int LegendLeftOfFigures = 250;
// Room a tick label needs along each axis.
constexpr int PixelsPerRabbitInterval = 80;
// Half the rabbits' figure, since fox labels stand above one another and need their height, not
// their width.
constexpr int PixelsPerFoxInterval = 40;
// A step of one rabbit or fox at least, so that no label needs a fraction, and counts in
// the tens still fill the plot; large numbers of rabbits are labelled in thousands.
constexpr double SmallestRabbitStep = 1;
constexpr double SmallestFoxStep = 1;

} // namespace

std::vector<LegendEntry> phasePlaneLegend(const PhasePlane& plane) {
    using Sample = LegendEntry::Sample;
    // Entries are listed in the order they are added, and the optional ones follow the conditions
    // under which the drawing shows their subject.
    std::vector<LegendEntry> entries = {{Sample::Line, platform::clBlack, plane.runLabel}};
    if (!plane.trueOrbit.empty())
        entries.push_back(
            {Sample::DashedLine, TrueOrbitColor, PictureText::tr("True orbit").toStdString()});
    entries.push_back({Sample::Diamond, platform::clBlack, PictureText::tr("Start").toStdString()});
    entries.push_back(
        {Sample::FilledSquare, platform::clBlack, PictureText::tr("Newest").toStdString()});
    if (plane.tangentStep)
        entries.push_back({Sample::Line, TangentStepColor,
                           PictureText::tr("Step along the tangent").toStdString()});
    if (plane.equilibrium)
        entries.push_back(
            {Sample::Square, TrueOrbitColor, PictureText::tr("Equilibrium").toStdString()});
    for (const ComparedRun& run : plane.keptRuns)
        entries.push_back({run.dotted ? Sample::DottedLine : Sample::Line, run.color,
                           legendName(run), KeptRunWidth});
    // Data in which no point has both counts puts no cross in the plane, so it gets no entry.
    if (plane.data && std::any_of(plane.data->points.begin(), plane.data->points.end(), isPair))
        entries.push_back({Sample::CrossMark, ObservedPairColor, plane.data->name});
    return entries;
}

PhasePlaneLayout phasePlaneLayout(const PhasePlane& plane, int width, int height) {
    RunExtents run;
    return phasePlaneLayout(plane, width, height, run);
}

PhasePlaneLayout phasePlaneLayout(const PhasePlane& plane, int width, int height, RunExtents& run) {
    PhasePlaneLayout layout;
    layout.left = PlotLeft;
    // At least one pixel wide, however narrow the picture.
    layout.right = std::max(width - SpaceRightOfPlot, layout.left + 1);
    const int figureLines = int(plane.figures.size());
    const std::vector<LegendEntry> legend = phasePlaneLegend(plane);
    int bandRows = 0;
    // The narrowest picture with the legend beside the figures is 614 wide: half of it is 307,
    // which is 57 + 250.
    if (width / 2 >= PlotLeft + LegendLeftOfFigures) {
        layout.legendLeft = width / 2;
        layout.legendTop = FiguresTop;
        // Side by side, the taller of the two sets the band; one under the other, their rows add
        // up. Five figures and three legend rows put the plot area's top at 4 + 13 · 5 + 12 = 81
        // here, and at 4 + 13 · 8 + 12 = 120 in the narrow picture.
        bandRows = std::max(figureLines, legendRows(legend, layout.legendLeft, layout.right));
    } else {
        layout.legendLeft = PlotLeft;
        layout.legendTop = FiguresTop + FigureLineHeight * figureLines;
        bandRows = figureLines + legendRows(legend, layout.legendLeft, layout.right);
    }
    layout.top = FiguresTop + FigureLineHeight * bandRows + SpaceUnderFigures;
    layout.bottom = std::max(height - SpaceUnderPlot, layout.top + 1);

    // Extents over more records than the run now has belong to an earlier, longer run, and would
    // keep the axes too wide. The test goes by the count alone.
    if (run.records > plane.run.size())
        run = {};
    run.add(plane.run);
    // The order of the additions below is free, because PopulationFit applies its limits only when
    // asked for the extents.
    PopulationFit fit;
    if (plane.runLeftRange)
        fit.addLeaving(std::nullopt, run.rabbits, run.foxes);
    else
        fit.add(run.rabbits, run.foxes);
    for (const ComparedRun& kept : plane.keptRuns) {
        Extent rabbits;
        Extent foxes;
        for (const PopulationRecord& record : kept.records) {
            rabbits.add(record.rabbits);
            foxes.add(record.foxes);
        }
        if (kept.leftRange)
            fit.addLeaving(kept.number, rabbits, foxes);
        else
            fit.add(rabbits, foxes);
    }
    for (const PhasePoint& point : plane.trueOrbit)
        fit.add(point.rabbits, point.foxes);
    if (plane.equilibrium)
        fit.add(plane.equilibrium->rabbits, plane.equilibrium->foxes);
    if (plane.tangentStep)
        fit.add(plane.tangentStep->to.rabbits, plane.tangentStep->to.foxes);
    // A point with a single count is left out, so it does not widen an axis on which it shows
    // nothing.
    if (plane.data)
        for (const ObservedPoint& point : plane.data->points)
            if (isPair(point))
                fit.add(*point.rabbits, *point.foxes);

    // A plot area 560 pixels wide gets 560 / 80 = 7 intervals. One of 100 would get a single
    // interval and is raised to two.
    const int rabbitIntervals = std::max(2, (layout.right - layout.left) / PixelsPerRabbitInterval);
    const int foxIntervals = std::max(2, (layout.bottom - layout.top) / PixelsPerFoxInterval);
    const PlotZoom& zoom = plane.zoom;
    // Each axis is decided by itself: one can be zoomed while the other still fits everything.
    layout.rabbits = zoom.rabbits ? zoomedAxis(*zoom.rabbits, SmallestRabbitStep, rabbitIntervals)
                                  : axisRange(fit.rabbits(), SmallestRabbitStep, rabbitIntervals);
    layout.foxes = zoom.foxes ? zoomedAxis(*zoom.foxes, SmallestFoxStep, foxIntervals)
                              : axisRange(fit.foxes(), SmallestFoxStep, foxIntervals);
    // Needs the finished ranges, since their margins may take in a run after all. Null stands for
    // a zoomed axis, on which no run counts as beyond the view.
    layout.beyondView =
        fit.beyond(zoom.rabbits ? nullptr : &layout.rabbits, zoom.foxes ? nullptr : &layout.foxes);
    return layout;
}
