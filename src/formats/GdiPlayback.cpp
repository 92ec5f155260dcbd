#include "formats/GdiPlayback.h"

namespace formats {

namespace {

// A state of the target's device context: unknown until first set.
template <typename T> class Held {
public:
    // Whether the value differs from the one held; the value is held from now on.
    bool change(const T& value) {
        const bool changed = !known_ || value_ != value;
        value_ = value;
        known_ = true;
        return changed;
    }

private:
    T value_{};
    bool known_ = false;
};

class Playback {
public:
    explicit Playback(GdiTarget& target) : target_(target) {}

    void operator()(const RectangleOp& op) {
        usePen(op.pen);
        if (brush_.change(op.brush))
            target_.selectBrush(op.brush);
        target_.rectangle(op);
    }

    void operator()(const MoveToOp& op) { target_.moveTo(op.x, op.y); }

    void operator()(const LineToOp& op) {
        usePen(op.pen);
        target_.lineTo(op.x, op.y);
    }

    void operator()(const TextOutOp& op) {
        if (fontHeight_.change(op.fontHeight))
            target_.selectFont(op.fontHeight);
        if (textColor_.change(op.color))
            target_.setTextColor(op.color);
        if (transparent_.change(op.background.clear))
            target_.setTransparentBackground(op.background.clear);
        // A transparent background leaves the background colour as it was.
        if (!op.background.clear && backgroundColor_.change(op.background.color))
            target_.setBackgroundColor(op.background.color);
        if (textAlign_.change(true))
            target_.setTextAlignTopLeft();
        target_.textOut(op);
    }

    void usePen(const PenState& pen) {
        if (pen_.change(pen))
            target_.selectPen(pen);
    }

private:
    GdiTarget& target_;
    Held<PenState> pen_;
    Held<BrushState> brush_;
    Held<int> fontHeight_;
    Held<platform::TColor> textColor_;
    Held<bool> transparent_;
    Held<platform::TColor> backgroundColor_;
    Held<bool> textAlign_;
};

} // namespace

void playBack(const Drawing& drawing, GdiTarget& target) {
    Playback playback(target);
    for (std::size_t i = 0; i < drawing.size(); ++i) {
        // A line's pen is chosen before the move that starts it, so that a reader sees the
        // move and the line together.
        if (std::holds_alternative<MoveToOp>(drawing[i]) && i + 1 < drawing.size()) {
            if (const auto* line = std::get_if<LineToOp>(&drawing[i + 1]))
                playback.usePen(line->pen);
        }
        std::visit(playback, drawing[i]);
    }
}

} // namespace formats
