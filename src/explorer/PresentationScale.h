#pragma once

#include <QSize>

// How large the full-screen view draws: at a whole scale, so that every line and letter of
// a picture grows by it and a room can read it, with the layout of a picture that much
// smaller. About 640 x 360 units of layout fill the screen: the window's scale twice on a
// screen of 1280 x 720, three times on one of 1920 x 1080, and the window's own on a screen
// smaller than either.
int presentationScale(QSize screen);

// The layout's picture at scale 1 for a picture of this size drawn at the scale: the
// picture's share at the scale, and a unit more, since a fill stops a unit short of its edge.
QSize layoutSizeAt(QSize picture, int scale);
