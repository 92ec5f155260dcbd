/*
 * Finds a place for a window beside another one. openBeside adds the frame to the sizes and hands
 * over to placeBeside, which tries the four sides through placedOn and keeps the largest result
 * that leaves the other window uncovered. The rectangles compared are outer frames in screen
 * coordinates, and the frame is taken off again only for the final resize.
 */
#include "widgets/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

enum class Side { Right, Below, Left, Above };

// The part of the screen on that side of the other window.
QRect roomOn(Side side, const QRect& other, const QRect& screen) {
    switch (side) {
    case Side::Right:
        // QRect's right() and bottom() are the last pixels inside: beside a window spanning 100 to
        // 499, the room starts at 500.
        return QRect(QPoint(other.right() + 1, screen.top()), screen.bottomRight()) & screen;
    case Side::Below:
        return QRect(QPoint(screen.left(), other.bottom() + 1), screen.bottomRight()) & screen;
    case Side::Left:
        return QRect(screen.topLeft(), QPoint(other.left() - 1, screen.bottom())) & screen;
    case Side::Above:
        return QRect(screen.topLeft(), QPoint(screen.right(), other.top() - 1)) & screen;
    }
    return {};
}

// Moves a span back onto the screen: 500 long from 1700 on a screen of 0 to 1919 starts at 1420.
// The min keeps the upper bound from falling below the lower one, which std::clamp requires; a
// span longer than the screen starts at its edge.
int clamped(int start, int length, int screenStart, int screenLength) {
    return std::clamp(start, screenStart,
                      screenStart + screenLength - std::min(length, screenLength));
}

// The window on that side, as large as it would like within the room there and no smaller
// than its smallest, next to the other and then moved onto the screen.
QRect placedOn(Side side, const QRect& other, QSize wanted, QSize smallest, const QRect& screen) {
    const QRect room = roomOn(side, other, screen);
    // Only the dimension pointing away from the other window is limited by the room; the other one
    // stays as wanted.
    const bool across = side == Side::Right || side == Side::Left;
    QSize size = wanted;
    if (across)
        size.setWidth(std::max(smallest.width(), std::min(wanted.width(), room.width())));
    else
        size.setHeight(std::max(smallest.height(), std::min(wanted.height(), room.height())));
    QPoint corner(other.left(), other.top());
    switch (side) {
    case Side::Right:
        corner.setX(other.right() + 1);
        break;
    case Side::Below:
        corner.setY(other.bottom() + 1);
        break;
    case Side::Left:
        // Uses the size settled above, not the wanted one, so that the window ends right at the
        // other's edge.
        corner.setX(other.left() - size.width());
        break;
    case Side::Above:
        corner.setY(other.top() - size.height());
        break;
    }
    // The move can push the window over the other: with 320 pixels free and a smallest width of
    // 400, it slides 80 back. placeBeside finds this by its overlap test.
    return {QPoint(clamped(corner.x(), size.width(), screen.left(), screen.width()),
                   clamped(corner.y(), size.height(), screen.top(), screen.height())),
            size};
}

qint64 area(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

QRect placeBeside(const QRect& other, QSize wanted, QSize smallest, const QRect& screen) {
    smallest = smallest.boundedTo(screen.size());
    // The smallest size outranks the wanted one, and the screen outranks both.
    wanted = wanted.expandedTo(smallest).boundedTo(screen.size());
    QRect best;
    for (const Side side : {Side::Right, Side::Below, Side::Left, Side::Above}) {
        const QRect placed = placedOn(side, other, wanted, smallest, screen);
        // Strictly larger, so that among equal areas the earlier side in the list wins, the right
        // one first.
        if (!placed.intersects(other) && area(placed) > area(best))
            best = placed;
    }
    // The other's controls are along its top: covered from below, they stay in sight longest.
    return best.isNull() ? placedOn(Side::Below, other, wanted, smallest, screen) : best;
}

void openBeside(QWidget& window, QSize wanted, QSize smallest, const QWidget& other) {
    const QRect otherFrame = other.frameGeometry();
    const QMargins frame(other.geometry().left() - otherFrame.left(),
                         other.geometry().top() - otherFrame.top(),
                         otherFrame.right() - other.geometry().right(),
                         otherFrame.bottom() - other.geometry().bottom());
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect placed = placeBeside(otherFrame, wanted + frameSize, smallest + frameSize,
                                     other.screen()->availableGeometry());
    // For a window, resize counts the size without the frame, while move places the frame's
    // corner, so only the size is reduced.
    window.resize(placed.size() - frameSize);
    window.move(placed.topLeft());
}
