#pragma once

#include "formats/MetafileDrawing.h"
#include "platform/Canvas.h"

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

namespace formats {

// A canvas that records what is drawn on it, for the vector picture files. Coordinates
// are kept as given, in logical units, one unit being one pixel at 96 dots per inch.
// Text is measured with the picture's typeface, which the files name for their readers.
class MetafileCanvas final : public platform::Canvas {
public:
    // An empty picture of width x height units whose text is set in the given typeface.
    MetafileCanvas(int width, int height, const QString& fontFace);

    int width() const { return width_; }
    int height() const { return height_; }
    const QString& fontFace() const { return fontFace_; }
    const Drawing& drawing() const { return drawing_; }

    void setPenStyle(platform::PenStyle style) override { penStyle_ = style; }
    void setPenWidth(int width) override { penWidth_ = width; }
    void setPenColor(platform::TColor color) override { penColor_ = color; }
    void setBrushColor(platform::TColor color) override;
    void setBrushClear() override { brushClear_ = true; }
    void setFontSize(int points) override;
    void setFontColor(platform::TColor color) override { fontColor_ = color; }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;

private:
    PenState pen() const;
    BrushState brush() const;
    std::shared_ptr<const MeasuredText> measure(const QString& text) const;
    std::vector<int> advances(const QString& text) const;

    int width_;
    int height_;
    QString fontFace_;
    Drawing drawing_;
    platform::PenStyle penStyle_ = platform::PenStyle::Solid;
    int penWidth_ = 1;
    platform::TColor penColor_ = platform::clBlack;
    platform::TColor brushColor_ = platform::clWhite;
    bool brushClear_ = false;
    QFont font_;
    platform::TColor fontColor_ = platform::clBlack;
};

} // namespace formats
