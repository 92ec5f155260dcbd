#pragma once

#include "platform/Canvas.h"

#include <QFont>
#include <QImage>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace platform {

// A canvas that paints on a picture held in memory: the screen picture of the graph.
// Lines and text are drawn without smoothing, so the picture holds only the colours
// it is given.
class RasterCanvas final : public Canvas {
public:
    // A white picture of the given size in logical units, with the desktop's default
    // dialog font, held at devicePixelRatio pixels a unit so that it stays sharp on a
    // high-density screen. Whoever shows the picture may ask to hear of every drawing.
    RasterCanvas(int width, int height, qreal devicePixelRatio = 1,
                 std::function<void()> drawn = {});

    // A canvas that paints on a copy of the picture, at its size and pixel ratio, with the
    // desktop's default dialog font: what is drawn over a picture kept as it stands.
    explicit RasterCanvas(const QImage& picture);

    // A canvas that paints through a painter already open on another surface, such as a
    // control's during its paint, exactly as it would paint on a picture; it keeps no
    // picture of its own.
    explicit RasterCanvas(QPainter& painter);

    const QImage& image() const { return image_; }

    // Keeps one painter open on the picture while it lives, for a series of drawings: a
    // picture of thousands of lines then costs one painter's set-up, not one a line. The
    // pixels are those the drawings make one by one. Whoever shows the picture hears once,
    // at the end.
    class Batch {
    public:
        explicit Batch(RasterCanvas& canvas);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        RasterCanvas& canvas_;
        std::unique_ptr<QPainter> painter_;
    };

    void setPenStyle(PenStyle style) override { penStyle_ = style; }
    void setPenWidth(int width) override { penWidth_ = width; }
    void setPenColor(TColor color) override { penColor_ = color; }
    void setBrushColor(TColor color) override;
    void setBrushClear() override { brushClear_ = true; }
    void setFontSize(int points) override;
    void setFontColor(TColor color) override { fontColor_ = color; }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override { penPos_ = {x, y}; }
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;

private:
    // Runs one drawing with a painter on the surface, then tells whoever shows the picture.
    template <typename Drawing> void paint(Drawing&& drawing);
    void useLinePen(QPainter& painter);

    struct LinePen {
        TColor color;
        int width;

        bool operator==(const LinePen&) const = default;
    };

    QImage image_;
    QPainter* outsidePainter_ = nullptr;
    // A batch's own painter, and the pen its lines were last drawn in.
    QPainter* batchPainter_ = nullptr;
    std::optional<LinePen> linePen_;
    std::function<void()> drawn_;
    PenStyle penStyle_ = PenStyle::Solid;
    int penWidth_ = 1;
    TColor penColor_ = clBlack;
    TColor brushColor_ = clWhite;
    bool brushClear_ = false;
    QFont font_;
    TColor fontColor_ = clBlack;
    QPoint penPos_;
};

} // namespace platform
