#pragma once

#include "graph/CanvasPoint.h"
#include "platform/Canvas.h"

// The marks of observed counts, hollow, in the pen's colour and width as set: a square, a
// triangle pointing up, or a diagonal cross, DataMarkerHalf screen pixels from the centre to
// each side, multiplied by the scale. The legends draw the same marks as their samples.
enum class DataMarker { Square, Triangle, Cross };

inline constexpr int DataMarkerHalf = 3;

// The mark centred on the pixel, at the scale: 1 on screen, 4 in the vector files.
void drawDataMarker(platform::Canvas& canvas, int scale, DataMarker marker, Pixel centre);
