#include "shell/GraphImage.h"

#include <QPainter>

GraphImage::GraphImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

platform::RasterCanvas& GraphImage::canvas() {
    // What is drawn shows at the control's next paint.
    if (!canvas_)
        canvas_ = std::make_unique<platform::RasterCanvas>(width(), height(), devicePixelRatioF(),
                                                           [this] { throttle_.requestRepaint(); });
    return *canvas_;
}

const QImage& GraphImage::picture() const {
    static const QImage none;
    return canvas_ ? canvas_->image() : none;
}

void GraphImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), picture());
}
