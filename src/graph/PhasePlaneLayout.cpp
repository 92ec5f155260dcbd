#include "graph/PhasePlaneLayout.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int PlotLeft = 57;
constexpr int SpaceUnderFigures = 12;
constexpr int SpaceRightOfPlot = 28;
constexpr int SpaceUnderPlot = 31;
// Room a tick label needs along each axis.
constexpr int PixelsPerRabbitInterval = 80;
constexpr int PixelsPerFoxInterval = 40;
// Beyond the farthest value, as a share of the values' spread.
constexpr double MarginShare = 0.05;
// Rabbits are labelled in thousands, foxes one by one: no label needs a fraction.
constexpr double SmallestRabbitStep = 1000;
constexpr double SmallestFoxStep = 1;
// Canvas coordinates are 32-bit; a place beyond this is no place.
constexpr long double FarthestCoordinate = 1 << 30;

struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void add(double value) {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
};

// The smallest of 1, 2 and 5 times a power of ten that is at least `least`.
double roundStep(double least, double smallest) {
    if (least <= smallest)
        return smallest;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= least)
            return multiple * power;
    }
    return 10 * power;
}

AxisRange axisRange(Extent extent, double smallestStep, int maxIntervals) {
    double margin = (extent.high - extent.low) * MarginShare;
    if (margin == 0)
        margin = std::max(std::fabs(extent.high) * MarginShare, smallestStep);
    // Populations below zero are no part of the picture unless the run has some.
    const double from = extent.low >= 0 ? std::max(extent.low - margin, 0.0) : extent.low - margin;
    const double to = extent.high + margin;
    double step = roundStep((to - from) / maxIntervals, smallestStep);
    for (;;) {
        const AxisRange range{std::floor(from / step) * step, std::ceil(to / step) * step, step};
        if ((range.max - range.min) / step <= maxIntervals)
            return range;
        step = roundStep(step * 1.5, smallestStep);
    }
}

} // namespace

PhasePlaneLayout phasePlaneLayout(const PhasePlane& plane, int width, int height) {
    PhasePlaneLayout layout;
    layout.left = PlotLeft;
    layout.top = FiguresTop + FigureLineHeight * int(plane.figures.size()) + SpaceUnderFigures;
    layout.right = std::max(width - SpaceRightOfPlot, layout.left + 1);
    layout.bottom = std::max(height - SpaceUnderPlot, layout.top + 1);

    Extent rabbits, foxes;
    const auto add = [&](double r, double f) {
        rabbits.add(r);
        foxes.add(f);
    };
    for (int i = 0; i <= plane.stepCount; ++i)
        add((*plane.log)[std::size_t(i)].rabbits, (*plane.log)[std::size_t(i)].foxes);
    for (const PhasePoint& point : plane.trueOrbit)
        add(point.rabbits, point.foxes);
    add(plane.equilibrium.rabbits, plane.equilibrium.foxes);

    layout.rabbits = axisRange(rabbits, SmallestRabbitStep,
                               std::max(2, (layout.right - layout.left) / PixelsPerRabbitInterval));
    layout.foxes = axisRange(foxes, SmallestFoxStep,
                             std::max(2, (layout.bottom - layout.top) / PixelsPerFoxInterval));
    return layout;
}

CanvasPoint canvasPoint(const PhasePlaneLayout& layout, PhasePoint state, int scale) {
    using L = long double;
    // The ends of the ranges lie on the plot area's first and last column and row.
    const L across = (L(state.rabbits) - layout.rabbits.min) /
                     (L(layout.rabbits.max) - layout.rabbits.min) *
                     (layout.right - 1 - layout.left);
    const L up = (L(state.foxes) - layout.foxes.min) / (L(layout.foxes.max) - layout.foxes.min) *
                 (layout.bottom - 1 - layout.top);
    return {(layout.left + across) * scale, (layout.bottom - 1 - up) * scale};
}

std::optional<Pixel> pixelAt(CanvasPoint point) {
    const auto placeable = [](long double value) {
        return std::isfinite(value) && std::fabs(value) < FarthestCoordinate;
    };
    if (!placeable(point.x) || !placeable(point.y))
        return std::nullopt;
    return Pixel{int(platform::Round(point.x)), int(platform::Round(point.y))};
}
