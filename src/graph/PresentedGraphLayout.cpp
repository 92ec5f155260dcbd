#include "graph/PresentedGraphLayout.h"

#include "graph/SpanTicks.h"

#include <algorithm>

namespace {

// Room for the scales' labels beside the plot area, for their titles above it and for the
// time's labels and title below.
constexpr int SpaceBeside = 57;
constexpr int SpaceAbove = 30;
constexpr int SpaceBelow = 33;
// A time label's width and more: "160000" takes some 37 pixels at the graph's font.
constexpr int PixelsPerTimeInterval = 64;

// The window's graph: a grid row for 100 foxes or 100 000 rabbits, six of them.
constexpr AxisRange FoxRange{0, 600, 100};
constexpr AxisRange RabbitRange{0, 600000, 100000};

} // namespace

PresentedGraphLayout presentedGraphLayout(double plannedEnd, int width, int height) {
    PresentedGraphLayout layout;
    TimePlotLayout& plot = layout.plot;
    plot.left = SpaceBeside;
    plot.right = std::max(width - SpaceBeside, plot.left + 1);
    plot.top = SpaceAbove;
    plot.bottom = std::max(height - SpaceBelow, plot.top + 1);
    // A run of no length still spans a time, so that its places are numbers.
    const double end = plannedEnd > 0 ? plannedEnd : 1;
    plot.time = {0, end, end};
    plot.foxes = FoxRange;
    plot.rabbits = RabbitRange;
    const int intervals = std::max(1, (plot.right - plot.left) / PixelsPerTimeInterval);
    layout.timeTicks = linearTicks(0, end, intervals);
    return layout;
}
