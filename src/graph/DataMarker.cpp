/*
 * Draws a mark's outline around a pixel with the pen as the caller set it; only the square touches
 * the brush, clearing it to stay hollow.
 */
#include "graph/DataMarker.h"

void drawDataMarker(platform::Canvas& canvas, int s, DataMarker marker, Pixel centre) {
    // At scale 4 this is 12, so a cross spans x − 12 to x + 12.
    const int half = DataMarkerHalf * s;
    const int x = centre.x;
    const int y = centre.y;
    switch (marker) {
    case DataMarker::Square:
        // A rectangle's right and bottom are exclusive: one pixel, s units, more on each.
        canvas.setBrushClear();
        canvas.Rectangle(x - half, y - half, x + half + s, y + half + s);
        break;
    case DataMarker::Triangle:
        canvas.MoveTo(x, y - half);
        canvas.LineTo(x + half, y + half);
        canvas.LineTo(x - half, y + half);
        canvas.LineTo(x, y - half);
        break;
    case DataMarker::Cross:
        canvas.MoveTo(x - half, y - half);
        canvas.LineTo(x + half, y + half);
        canvas.MoveTo(x + half, y - half);
        canvas.LineTo(x - half, y + half);
        break;
    }
}
