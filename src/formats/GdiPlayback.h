#pragma once

#include "formats/MetafileDrawing.h"

namespace formats {

// The device context a metafile writer records into. A writer turns each call into
// records; playBack calls the state setters only when the next drawing operation needs a
// state the device context does not hold yet, so unchanged objects are not recreated.
class GdiTarget {
public:
    virtual ~GdiTarget() = default;

    virtual void selectPen(const PenState& pen) = 0;
    virtual void selectBrush(const BrushState& brush) = 0;
    virtual void selectFont(int height) = 0;
    virtual void setTextColor(platform::TColor color) = 0;
    virtual void setTransparentBackground(bool transparent) = 0;
    virtual void setBackgroundColor(platform::TColor color) = 0;
    // Text placed by the top-left corner of its cell, without moving the current position.
    virtual void setTextAlignTopLeft() = 0;

    virtual void rectangle(const RectangleOp& op) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    virtual void textOut(const TextOutOp& op) = 0;
};

// Replays the drawing onto the target, in its order, each state set before the first
// operation that needs it and again only when it changes.
void playBack(const Drawing& drawing, GdiTarget& target);

} // namespace formats
