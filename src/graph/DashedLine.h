#pragma once

#include "graph/CanvasPoint.h"
#include "platform/Canvas.h"

#include <optional>

// Walks a curve through points, drawing dashes and skipping gaps of fixed lengths (at scale
// 1, multiplied by the scale) with the canvas's solid pen, which is all a canvas draws.
class DashedLine {
public:
    DashedLine(platform::Canvas& canvas, int scale, int dash = 6, int gap = 4);

    // The curve begins at the point, with a dash.
    void start(CanvasPoint point);
    // It goes on to the point.
    void to(CanvasPoint point);

private:
    void moveTo(CanvasPoint point);
    void lineTo(CanvasPoint point);

    platform::Canvas& canvas_;
    long double dash_;
    long double gap_;
    long double left_ = 0;
    bool inDash_ = true;
    CanvasPoint at_;
    std::optional<Pixel> pen_;
};
