#pragma once

#include "formats/MetafileDrawing.h"

#include <QString>

class QPainter;

namespace formats {

// Paints a recorded drawing with a painter whose unit is the drawing's unit, for the vector
// formats the toolkit writes. Rectangles and text follow the screen canvas's conventions.
// Lines that continue one another in the same pen are joined into one polyline, so that a
// curve is one path rather than hundreds of segments: the polylines keep the order of their
// first segments, and rectangles and text keep their places between them.
void paintDrawing(const Drawing& drawing, const QString& fontFace, QPainter& painter);

} // namespace formats
