/*
 * Draws one of the Explorer's pictures whole at the size and scale asked for, and keeps the
 * drawing until it has to be made anew. bringUp compares the picture's change count and the last
 * size, ratio and scale to decide whether to draw, and picture() hands out what it left.
 * pictureToPresent chooses the frame to show.
 */
#include "explorer/PresentedPicture.h"

#include "explorer/PictureFrame.h"
#include "explorer/PictureView.h"
#include "explorer/PresentationScale.h"
#include "explorer/sweep/SweepPlotView.h"

#include <QApplication>
#include <QCursor>

namespace {

// While the run goes on, a picture drawn whole at the screen's size waits this many times as
// long as it last took to draw before it is drawn again: drawing it takes a quarter of the
// time at most, and the run the rest.
constexpr qint64 WaitPerDrawing = 3;

} // namespace

PresentedPicture::PresentedPicture(PictureFrame& frame, const ExplorerHost& host)
    : frame_(&frame), host_(host), showsRun_(!qobject_cast<SweepPlotView*>(&frame)) {}

QRegion PresentedPicture::bringUp(QSize size, qreal ratio, int scale) {
    // The pointer turns null when the frame is deleted; the last drawing then stands.
    if (!frame_)
        return {};
    const std::uint64_t changes = frame_->picture()->changes();
    const bool sameSize = size == drawnSize_ && ratio == drawnRatio_ && scale == drawnScale_;
    // A new size, ratio or scale is drawn at once, while a mere change waits as long as the run
    // goes on. After a drawing of 40 ms, calls in the next 120 ms return nothing; what they left
    // out is drawn by a later call, without the wait if the run has stopped.
    if (drawing_ && sameSize &&
        (changes == drawnChanges_ ||
         (host_.running() && sinceDrawn_.nsecsElapsed() < WaitPerDrawing * drawingTime_)))
        return {};
    QElapsedTimer drawingClock;
    drawingClock.start();
    const GraphPicture picture = frame_->graphPictureAt(layoutSizeAt(size, scale));
    auto drawing = std::make_unique<platform::RasterCanvas>(size.width(), size.height(), ratio);
    {
        const platform::RasterCanvas::Batch batch(*drawing);
        picture.draw(*drawing, scale);
    }
    // Stored only once finished, so that an error while drawing leaves the old picture with the
    // values it was drawn for.
    drawing_ = std::move(drawing);
    drawnChanges_ = changes;
    drawnSize_ = size;
    drawnRatio_ = ratio;
    drawnScale_ = scale;
    drawingTime_ = drawingClock.nsecsElapsed();
    sinceDrawn_.start();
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
    // Height on the screen counts first: (300, 10) comes before (0, 20).
    const auto before = [](const QPoint& a, const QPoint& b) {
        return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
    };
    for (PictureFrame* frame : frames)
        if (frame->isVisible() &&
            (!first || before(frame->mapToGlobal(QPoint()), first->mapToGlobal(QPoint()))))
            first = frame;
    // Null when no frame is visible.
    return first;
}
