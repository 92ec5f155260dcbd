#include "platform/RasterCanvas.h"

#include "platform/LineStamps.h"
#include "platform/ScreenFonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace platform {

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

RasterCanvas::RasterCanvas(int width, int height, qreal devicePixelRatio,
                           std::function<void()> drawn)
    : image_(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio),
             QImage::Format_RGB32),
      drawn_(std::move(drawn)), font_(defaultDialogFont()) {
    // At ratio 1.5 a 100 by 50 canvas holds 150 by 75 pixels, and painters still take coordinates
    // in the 100 by 50 units.
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(Qt::white);
}

RasterCanvas::RasterCanvas(const QImage& picture) : image_(picture), font_(defaultDialogFont()) {}

RasterCanvas::RasterCanvas(QPainter& painter)
    : outsidePainter_(&painter), font_(defaultDialogFont()) {}

// Every drawing sets the painter's pen, brush and font it relies on, so one outside painter
// serves a whole series of drawings.
template <typename Drawing> void RasterCanvas::paint(Drawing&& drawing) {
    if (outsidePainter_) {
        drawing(*outsidePainter_);
        return;
    }
    QPainter painter(&image_);
    drawing(painter);
    // The painter ends before the callback, which can then read the image with no painter active
    // on it.
    painter.end();
    if (drawn_)
        drawn_();
}

RasterCanvas::Batch::Batch(RasterCanvas& canvas) : canvas_(canvas) {
    if (canvas_.outsidePainter_)
        return;
    painter_ = std::make_unique<QPainter>(&canvas_.image_);
    canvas_.outsidePainter_ = painter_.get();
    canvas_.batchPainter_ = painter_.get();
    canvas_.linePen_.reset();
}

RasterCanvas::Batch::~Batch() {
    if (!painter_)
        return;
    painter_->end();
    canvas_.outsidePainter_ = nullptr;
    canvas_.batchPainter_ = nullptr;
    canvas_.linePen_.reset();
    if (canvas_.drawn_)
        canvas_.drawn_();
}

void RasterCanvas::setBrushColor(TColor color) {
    brushColor_ = color;
    brushClear_ = false;
}

void RasterCanvas::setFontSize(int points) {
    font_.setPixelSize(fontPixelHeight(points));
}

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    linePen_.reset();
    paint([&](QPainter& painter) {
        if (!brushClear_) {
            // The fill stops one unit short of the exclusive edge, where the outline would run.
            painter.fillRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), toQColor(brushColor_));
        }
        if (penStyle_ == PenStyle::Solid) {
            painter.setPen(
                QPen(toQColor(penColor_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            // A stroked QRect grows by the pen: this outline runs along columns x1 and x2 - 1.
            painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        }
    });
}

void RasterCanvas::LineTo(int x, int y) {
    // Under a batch's own painter a line is put down as the painter would draw it.
    if (penStyle_ == PenStyle::Solid && batchPainter_ &&
        LineStamps::ofThisThread().put(image_, penPos_, {x, y}, penColor_, penWidth_)) {
        penPos_ = {x, y};
        return;
    }
    if (penStyle_ == PenStyle::Solid) {
        paint([&](QPainter& painter) {
            useLinePen(painter);
            painter.drawLine(penPos_, QPoint(x, y));
        });
    }
    penPos_ = {x, y};
}

// A curve is thousands of short lines in one pen: under a batch's own painter the pen is set
// once for them, not made and compared again for each line.
void RasterCanvas::useLinePen(QPainter& painter) {
    const LinePen wanted{penColor_, penWidth_};
    if (batchPainter_ == &painter && linePen_ == wanted)
        return;
    painter.setPen(QPen(toQColor(penColor_), penWidth_, Qt::SolidLine, Qt::FlatCap));
    linePen_ = wanted;
}

void RasterCanvas::TextOut(int x, int y, std::string_view text) {
    const QFontMetrics metrics(font_);
    const QString qtext = toQString(text);
    linePen_.reset();
    paint([&](QPainter& painter) {
        painter.setFont(font_);
        painter.setPen(toQColor(fontColor_));
        if (!brushClear_) {
            painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()),
                             toQColor(brushColor_));
        }
        painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
    });
}

int RasterCanvas::TextWidth(std::string_view text) {
    return QFontMetrics(font_).horizontalAdvance(toQString(text));
}

} // namespace platform
