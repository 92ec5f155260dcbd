#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

// The pixels the toolkit's painter sets for a solid line without smoothing, kept by the
// line's run and rise, pen and pixel ratio. Drawn from any whole point of a picture, the same
// line sets the same pixels moved with it, so a line drawn once on a small picture of its own
// is put down again by writing those pixels: a graph's short lines in a wide pen then cost a
// tenth of what the painter takes for each.
class LineStamps {
public:
    // Each thread keeps its own, as the toolkit's painters are each thread's own.
    static LineStamps& ofThisThread();

    // Writes the line from `from` to `to` (in the picture's units) as the painter would draw
    // it on the picture; false, the picture untouched, where it cannot: a pixel ratio that is
    // not whole, a picture of another form or shared, or a line that would not lie wholly
    // inside the picture.
    bool put(QImage& picture, QPoint from, QPoint to, TColor color, int width);

private:
    // A row of pixels the line sets, from its start in the picture's pixels.
    struct Span {
        int x;
        int y;
        int length;
    };
    struct Stamp {
        std::vector<Span> spans;
        QRgb pixel = 0;
        // The pixels it spans, from its start: left, top, right and bottom, inclusive.
        int left = 0;
        int top = 0;
        int right = -1;
        int bottom = -1;
        // The painter set pixels of more than one value: the line is left to it.
        bool usable = true;
    };

    static Stamp made(QPoint delta, TColor color, int width, int ratio);
    const Stamp* find(QPoint delta, TColor color, int width, int ratio);

    std::unordered_map<std::uint64_t, Stamp> stamps_;
};

} // namespace platform
