/*
 * Prints played pens, lines, rectangles and texts for failure messages, with coordinates and sizes
 * in decimal and colours in hexadecimal. Lines and rectangles print their pen through the pen's
 * own operator.
 */
#include "formats/PlayedPicture.h"

std::ostream& operator<<(std::ostream& out, const PlayedPen& pen) {
    if (pen.null)
        return out << "null pen";
    // std::hex stays set on the stream, so without std::dec the numbers printed next would come
    // out in hexadecimal.
    return out << "pen " << pen.width << " #" << std::hex << pen.color << std::dec;
}

std::ostream& operator<<(std::ostream& out, const PlayedLine& line) {
    return out << "line (" << line.x1 << ", " << line.y1 << ")-(" << line.x2 << ", " << line.y2
               << ") " << line.pen;
}

std::ostream& operator<<(std::ostream& out, const PlayedRectangle& rectangle) {
    out << "rectangle (" << rectangle.left << ", " << rectangle.top << ")-(" << rectangle.right
        << ", " << rectangle.bottom << ") " << rectangle.pen;
    if (!rectangle.brush)
        return out << " null brush";
    return out << " brush #" << std::hex << *rectangle.brush << std::dec;
}

std::ostream& operator<<(std::ostream& out, const PlayedText& text) {
    out << "text \"" << text.text.toStdString() << "\" at (" << text.x << ", " << text.y << ") in "
        << text.font.face.toStdString() << " " << text.font.height << " #" << std::hex
        << text.color;
    // The stream is still in hexadecimal from the text colour; it turns back to decimal only after
    // this, before the advances.
    if (text.background)
        out << " on #" << *text.background;
    out << std::dec << " advances";
    for (const int advance : text.advances)
        out << " " << advance;
    return out;
}
