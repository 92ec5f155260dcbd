/*
 * Works out the time plot's geometry and its legend. The legend comes first, because the number of
 * rows it wraps to sets the top of the plot area, and the plot area's size in turn sets how many
 * tick intervals each axis aims at. The extents of the live run, kept runs, true orbit and
 * observed counts are then gathered and turned into axis ranges, a zoomed axis taking its chosen
 * span instead. The live run's extents can be carried from call to call by the caller.
 */
#include "graph/TimePlotLayout.h"
#include "graph/PictureText.h"

#include "graph/GraphColors.h"
#include "graph/PopulationFit.h"
#include "graph/RunPalette.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SpaceLeft = 57;
constexpr int SpaceRight = 57;
constexpr int SpaceUnderLegend = 26;
constexpr int SpaceUnderPlot = 33;
constexpr int PixelsPerTimeInterval = 80;
constexpr int PixelsPerValueInterval = 40;
// A step of one rabbit or fox at least, so that counts in the tens still fill the plot;
// large numbers of rabbits are labelled in thousands.
constexpr double SmallestRabbitStep = 1;
constexpr double SmallestFoxStep = 1;
constexpr double SmallestTimeStep = 0.001;

} // namespace

namespace {

// A run's entries for its rabbits and foxes, named as the data name them where data are shown;
// a run's label set off by a colon where it is more than a number (the live run's, a kept run
// given a name).
std::string runRabbits(const TimePlot& plot, const std::string& run, bool setOff) {
    // The arg call with two values fills both places in one pass, so a run name that itself
    // contains %2 is left as it is.
    const QString name = QString::fromStdString(run);
    if (plot.data)
        return (setOff ? PictureText::tr("%1: %2") : PictureText::tr("%1 %2"))
            .arg(name, QString::fromStdString(plot.data->rabbitsName))
            .toStdString();
    return (setOff ? PictureText::tr("%1: rabbits") : PictureText::tr("%1 rabbits"))
        .arg(name)
        .toStdString();
}

// An empty label gives the population's name alone. The live run uses this, its label standing
// only on the rabbits' entry before it: "Run: rabbits", then "foxes".
std::string runFoxes(const TimePlot& plot, const std::string& number, bool setOff = false) {
    const QString name = QString::fromStdString(number);
    if (plot.data)
        return number.empty() ? plot.data->foxesName
                              : (setOff ? PictureText::tr("%1: %2") : PictureText::tr("%1 %2"))
                                    .arg(name, QString::fromStdString(plot.data->foxesName))
                                    .toStdString();
    if (number.empty())
        return PictureText::tr("foxes").toStdString();
    return (setOff ? PictureText::tr("%1: foxes") : PictureText::tr("%1 foxes"))
        .arg(name)
        .toStdString();
}

} // namespace

std::vector<LegendEntry> timePlotLegend(const TimePlot& plot) {
    using Sample = LegendEntry::Sample;
    std::vector<LegendEntry> entries;
    // A live run left out has no records to draw, and no entry.
    if (!plot.run.empty()) {
        entries.push_back({Sample::Line, RabbitColor, runRabbits(plot, plot.runLabel, true)});
        entries.push_back({Sample::Line, FoxColor, runFoxes(plot, {})});
    }
    for (const ComparedRun& run : plot.keptRuns) {
        // A name given is set off from the population it names, as the live run's label is.
        const std::string name = legendName(run);
        const bool named = !run.name.empty();
        entries.push_back({run.dotted ? Sample::DottedLine : Sample::Line, run.color,
                           runRabbits(plot, name, named), KeptRunWidth});
        entries.push_back({run.dotted ? Sample::DashDottedLine : Sample::DashedLine, run.color,
                           runFoxes(plot, name, named), KeptRunWidth});
    }
    if (!plot.leftOut.empty())
        entries.push_back({Sample::Note, platform::clBlack, plot.leftOut});
    if (!plot.data)
        return entries;
    const ObservedData& data = *plot.data;
    // Tells whether a series has a count at any point, so that a population never observed gets no
    // entry. The test is whether a value is present, so an observed count of 0 is enough.
    const auto counted = [&](std::optional<double> ObservedPoint::*count) {
        return std::any_of(data.points.begin(), data.points.end(),
                           [count](const ObservedPoint& point) { return bool(point.*count); });
    };
    if (counted(&ObservedPoint::rabbits))
        entries.push_back({Sample::SquareMark, RabbitColor, data.name + ": " + data.rabbitsName});
    if (counted(&ObservedPoint::foxes))
        entries.push_back({Sample::TriangleMark, FoxColor, data.name + ": " + data.foxesName});
    return entries;
}

TimePlotLayout timePlotLayout(const TimePlot& plot, int width, int height) {
    // These extents last for this call only, so nothing is carried over to the next one.
    RunExtents run;
    return timePlotLayout(plot, width, height, run);
}

TimePlotLayout timePlotLayout(const TimePlot& plot, int width, int height, RunExtents& run) {
    TimePlotLayout layout;
    layout.left = SpaceLeft;
    // The right side is held at least one pixel past the left, and the bottom likewise below the
    // top, so that a tiny picture still has a plot area. A width of 600 gives 57 to 543.
    layout.right = std::max(width - SpaceRight, layout.left + 1);
    const int rows = legendRows(timePlotLegend(plot), layout.left, layout.right);
    layout.top = TimePlotLegendTop + LegendRowHeight * rows + SpaceUnderLegend;
    layout.bottom = std::max(height - SpaceUnderPlot, layout.top + 1);

    // Extents are started again when they hold nothing or count more records than the run has,
    // which means the run was replaced. A replacement with as many records or more is not noticed
    // here, so the caller has to pass fresh extents for it. The planned end is taken in only at
    // this point.
    if (run.records == 0 || run.records > plot.run.size()) {
        run = {};
        run.time.add(0);
        run.time.add(plot.plannedEnd);
    }
    run.add(plot.run);
    // A copy, so that the times of kept runs and data widen this layout's axis without entering
    // the extents kept for the live run.
    Extent time = run.time;
    PopulationFit fit;
    // A run that left the range is handed over separately, so that its extreme values need not set
    // the scales. The live run goes without a number, a kept run with its own.
    if (plot.runLeftRange)
        fit.addLeaving(std::nullopt, run.rabbits, run.foxes);
    else
        fit.add(run.rabbits, run.foxes);
    for (const ComparedRun& kept : plot.keptRuns) {
        Extent rabbits;
        Extent foxes;
        for (const PopulationRecord& record : kept.records) {
            time.add(record.time);
            rabbits.add(record.rabbits);
            foxes.add(record.foxes);
        }
        if (kept.leftRange)
            fit.addLeaving(kept.number, rabbits, foxes);
        else
            fit.add(rabbits, foxes);
    }
    for (const PhasePoint& point : plot.trueOrbit)
        fit.add(point.rabbits, point.foxes);
    if (plot.data)
        for (const ObservedPoint& point : plot.data->points) {
            // The time counts even where a count is missing. A missing count is passed on as NaN
            // and not as 0, which would read as a real count.
            time.add(point.time);
            fit.add(point.rabbits.value_or(NAN), point.foxes.value_or(NAN));
        }
    // Time runs from 0 to the end's tick, with no margin before the start.
    const int timeIntervals = std::max(2, (layout.right - layout.left) / PixelsPerTimeInterval);
    // Whole intervals, rounded down but never fewer than two: a plot area 486 wide aims at 6
    // across, one 200 high at 5 up.
    const int valueIntervals = std::max(2, (layout.bottom - layout.top) / PixelsPerValueInterval);
    const PlotZoom& zoom = plot.zoom;
    layout.time = zoom.time ? zoomedAxis(*zoom.time, SmallestTimeStep, timeIntervals)
                            : axisRange(time, SmallestTimeStep, timeIntervals, false);
    layout.rabbits = zoom.rabbits ? zoomedAxis(*zoom.rabbits, SmallestRabbitStep, valueIntervals)
                                  : axisRange(fit.rabbits(), SmallestRabbitStep, valueIntervals);
    layout.foxes = zoom.foxes ? zoomedAxis(*zoom.foxes, SmallestFoxStep, valueIntervals)
                              : axisRange(fit.foxes(), SmallestFoxStep, valueIntervals);
    // A zoomed axis is passed as null, since its range was chosen and not fitted to the runs.
    layout.beyondView =
        fit.beyond(zoom.rabbits ? nullptr : &layout.rabbits, zoom.foxes ? nullptr : &layout.foxes);
    return layout;
}
