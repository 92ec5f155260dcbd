#include "formats/MetafileCanvas.h"

#include <QFontMetrics>

namespace formats {

namespace {

// platform::Canvas text is single-byte, as on the screen canvas.
QString toQString(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The font size a canvas starts with, as the screen canvas's dialog font.
constexpr int InitialFontPoints = 8;

} // namespace

MetafileCanvas::MetafileCanvas(int width, int height, const QString& fontFace)
    : width_(width), height_(height), fontFace_(fontFace), font_(fontFace) {
    setFontSize(InitialFontPoints);
}

void MetafileCanvas::setBrushColor(platform::TColor color) {
    brushColor_ = color;
    brushClear_ = false;
}

void MetafileCanvas::setFontSize(int points) {
    font_.setPixelSize(platform::fontPixelHeight(points));
}

void MetafileCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    drawing_.push_back(RectangleOp{x1, y1, x2, y2, pen(), brush()});
}

void MetafileCanvas::MoveTo(int x, int y) {
    drawing_.push_back(MoveToOp{x, y});
}

void MetafileCanvas::LineTo(int x, int y) {
    drawing_.push_back(LineToOp{x, y, pen()});
}

void MetafileCanvas::TextOut(int x, int y, std::string_view text) {
    QString qtext = toQString(text);
    std::vector<int> measured = advances(qtext);
    drawing_.push_back(TextOutOp{
        x, y, font_.pixelSize(), fontColor_, brush(),
        std::make_shared<const MeasuredText>(MeasuredText{std::move(qtext), std::move(measured)})});
}

int MetafileCanvas::TextWidth(std::string_view text) {
    return QFontMetrics(font_).horizontalAdvance(toQString(text));
}

PenState MetafileCanvas::pen() const {
    if (penStyle_ == platform::PenStyle::Clear)
        return PenState{platform::PenStyle::Clear, 0, 0};
    return PenState{platform::PenStyle::Solid, penWidth_, penColor_};
}

BrushState MetafileCanvas::brush() const {
    if (brushClear_)
        return BrushState{true, 0};
    return BrushState{false, brushColor_};
}

// Each character's advance as the difference of the widths of the text up to it, so that
// the advances add up to TextWidth of the whole text and right-aligned labels stay aligned.
std::vector<int> MetafileCanvas::advances(const QString& text) const {
    const QFontMetrics metrics(font_);
    std::vector<int> result;
    result.reserve(std::size_t(text.size()));
    int previous = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const int width = metrics.horizontalAdvance(text.left(i));
        result.push_back(width - previous);
        previous = width;
    }
    return result;
}

} // namespace formats
