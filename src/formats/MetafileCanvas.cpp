#include "formats/MetafileCanvas.h"

#include <QFontMetrics>

#include <cmath>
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

// Each character's advance as the difference of the widths of the text up to it and up to
// the one before, each width rounded as the font rounds a text's width, so that the advances
// add up to TextWidth of the whole text and right-aligned labels stay aligned.
//
// Shaping a text takes the time of its length, and shaping every beginning of a long one
// would take the square of it. What a character adds to the width of the text before it
// depends on the characters just before (a kerned pair, a ligature, a cluster) and not on
// those further back, so each is measured within a window of the text that reaches at least
// Context characters back: text.mid(from, i) adds to text.left(from)'s width what
// text.left(i) does. Up to twice Context characters the window is the text's beginning, and
// the widths are those of the beginnings themselves. The window moves on by Context
// characters at a time, so that each width but the first of a window is measured once.
std::vector<int> MetafileCanvas::advances(const QString& text) const {
    constexpr qsizetype Context = 8;
    const QFontMetricsF metrics(font_);
    // In the font's own units of 1/64 pixel, in which widths are exact.
    const auto width = [&](qsizetype from, qsizetype to) {
        return std::llround(64 * metrics.horizontalAdvance(text.mid(from, to - from)));
    };
    // A width rounded to whole pixels, half a pixel up, as the font rounds it.
    const auto pixels = [](long long units) { return int((units + 32) >> 6); };
    std::vector<int> result;
    result.reserve(std::size_t(text.size()));
    long long before = 0;   // the width of the text up to the window
    long long inWindow = 0; // the width of the window up to the character before
    qsizetype from = 0;
    int previous = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i - 1 - from >= 2 * Context) {
            // A window begins with a whole character, never with the second half of a
            // surrogate pair or a mark that belongs to the character before it.
            qsizetype next = from + Context;
            while (next > from && (text[next].isLowSurrogate() || text[next].isMark()))
                --next;
            before += inWindow - width(next, i - 1);
            from = next;
        }
        const long long up = width(from, i);
        const int total = pixels(before + up);
        inWindow = up;
        result.push_back(total - previous);
        previous = total;
    }
    return result;
}

} // namespace formats
