#pragma once

#include "platform/Canvas.h"
#include "platform/Color.h"

#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace formats {

// What a metafile canvas records: each drawing operation with the part of the canvas state
// it depends on, so that a writer can tell which objects must change before it.

// A clear pen carries no width or colour, so that all clear pens compare equal.
struct PenState {
    platform::PenStyle style = platform::PenStyle::Solid;
    int width = 1;
    platform::TColor color = platform::clBlack;
    bool operator==(const PenState&) const = default;
};

// A clear brush carries no colour, so that all clear brushes compare equal.
struct BrushState {
    bool clear = false;
    platform::TColor color = platform::clWhite;
    bool operator==(const BrushState&) const = default;
};

struct RectangleOp {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    PenState pen;
    BrushState brush;
};

struct MoveToOp {
    int x = 0;
    int y = 0;
};

struct LineToOp {
    int x = 0;
    int y = 0;
    PenState pen;
};

// A text's characters and the advance of each as measured; they add up to its width.
struct MeasuredText {
    QString text;
    std::vector<int> advances;
};

// Text placed by the top-left corner of its cell. A clear background draws the text
// transparently; a solid one fills the cells with its colour. The characters are held
// apart, so that every operation, most of them lines, takes no more room than a rectangle.
struct TextOutOp {
    int x = 0;
    int y = 0;
    // Character height in units, as the canvas measured the text with.
    int fontHeight = 0;
    platform::TColor color = platform::clBlack;
    BrushState background;
    std::shared_ptr<const MeasuredText> measured;
};

using DrawingOp = std::variant<RectangleOp, MoveToOp, LineToOp, TextOutOp>;
using Drawing = std::vector<DrawingOp>;

} // namespace formats
