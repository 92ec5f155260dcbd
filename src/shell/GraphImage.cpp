#include "shell/GraphImage.h"

#include <QPainter>

GraphImage::GraphImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

platform::RasterCanvas& GraphImage::canvas() {
    if (!canvas_)
        canvas_ = std::make_unique<platform::RasterCanvas>(width(), height(), devicePixelRatioF());
    // Whoever asks for the canvas draws on it: the control shows the change at its next paint.
    update();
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
