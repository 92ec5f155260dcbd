#pragma once

#include "graph/Legend.h"
#include "graph/SweepPlot.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where the sweep plot's parts lie in a picture: the legend at the top, the plot area under
// the scales' titles, the first swept quantity across; with one quantity the figure up, with
// two the second quantity up and the colour bar right of the plot area.

// A swept quantity along one side of the plot area: the side is cut into as many equal slots
// as it has values, each value in the middle of its own, in the order of their size. The
// span runs from the middle of the first slot less half a slot to the middle of the last
// plus half, in the quantity's measure on the scale: its value, or on a logarithmic scale
// its logarithm.
struct SweepScale {
    long double low = 0;
    long double high = 1;
    int slotCount = 1;
    bool logarithmic = false;
    // Whether the grid's values fall, the first lying in the last slot.
    bool falling = false;

    bool operator==(const SweepScale&) const = default;
};

struct SweepPlotLayout {
    // The plot area at scale 1, right and bottom exclusive like a rectangle's.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    SweepScale across;
    // With two quantities only.
    SweepScale up;
    // The figure's span: up the plot area with one quantity, with a margin; along the colour
    // bar with two, from the least to the greatest figure.
    double figureLow = 0;
    double figureHigh = 1;
    // With two quantities, the colour bar's sides; it runs from top to bottom.
    int barLeft = 0;
    int barRight = 0;
    // Where the titles of the scales stand: the figure's over the colour bar in a narrow
    // picture goes a line above the second quantity's.
    int titlesTop = 0;
    int barTitleTop = 0;

    bool operator==(const SweepPlotLayout&) const = default;
};

SweepPlotLayout sweepPlotLayout(const SweepPlot& plot, int width, int height);

// What the legend names: the curve or the undefined runs' grey, and the present model's
// mark where it is shown.
std::vector<LegendEntry> sweepPlotLegend(const SweepPlot& plot);

// Whether the present model lies within the values of every swept quantity.
bool presentShown(const SweepPlot& plot);

// Places at a scale, unrounded: of a value of the first quantity, of the second, and of a
// figure up the plot area of one quantity.
long double sweepX(const SweepPlotLayout& layout, double value, int scale);
long double sweepY(const SweepPlotLayout& layout, double value, int scale);
long double figureY(const SweepPlotLayout& layout, double figure, int scale);

// The edges of a quantity's slots at a scale, rounded: slot k of the first quantity runs
// from column slotLeft(k) to slotLeft(k + 1) − 1, of the second from row slotBottom(k) − 1
// up to slotBottom(k + 1).
int slotLeft(const SweepPlotLayout& layout, int slot, int scale);
int slotBottom(const SweepPlotLayout& layout, int slot, int scale);

// The slot that holds the value of grid index i of a quantity.
int slotOf(const SweepScale& scale, int index);

// The grid index of the run whose point or cell holds a place in screen pixels: with one
// quantity the run whose slot the place lies across, with two the run whose cell holds it.
// Nothing outside the plot area or for a run the plot has no figure for yet.
std::optional<std::int64_t> sweepIndexAt(const SweepPlot& plot, const SweepPlotLayout& layout,
                                         int x, int y);

inline constexpr int SweepLegendTop = 4;
