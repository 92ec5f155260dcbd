/*
 * Fills its whole area with the held picture, stretched to fit, so Qt need not erase the
 * background first; each resize calls the callback, which must not be empty.
 */
#include "shell/PictureView.h"

#include <QPainter>

PictureView::PictureView(QSize preferredSize, std::function<void()> resized, QWidget* parent)
    : QWidget(parent), preferredSize_(preferredSize), resized_(std::move(resized)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

void PictureView::resizeEvent(QResizeEvent*) {
    resized_();
}
