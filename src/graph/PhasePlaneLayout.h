#pragma once

#include "graph/PhasePlane.h"

#include <optional>

// Where the phase plane's parts lie in a picture: rabbits across, foxes up.

// A value axis: the range the plot area spans, from one labelled tick to another.
struct AxisRange {
    double min = 0;
    double max = 1;
    double step = 1;

    bool operator==(const AxisRange&) const = default;
};

// The plot area at scale 1 (right and bottom exclusive, like a rectangle) and the ranges it
// spans. The figures stand above the plot area, the fox scale on its left, the rabbit scale
// under it.
struct PhasePlaneLayout {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    AxisRange rabbits;
    AxisRange foxes;

    bool operator==(const PhasePlaneLayout&) const = default;
};

// The layout over a picture of width x height screen pixels: ranges of round ticks that
// hold every record of the run, the true orbit and the equilibrium with a margin.
PhasePlaneLayout phasePlaneLayout(const PhasePlane& plane, int width, int height);

// A state's place on the canvas at a scale, unrounded.
struct CanvasPoint {
    long double x = 0;
    long double y = 0;
};
CanvasPoint canvasPoint(const PhasePlaneLayout& layout, PhasePoint state, int scale);

// The same rounded to the canvas's units; nothing for a state that has no place, a value
// that is no finite number.
struct Pixel {
    int x = 0;
    int y = 0;

    bool operator==(const Pixel&) const = default;
};
std::optional<Pixel> pixelAt(CanvasPoint point);

// The caption lines above the plot area: their top at FiguresTop + FigureLineHeight·i.
inline constexpr int FiguresTop = 4;
inline constexpr int FigureLineHeight = 13;
// Where the fox scale's labels end, as on the graph.
inline constexpr int FoxLabelsRight = 52;
