/*
 * Checks what the canvas records before any writer sees it. Setters change the current pen, brush
 * and font, and each drawing call stores a copy of the state it needs with its operation, so later
 * changes leave earlier entries alone. The tests draw, then pick entries out of the drawing by
 * index and kind.
 */
#include "formats/MetafileCanvas.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using formats::BrushState;
using formats::LineToOp;
using formats::MetafileCanvas;
using formats::PenState;
using formats::RectangleOp;
using formats::TextOutOp;
using platform::PenStyle;

constexpr platform::TColor Sky = platform::rgb(0xEE, 0xF5, 0xFF);

TEST(MetafileCanvas, RecordsEachOperationWithThePenAndBrushItDrawsWith) {
    MetafileCanvas canvas(400, 300, "times new roman");
    canvas.setPenStyle(PenStyle::Clear);
    canvas.setPenWidth(4);
    canvas.setBrushColor(Sky);
    canvas.Rectangle(0, 0, 400, 300);
    // Set while the pen is clear, this width must still hold when the pen turns solid again: the
    // line drawn below expects 8.
    canvas.setPenWidth(8);
    canvas.setBrushClear();
    canvas.Rectangle(10, 10, 20, 20);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenColor(platform::clBlue);
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, -46000000);
    canvas.setBrushColor(platform::clGreen);
    canvas.Rectangle(5, 6, 7, 8);

    const auto& drawing = canvas.drawing();
    // Three rectangles, one move and one line. The setters add no entries, but the move does, at
    // index 2, so the line is at 3.
    ASSERT_EQ(drawing.size(), 5u);
    const auto& fill = std::get<RectangleOp>(drawing[0]);
    EXPECT_EQ(fill.pen.style, PenStyle::Clear);
    EXPECT_EQ(fill.brush, (BrushState{false, Sky}));
    // Clear pens and brushes compare equal whatever the width or colour set, so that a
    // writer selects them once.
    const auto& outline = std::get<RectangleOp>(drawing[1]);
    EXPECT_EQ(outline.pen, fill.pen);
    EXPECT_TRUE(outline.brush.clear);
    const auto& line = std::get<LineToOp>(drawing[3]);
    EXPECT_EQ(line.y, -46000000);
    EXPECT_EQ(line.pen, (PenState{PenStyle::Solid, 8, platform::clBlue}));
    // Setting the brush colour makes the clear brush solid again.
    EXPECT_EQ(std::get<RectangleOp>(drawing[4]).brush, (BrushState{false, platform::clGreen}));
}

TEST(MetafileCanvas, MeasuresTextInTheTypefaceAtItsCharacterHeight) {
    MetafileCanvas canvas(400, 300, "times new roman");
    // At 96 units per inch, 32 points are 32 * 96 / 72 = 42.67 units, rounded to 43.
    canvas.setFontSize(32);
    // 32 points are 43 units; the typeface's digits are half a character height wide.
    EXPECT_NEAR(canvas.TextWidth("100"), 3 * 43 / 2.0, 1);

    canvas.setFontColor(platform::clMaroon);
    canvas.setBrushClear();
    canvas.TextOut(10, 20, "Rabbits");
    canvas.setBrushColor(Sky);
    canvas.TextOut(10, 60, "0");

    const auto& transparent = std::get<TextOutOp>(canvas.drawing()[0]);
    // The measurement can be absent, so it is checked before the lines below dereference it.
    ASSERT_TRUE(transparent.measured);
    EXPECT_EQ(transparent.measured->text, "Rabbits");
    EXPECT_EQ(transparent.fontHeight, 43);
    EXPECT_EQ(transparent.color, platform::clMaroon);
    EXPECT_TRUE(transparent.background.clear);
    ASSERT_EQ(transparent.measured->advances.size(), 7u);
    // The advances must add up to the measured width, or text placed by them would end somewhere
    // other than where TextWidth puts its end.
    EXPECT_EQ(std::accumulate(transparent.measured->advances.begin(),
                              transparent.measured->advances.end(), 0),
              canvas.TextWidth("Rabbits"));
    EXPECT_EQ(std::get<TextOutOp>(canvas.drawing()[1]).background, (BrushState{false, Sky}));
}

} // namespace
