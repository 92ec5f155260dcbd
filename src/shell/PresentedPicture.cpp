/*
 * Presents one picture frame of the window, drawn anew for the view's size. bringUp redraws only
 * when something it depends on has changed, picture hands out the result, and pictureToPresent
 * chooses a frame. Without a frame nothing more is drawn and the texts are empty.
 */
#include "shell/PresentedPicture.h"

#include "shell/PictureFrame.h"
#include "shell/PictureView.h"
#include "shell/PresentationScale.h"
#include "shell/SweepPlotView.h"

#include <QApplication>
#include <QCursor>

PresentedPicture::PresentedPicture(PictureFrame& frame)
    : frame_(&frame), showsRun_(!qobject_cast<SweepPlotView*>(&frame)) {}

QRegion PresentedPicture::bringUp(QSize size, qreal ratio, int scale) {
    if (!frame_)
        return {};
    const std::uint64_t changes = frame_->picture()->changes();
    // One difference in change count, size, ratio or scale is enough for a redraw; otherwise the
    // empty region says that nothing is new.
    if (drawing_ && changes == drawnChanges_ && size == drawnSize_ && ratio == drawnRatio_ &&
        scale == drawnScale_)
        return {};
    const GraphPicture picture = frame_->graphPictureAt(layoutSizeAt(size, scale));
    auto drawing = std::make_unique<platform::RasterCanvas>(size.width(), size.height(), ratio);
    {
        // The batch ends with this block, before the drawing replaces the last one.
        const platform::RasterCanvas::Batch batch(*drawing);
        picture.draw(*drawing, scale);
    }
    drawing_ = std::move(drawing);
    drawnChanges_ = changes;
    drawnSize_ = size;
    drawnRatio_ = ratio;
    drawnScale_ = scale;
    return QRect(QPoint(0, 0), size);
}

const QImage& PresentedPicture::picture() const {
    static const QImage none;
    return drawing_ ? drawing_->image() : none;
}

QString PresentedPicture::name() const {
    return frame_ ? frame_->picture()->accessibleName() : QString();
}

QString PresentedPicture::description() const {
    return frame_ ? frame_->picture()->accessibleDescription() : QString();
}

// The frame holding the keyboard focus wins, then one under the mouse, then the first in reading
// order; hidden frames are passed over, and the result is null when none is visible.
PictureFrame* pictureToPresent(QWidget& window) {
    const QList<PictureFrame*> frames = window.findChildren<PictureFrame*>();
    for (PictureFrame* frame : frames)
        if (frame->isVisible() && frame->isAncestorOf(QApplication::focusWidget()))
            return frame;
    for (PictureFrame* frame : frames)
        if (frame->isVisible() && frame->rect().contains(frame->mapFromGlobal(QCursor::pos())))
            return frame;
    // The uppermost, the leftmost of those.
    PictureFrame* first = nullptr;
    // A frame at (300, 10) comes before one at (0, 20): x decides only between equal heights.
    const auto before = [](const QPoint& a, const QPoint& b) {
        return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
    };
    for (PictureFrame* frame : frames)
        if (frame->isVisible() &&
            (!first || before(frame->mapToGlobal(QPoint()), first->mapToGlobal(QPoint()))))
            first = frame;
    return first;
}
