#include "shell/GraphImage.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

GraphImage::GraphImage(QWidget* parent) : QWidget(parent) {
    // Qt then leaves the background uncleared, so paintEvent has to cover the whole rectangle
    // itself.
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

void GraphImage::contextMenuEvent(QContextMenuEvent* event) {
    emit menuRequested(event->globalPos());
}

// The desktop's context-menu key, and Shift+F10 where the keyboard has none; the menu then
// opens in the middle of the graph.
void GraphImage::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!menuKey) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit menuRequested(mapToGlobal(rect().center()));
}
