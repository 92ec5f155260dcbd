/*
 * Paints the image held by the presented object, which must outlive this widget.
 */
#include "explorer/PresentationPicture.h"

#include "explorer/Presented.h"

#include <QPaintEvent>
#include <QPainter>

PresentationPicture::PresentationPicture(const Presented& presented, std::function<void()> resized,
                                         QWidget* parent)
    : QWidget(parent), presented_(presented), resized_(std::move(resized)) {
    // Qt clears nothing beforehand, so paintEvent has to cover the whole exposed region.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& PresentationPicture::picture() const {
    return presented_.picture();
}

void PresentationPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& picture = presented_.picture();
    if (picture.deviceIndependentSize() != QSizeF(size())) {
        // Plain background until a picture of the new size is drawn.
        painter.fillRect(rect(), palette().window());
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    // The source is in image pixels: at ratio 2, a 30 x 40 area is read from 60 x 80.
    for (const QRect& area : event->region())
        painter.drawImage(area, picture,
                          QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void PresentationPicture::resizeEvent(QResizeEvent*) {
    resized_();
}
