#pragma once

#include "platform/Color.h"

#include <string>
#include <string_view>

namespace platform {

enum class PenStyle { Solid, Clear };

// The drawing surface the graph paints on, with the desktop's conventions:
// - a rectangle's right and bottom are exclusive; with a clear pen the fill covers
//   columns x1..x2-2 and rows y1..y2-2;
// - TextOut places the top-left corner of the text cell;
// - font sizes are points at 96 pixels per inch.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setPenStyle(PenStyle style) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setPenColor(TColor color) = 0;
    // Setting the brush colour also makes a clear brush solid again.
    virtual void setBrushColor(TColor color) = 0;
    // A clear brush fills no rectangles and draws text with a transparent background.
    virtual void setBrushClear() = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setFontColor(TColor color) = 0;

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Text is UTF-8: the pictures' words in any language, and the data's own names.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual int TextWidth(std::string_view text) = 0;
};

// The scale of the pictures shown on the screen: one canvas unit a logical pixel. The vector
// exports draw at a larger one.
inline constexpr int ScreenScale = 1;

// Character height in canvas units of a font of the given size in points.
constexpr int fontPixelHeight(int points) {
    return (points * 96 * 2 + 72) / (72 * 2);
}

} // namespace platform
