#pragma once

#include "graph/AxisRange.h"
#include "graph/CanvasPoint.h"
#include "graph/Legend.h"
#include "graph/TimePlot.h"

#include <vector>

// Where the time plot's parts lie in a picture: time across, rabbits on the left scale (in
// thousands where they are many) and foxes on the right, both up; the legend above the plot
// area.
struct TimePlotLayout {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    AxisRange time;
    AxisRange rabbits;
    AxisRange foxes;

    bool operator==(const TimePlotLayout&) const = default;
};

TimePlotLayout timePlotLayout(const TimePlot& plot, int width, int height);

// The places of a time and a population at a scale, unrounded.
long double timeX(const TimePlotLayout& layout, double time, int scale);
long double rabbitsY(const TimePlotLayout& layout, double rabbits, int scale);
long double foxesY(const TimePlotLayout& layout, double foxes, int scale);

// What the legend names: the live run's rabbits and foxes, each kept run, and each series of
// counts observed.
std::vector<LegendEntry> timePlotLegend(const TimePlot& plot);

inline constexpr int TimePlotLegendTop = 4;
