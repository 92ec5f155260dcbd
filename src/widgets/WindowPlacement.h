#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a window opens beside another, both as their frames: in the room to the right of
// the other, below it, to its left or above it, whichever holds the window at least at its
// smallest without covering the other, and gives it the most of the size it would like.
// Where no room does, it is below the other's top, at its smallest in height and as low as
// the screen allows, covering the other from below. Never larger than the screen.
QRect placeBeside(const QRect& other, QSize wanted, QSize smallest, const QRect& screen);

// Gives the window, not shown yet, its place and size beside the other on the other's
// screen: the size it would like as far as the room there allows, and at least its
// smallest. The window's frame is taken to be as wide as the other's.
void openBeside(QWidget& window, QSize wanted, QSize smallest, const QWidget& other);
