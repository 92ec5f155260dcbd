#include "formats/MetafileCanvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <numeric>
#include <vector>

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

// Each character's advance as the width of the text up to it less the width up to the one
// before, every beginning of the text measured by the font on its own.
std::vector<int> advancesOfEachBeginning(const QString& face, int pixels, const QString& text) {
    QFont font(face);
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    std::vector<int> advances;
    int before = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const int width = metrics.horizontalAdvance(text.left(i));
        advances.push_back(width - before);
        before = width;
    }
    return advances;
}

// A text of printable ASCII and Latin-1 letters, the same for every seed.
QString mixedText(unsigned seed, int length) {
    static const QString letters = QStringLiteral(
        "AVToTyWaLTP.r,f.fiffl Yo Wo Te \u00e9\u00e0\u00fc\u00df\u00c5\u00d8 0123456789 "
        "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ ()[]{}:;'\"-");
    QString text;
    for (int i = 0; i < length; ++i) {
        seed = seed * 1103515245u + 12345u;
        text += letters[qsizetype((seed >> 16) % unsigned(letters.size()))];
    }
    return text;
}

// Kerned pairs, ligatures, accents, the labels the pictures draw in each language, and long
// texts in which a kerned pair lies anywhere: each character advances as far as the text up
// to it measures beyond the text before it.
TEST(MetafileCanvas, EachCharacterAdvancesAsTheTextUpToItMeasures) {
    QStringList texts = {
        QStringLiteral("AV"),
        QStringLiteral("To Ty Wa LT P. r, f. ffi"),
        QStringLiteral("Lynx and hare, 1900-1920: hare"),
        QStringLiteral("Zeit (Jahre) \u00fcber F\u00fcchse und Kaninchen"),
        QStringLiteral("Lapins (ann\u00e9es) \u00e0 l'\u00e9quilibre"),
        QStringLiteral("Coelhos e raposas: per\u00edodo verdadeiro"),
        QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301x"),
    };
    for (unsigned seed = 1; seed <= 40; ++seed)
        texts << mixedText(seed, 20 + int(seed) * 4);
    for (const char* face : {"times new roman", "MS Sans Serif"})
        for (const int pixels : {11, 13, 43, 64}) {
            MetafileCanvas canvas(100, 100, face);
            canvas.setFontSize(pixels * 3 / 4);
            for (const QString& text : texts) {
                canvas.TextOut(0, 0, text.toStdString());
                const auto& op = std::get<TextOutOp>(canvas.drawing().back());
                EXPECT_EQ(op.measured->advances, advancesOfEachBeginning(face, op.fontHeight, text))
                    << face << " " << op.fontHeight << ": " << text.toStdString();
            }
        }
}

// A label tens of thousands of characters long is measured in the time of its length, and
// the text up to any of its characters as wide as the font measures that text. (The font
// shapes no more than 4096 characters at once, and measured whole, a longer text loses the
// kerning across each 4096th character; the places checked lie before the first.)
TEST(MetafileCanvas, MeasuresALongLabelInTheTimeOfItsLength) {
    const QString text = mixedText(7, 40'000);
    MetafileCanvas canvas(100, 100, "times new roman");
    canvas.setFontSize(32);
    canvas.TextOut(0, 0, text.toStdString());
    const auto& op = std::get<TextOutOp>(canvas.drawing().back());
    const std::vector<int>& advances = op.measured->advances;
    ASSERT_EQ(advances.size(), std::size_t(text.size()));
    std::vector<int> upTo(advances.size());
    std::partial_sum(advances.begin(), advances.end(), upTo.begin());
    QFont font(QStringLiteral("times new roman"));
    font.setPixelSize(op.fontHeight);
    const QFontMetrics metrics(font);
    for (const qsizetype length : {1, 16, 17, 18, 33, 100, 1000, 2501, 4000, 4096})
        EXPECT_EQ(upTo[std::size_t(length - 1)], metrics.horizontalAdvance(text.left(length)))
            << length;
}

} // namespace
