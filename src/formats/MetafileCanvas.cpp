#include "formats/MetafileCanvas.h"

#include <QFontMetrics>

#include <map>
#include <mutex>
#include <numeric>
#include <tuple>

namespace formats {

namespace {

// platform::Canvas text is UTF-8, as on the screen canvas.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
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
    drawing_.push_back(
        TextOutOp{x, y, font_.pixelSize(), fontColor_, brush(), measure(toQString(text))});
}

// The advances add up to the width of the whole text, which is what the font gives.
int MetafileCanvas::TextWidth(std::string_view text) {
    const std::vector<int>& advances = measure(toQString(text))->advances;
    return std::accumulate(advances.begin(), advances.end(), 0);
}

// Measuring shapes the text with the font engine, the costliest part of recording a graph,
// and every graph brings back the same labels in the same few sizes; so each measure is
// kept for the program's life (a long session makes at most some thousand different ones).
std::shared_ptr<const MeasuredText> MetafileCanvas::measure(const QString& text) const {
    using Key = std::tuple<QString, int, QString>;
    static std::mutex guard;
    static std::map<Key, std::shared_ptr<const MeasuredText>> measured;
    constexpr std::size_t MostKept = 4096;

    const std::lock_guard lock(guard);
    Key key{fontFace_, font_.pixelSize(), text};
    const auto found = measured.find(key);
    if (found != measured.end())
        return found->second;
    if (measured.size() >= MostKept)
        measured.clear();
    auto made = std::make_shared<const MeasuredText>(MeasuredText{text, advances(text)});
    measured.emplace(std::move(key), made);
    return made;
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
