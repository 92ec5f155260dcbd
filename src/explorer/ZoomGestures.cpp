#include "explorer/ZoomGestures.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A notch of the wheel, in the units the toolkit counts its turns in, shows this much of the
// spans: five notches nearer show a third.
constexpr double NotchDelta = 120;
constexpr double NotchFactor = 0.8;
// A box less than this across or up is a slip of the hand in that direction.
constexpr int SmallestBoxSide = 8;

// The box with the two points as corners, both in it. (A normalized rectangle drawn up or
// to the left would lose a pixel at each end.)
QRect boxBetween(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

} // namespace

ZoomGestures::ZoomGestures(QWidget* picture)
    : QObject(picture), picture_(picture), band_(new QRubberBand(QRubberBand::Rectangle, picture)) {
    picture->installEventFilter(this);
}

QString ZoomGestures::hint() {
    return tr("<p>Turn the mouse wheel to zoom in or out about the pointer, drag a box to zoom "
              "into it, and double-click to fit the view to the runs and the data again.</p>");
}

bool ZoomGestures::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_)
        return false;
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int turn = wheel->angleDelta().y();
        if (turn == 0)
            return false;
        emit zoomAbout(wheel->position().toPoint(), std::pow(NotchFactor, turn / NotchDelta));
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        pressedAt_ = mouse->position().toPoint();
        band_->setGeometry(QRect(*pressedAt_, QSize()));
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressedAt_)
            return false;
        band_->setGeometry(boxBetween(*pressedAt_, mouse->position().toPoint()));
        band_->show();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !pressedAt_)
            return false;
        const QRect box = boxBetween(*pressedAt_, mouse->position().toPoint());
        pressedAt_.reset();
        band_->hide();
        const bool across = box.width() >= SmallestBoxSide;
        const bool up = box.height() >= SmallestBoxSide;
        if (across || up)
            emit zoomInto(box, across, up);
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        pressedAt_.reset();
        emit fitAgain();
        return true;
    }
    default:
        return false;
    }
}
