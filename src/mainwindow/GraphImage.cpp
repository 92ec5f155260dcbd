/*
 * Shows a graph picture that is created only when needed. Drawing reaches it through canvas(),
 * which first lets waiting drawing run, and changes ask the throttle for a repaint. Until the
 * picture exists, emptyGraph_ remembers that an empty graph is due, and paintEvent paints it
 * directly.
 */
#include "mainwindow/GraphImage.h"

#include "graph/GraphDrawing.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>

#include <utility>

GraphImage::GraphImage(QWidget* parent) : QWidget(parent) {
    // Qt then erases nothing beforehand, so paintEvent must cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

platform::RasterCanvas& GraphImage::canvas() {
    if (!canvas_) {
        // What is drawn shows at the control's next paint.
        canvas_ = std::make_unique<platform::RasterCanvas>(width(), height(), devicePixelRatioF(),
                                                           [this] {
                                                               if (!drawingWaiting_)
                                                                   throttle_.requestRepaint();
                                                           });
        if (emptyGraph_)
            paintEmptyGraph(*canvas_);
    }
    // What waited is drawn before the caller gets the canvas, so the caller's drawing lands on top
    // of it.
    drawWaiting();
    return *canvas_;
}

const QImage& GraphImage::picture() {
    return canvas().image();
}

void GraphImage::drawEmptyGraph() {
    waiting_ = false;
    if (canvas_) {
        paintEmptyGraph(*canvas_);
        return;
    }
    emptyGraph_ = true;
    throttle_.requestRepaint();
}

void GraphImage::setWaitingDrawing(std::function<void(platform::RasterCanvas&)> draw) {
    waitingDrawing_ = std::move(draw);
}

void GraphImage::drawLater() {
    waiting_ = true;
    throttle_.requestRepaint();
}

void GraphImage::drawWaiting() {
    if (!waiting_)
        return;
    // Cleared before the call, so a drawing function that asks for canvas() does not start itself
    // again.
    waiting_ = false;
    drawingWaiting_ = true;
    const auto shown = qScopeGuard([this] { drawingWaiting_ = false; });
    waitingDrawing_(*canvas_);
}

void GraphImage::paintEmptyGraph(platform::Canvas& canvas) const {
    DrawGraphFrame(canvas, platform::ScreenScale, width(), height());
}

void GraphImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Waiting drawing needs a picture to land on, so it makes one here.
    if (canvas_ || waiting_) {
        painter.drawImage(rect(), canvas().image());
        return;
    }
    painter.fillRect(rect(), Qt::white);
    if (emptyGraph_) {
        platform::RasterCanvas screen(painter);
        paintEmptyGraph(screen);
    }
}

void GraphImage::contextMenuEvent(QContextMenuEvent* event) {
    emit menuRequested(event->globalPos());
}
