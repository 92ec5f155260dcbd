#include "formats/PainterPlayback.h"

#include "platform/ScreenFonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace formats {

namespace {

struct Polyline {
    PenState pen;
    QPolygon points;
};

// A metafile reader draws wide lines with round ends and joins.
QPen linePen(const PenState& pen) {
    return QPen(platform::toQColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

class PainterPlayback {
public:
    PainterPlayback(QPainter& painter, const QString& fontFace)
        : painter_(painter), font_(fontFace) {}

    void operator()(const RectangleOp& op) {
        drawPolylines();
        // As on the screen canvas: the fill stops one unit short of the exclusive edges,
        // and the outline runs along the first and the last column and row.
        const auto [left, right] = std::minmax(op.left, op.right);
        const auto [top, bottom] = std::minmax(op.top, op.bottom);
        const QRect inside(left, top, right - left - 1, bottom - top - 1);
        if (!op.brush.clear)
            painter_.fillRect(inside, platform::toQColor(op.brush.color));
        if (op.pen.style == platform::PenStyle::Solid) {
            painter_.setPen(QPen(platform::toQColor(op.pen.color), op.pen.width, Qt::SolidLine,
                                 Qt::SquareCap, Qt::MiterJoin));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(inside);
        }
    }

    void operator()(const MoveToOp& op) { position_ = {op.x, op.y}; }

    void operator()(const LineToOp& op) {
        const QPoint end(op.x, op.y);
        if (op.pen.style == platform::PenStyle::Solid)
            addSegment(op.pen, position_, end);
        position_ = end;
    }

    void operator()(const TextOutOp& op) {
        drawPolylines();
        font_.setPixelSize(op.fontHeight);
        const QFontMetrics metrics(font_);
        if (!op.background.clear) {
            const int width =
                std::accumulate(op.measured->advances.begin(), op.measured->advances.end(), 0);
            painter_.fillRect(QRect(op.x, op.y, width, metrics.height()),
                              platform::toQColor(op.background.color));
        }
        painter_.setFont(font_);
        painter_.setPen(platform::toQColor(op.color));
        painter_.drawText(QPoint(op.x, op.y + metrics.ascent()), op.measured->text);
    }

    void drawPolylines() {
        painter_.setBrush(Qt::NoBrush);
        for (const Polyline& line : polylines_) {
            painter_.setPen(linePen(line.pen));
            painter_.drawPolyline(line.points);
        }
        polylines_.clear();
    }

private:
    // Continues the newest polyline of the same pen when the segment starts where it ends.
    void addSegment(const PenState& pen, const QPoint& from, const QPoint& to) {
        for (auto line = polylines_.rbegin(); line != polylines_.rend(); ++line) {
            if (line->pen == pen) {
                if (line->points.back() == from) {
                    line->points << to;
                    return;
                }
                break;
            }
        }
        polylines_.push_back(Polyline{pen, QPolygon({from, to})});
    }

    QPainter& painter_;
    QFont font_;
    QPoint position_;
    std::vector<Polyline> polylines_;
};

} // namespace

void paintDrawing(const Drawing& drawing, const QString& fontFace, QPainter& painter) {
    PainterPlayback playback(painter, fontFace);
    for (const DrawingOp& op : drawing)
        std::visit(playback, op);
    playback.drawPolylines();
}

void paintRecording(const MetafileCanvas& picture, QPaintDevice& device, const char* failure) {
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error(failure);
    // An SVG names the painter's font on each of its groups: the window's font by its own
    // name, whatever face stands in for it on the screen.
    painter.setFont(platform::windowFont());
    paintDrawing(picture.drawing(), picture.fontFace(), painter);
    painter.end();
}

} // namespace formats
