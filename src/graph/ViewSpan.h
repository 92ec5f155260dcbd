#pragma once

#include <optional>

// The values an axis of a picture was zoomed to show, from low to high.
struct ViewSpan {
    double low = 0;
    double high = 1;

    bool operator==(const ViewSpan&) const = default;
};

// What a picture was zoomed to: the span of each axis someone chose; an axis without one is
// fitted to what the picture shows. The phase plane has no time axis.
struct PlotZoom {
    std::optional<ViewSpan> time;
    std::optional<ViewSpan> rabbits;
    std::optional<ViewSpan> foxes;

    bool operator==(const PlotZoom&) const = default;
};
