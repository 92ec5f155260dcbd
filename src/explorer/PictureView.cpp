#include "explorer/PictureView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <cstring>

namespace {

// The side of the squares, in the picture's pixels, by which a new picture is compared with
// the one shown.
constexpr int TileSide = 32;

// Where a new picture differs from the old one, in the widget's units: whole squares of
// TileSide pixels, or everything when the two do not match in size or form. A run changes
// a few squares a frame; repainting only those keeps the frames cheap on a real display.
QRegion changedRegion(const QImage& shown, const QImage& next) {
    const qreal ratio = next.devicePixelRatio();
    if (shown.size() != next.size() || shown.format() != next.format() ||
        shown.devicePixelRatio() != ratio)
        return QRegion(QRect(QPoint(0, 0), next.deviceIndependentSize().toSize()));
    const int bytesPerPixel = next.depth() / 8;
    QRegion changed;
    for (int top = 0; top < next.height(); top += TileSide) {
        const int bottom = std::min(top + TileSide, next.height());
        for (int left = 0; left < next.width(); left += TileSide) {
            const int width = std::min(TileSide, next.width() - left);
            for (int y = top; y < bottom; ++y) {
                const uchar* a = shown.constScanLine(y) + left * bytesPerPixel;
                const uchar* b = next.constScanLine(y) + left * bytesPerPixel;
                if (std::memcmp(a, b, std::size_t(width * bytesPerPixel)) != 0) {
                    const QRectF tile(left / ratio, top / ratio, width / ratio,
                                      (bottom - top) / ratio);
                    changed += tile.toAlignedRect();
                    break;
                }
            }
        }
    }
    return changed;
}

} // namespace

PictureView::PictureView(QSize preferredSize, std::function<void()> resized, QWidget* parent)
    : QWidget(parent), preferredSize_(preferredSize), resized_(std::move(resized)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::setPicture(const QImage& picture) {
    const QRegion changed = changedRegion(picture_, picture);
    picture_ = picture;
    ++changes_;
    update(changed);
}

// The squares that changed are painted one by one: through one clip of many squares the
// toolkit would blend the whole picture, ten times the cost of a frame's few squares.
void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (picture_.deviceIndependentSize() != QSizeF(size())) {
        painter.drawImage(rect(), picture_);
        return;
    }
    const qreal ratio = picture_.devicePixelRatio();
    for (const QRect& area : event->region())
        painter.drawImage(area, picture_,
                          QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void PictureView::resizeEvent(QResizeEvent*) {
    resized_();
}
