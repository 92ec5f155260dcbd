#include "graph/PhasePlaneLayout.h"
#include "graph/PictureText.h"

#include "graph/RunPalette.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int PlotLeft = 57;
constexpr int SpaceUnderFigures = 12;
constexpr int SpaceRightOfPlot = 28;
constexpr int SpaceUnderPlot = 31;
// Room for the longest figure line before the legend; a narrower picture has its legend under
// the figures.
constexpr int LegendLeftOfFigures = 250;
// Room a tick label needs along each axis.
constexpr int PixelsPerRabbitInterval = 80;
constexpr int PixelsPerFoxInterval = 40;
// A step of one rabbit or fox at least, so that no label needs a fraction, and counts in
// the tens still fill the plot; large numbers of rabbits are labelled in thousands.
constexpr double SmallestRabbitStep = 1;
constexpr double SmallestFoxStep = 1;

} // namespace

std::vector<LegendEntry> phasePlaneLegend(const PhasePlane& plane) {
    using Sample = LegendEntry::Sample;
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
                           "#" + platform::intToText(run.number)});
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
    layout.right = std::max(width - SpaceRightOfPlot, layout.left + 1);
    const int figureLines = int(plane.figures.size());
    const std::vector<LegendEntry> legend = phasePlaneLegend(plane);
    int bandRows = 0;
    if (width / 2 >= PlotLeft + LegendLeftOfFigures) {
        layout.legendLeft = width / 2;
        layout.legendTop = FiguresTop;
        bandRows = std::max(figureLines, legendRows(legend, layout.legendLeft, layout.right));
    } else {
        layout.legendLeft = PlotLeft;
        layout.legendTop = FiguresTop + FigureLineHeight * figureLines;
        bandRows = figureLines + legendRows(legend, layout.legendLeft, layout.right);
    }
    layout.top = FiguresTop + FigureLineHeight * bandRows + SpaceUnderFigures;
    layout.bottom = std::max(height - SpaceUnderPlot, layout.top + 1);

    if (run.records > plane.run.size())
        run = {};
    run.add(plane.run);
    Extent rabbits = run.rabbits;
    Extent foxes = run.foxes;
    const auto add = [&](double r, double f) {
        rabbits.add(r);
        foxes.add(f);
    };
    for (const ComparedRun& kept : plane.keptRuns)
        for (const PopulationRecord& record : kept.records)
            add(record.rabbits, record.foxes);
    for (const PhasePoint& point : plane.trueOrbit)
        add(point.rabbits, point.foxes);
    if (plane.equilibrium)
        add(plane.equilibrium->rabbits, plane.equilibrium->foxes);
    if (plane.tangentStep)
        add(plane.tangentStep->to.rabbits, plane.tangentStep->to.foxes);
    if (plane.data)
        for (const ObservedPoint& point : plane.data->points)
            if (isPair(point))
                add(*point.rabbits, *point.foxes);

    layout.rabbits = axisRange(rabbits, SmallestRabbitStep,
                               std::max(2, (layout.right - layout.left) / PixelsPerRabbitInterval));
    layout.foxes = axisRange(foxes, SmallestFoxStep,
                             std::max(2, (layout.bottom - layout.top) / PixelsPerFoxInterval));
    return layout;
}
