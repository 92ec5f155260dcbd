#pragma once

#include "formats/MetafileCanvas.h"
#include "formats/MetafileDrawing.h"

#include <QString>

class QPaintDevice;
class QPainter;

namespace formats {

// Paints a recorded drawing with a painter whose unit is the drawing's unit, for the vector
// formats the toolkit writes. Rectangles and text follow the screen canvas's conventions.
// Lines that continue one another in the same pen are joined into one polyline, so that a
// curve is one path rather than hundreds of segments: the polylines keep the order of their
// first segments, and rectangles and text keep their places between them.
void paintDrawing(const Drawing& drawing, const QString& fontFace, QPainter& painter);

// The same on a whole device, a picture file the toolkit writes; raises std::runtime_error
// with the message when the device cannot be painted on.
void paintRecording(const MetafileCanvas& picture, QPaintDevice& device, const char* failure);

} // namespace formats
