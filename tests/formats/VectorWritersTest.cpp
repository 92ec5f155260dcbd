// The SVG and PDF writers, on the export's recording of a small graph and on pictures made
// to show one fault each, read back with Qt's XML reader and with Debian's SVG and PDF tools.
#include "formats/GraphRecording.h"
#include "formats/PdfWriter.h"
#include "formats/SvgWriter.h"
#include "graph/GraphDrawing.h"
#include "support/ExternalDecoder.h"
#include "support/PixelDifference.h"

#include <QFontInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// What the files say of the recorded graph: its size on the screen, a quarter of the
// recording's, and words that the XML and the PDF must carry as they are.
const formats::PictureInfo GraphInfo{{GraphPictureWidth, GraphPictureHeight},
                                     QStringLiteral("Foxes' graph & <co>"),
                                     QStringLiteral("\"Quoted\" & drawn")};

// The families of a CSS font-family list, unquoted, in their order.
QStringList cssFamilies(const QString& list) {
    QStringList families;
    QString family;
    QChar quote;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list[i];
        if (quote.isNull() && c == u',') {
            families << family.trimmed();
            family.clear();
        } else if (quote.isNull() && (c == u'\'' || c == u'"')) {
            quote = c;
        } else if (c == quote) {
            quote = QChar();
        } else if (!quote.isNull() && c == u'\\' && i + 1 < list.size()) {
            family += list[++i];
        } else {
            family += c;
        }
    }
    return families << family.trimmed();
}

// What an SVG image says and draws: its size, view box, title and description, each
// polyline's points by its stroke colour, each text with the face it names first, and the
// font families of every element that names some.
struct SvgContent {
    QString width;
    QString height;
    QString viewBox;
    QString title;
    QString description;
    QStringList polylines;
    QStringList texts;
    std::vector<QStringList> fontFamilies;
};

SvgContent readSvg(const QByteArray& file) {
    SvgContent content;
    QXmlStreamReader reader(file);
    QStringList strokes;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == u"g")
            strokes.removeLast();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto attribute = [&](const char* name) {
            return attributes.value(QLatin1String(name)).toString();
        };
        const QStringList families = cssFamilies(attribute("font-family"));
        if (attributes.hasAttribute(QLatin1String("font-family")))
            content.fontFamilies.push_back(families);
        if (reader.name() == u"svg") {
            content.width = attribute("width");
            content.height = attribute("height");
            content.viewBox = attribute("viewBox");
        }
        if (reader.name() == u"title")
            content.title = reader.readElementText();
        if (reader.name() == u"desc")
            content.description = reader.readElementText();
        if (reader.name() == u"g")
            strokes << attribute("stroke");
        if (reader.name() == u"polyline")
            content.polylines << strokes.last() + QLatin1Char(' ') + attribute("points").trimmed();
        if (reader.name() == u"text")
            content.texts << families.first() + QLatin1Char(':') + reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return content;
}

// A length in millimetres, as "240.506mm"; NaN for any other unit.
double millimetres(const QString& length) {
    bool isNumber = false;
    const double value =
        length.endsWith(QLatin1String("mm")) ? length.chopped(2).toDouble(&isNumber) : 0;
    return isNumber ? value : std::nan("");
}

TEST(SvgWriter, CurvesArePolylinesAndTextIsText) {
    const SvgContent svg = readSvg(formats::svgFileBytes(recordedGraph(), GraphInfo));
    // Each curve's two segments, records 0 to 40 and 40 to 80, make one polyline.
    EXPECT_EQ(svg.polylines.filter("#0000ff"), QStringList{"#0000ff 228,624 232,624 236,624"});
    EXPECT_EQ(svg.polylines.filter("#800000"), QStringList{"#800000 228,492 232,492 236,492"});
    // Each grid line stands alone.
    EXPECT_EQ(svg.polylines.filter("#aabbff").size(), 24);
    for (const char* label : {"Foxes", "Rabbits", "(x 1000)", "500"})
        EXPECT_TRUE(svg.texts.contains(QStringLiteral("times new roman:") + label)) << label;
}

TEST(SvgWriter, ClaimsTheScreenSizeAndKeepsTheRecordingsUnits) {
    const SvgContent svg = readSvg(formats::svgFileBytes(recordedGraph(), GraphInfo));
    // The screen picture's pixels at 96 per inch, to the six digits the generator writes.
    EXPECT_NEAR(millimetres(svg.width), GraphPictureWidth / 96.0 * 25.4, 5e-4)
        << svg.width.toStdString();
    EXPECT_NEAR(millimetres(svg.height), GraphPictureHeight / 96.0 * 25.4, 5e-4)
        << svg.height.toStdString();
    EXPECT_EQ(svg.viewBox,
              QStringLiteral("0 0 %1 %2").arg(4 * GraphPictureWidth).arg(4 * GraphPictureHeight));
    EXPECT_EQ(svg.title, GraphInfo.title);
    EXPECT_EQ(svg.description, GraphInfo.description);
}

// Every element that names a face names it first, then the face that stands in for it on
// our screen, so that a machine without it shows the same metrics, and last the generic
// family of its kind. The groups name the window's font by the program's name for it, as
// its SVG files always have, the text the picture's typeface.
TEST(SvgWriter, EveryFontNamesItsStandInAndEndsInAGenericFamily) {
    const SvgContent svg = readSvg(formats::svgFileBytes(recordedGraph(), GraphInfo));
    struct Face {
        const char* name;
        const char* generic;
        int elements = 0;
    };
    Face faces[] = {{"MS Sans Serif", "sans-serif"}, {"times new roman", "serif"}};
    ASSERT_FALSE(svg.fontFamilies.empty());
    for (const QStringList& families : svg.fontFamilies) {
        ASSERT_GE(families.size(), 3) << families.join(u'|').toStdString();
        Face* face = std::find_if(std::begin(faces), std::end(faces),
                                  [&](const Face& f) { return families.first() == f.name; });
        ASSERT_NE(face, std::end(faces)) << families.join(u'|').toStdString();
        ++face->elements;
        EXPECT_EQ(families[1].toStdString(),
                  QFontInfo(QFont(families.first())).family().toStdString());
        EXPECT_EQ(families.last(), face->generic);
        EXPECT_EQ(families.filter(QRegularExpression("^(sans-)?serif$")).size(), 1);
    }
    for (const Face& face : faces)
        EXPECT_GT(face.elements, 0) << face.name;
}

// The font families are attributes rewritten as such: a face whose name needs quoting is
// quoted, and text that reads like an attribute is left as it was drawn.
TEST(SvgWriter, FontFamiliesAreRewrittenAsAttributesOnly) {
    const QString face = QStringLiteral("O'Neil \\ Grotesk");
    formats::MetafileCanvas picture(40, 28, face);
    const std::string text = R"(font-family="serif" & <tspan>)";
    picture.setFontSize(8);
    picture.TextOut(0, 0, text);
    const SvgContent svg = readSvg(formats::svgFileBytes(picture, {{10, 7}, "t", "d"}));
    EXPECT_EQ(svg.texts, QStringList{face + QLatin1Char(':') + QString::fromStdString(text)});
    // A face the program knows nothing of falls back to the generic family alone.
    const QStringList families{face, "sans-serif"};
    EXPECT_NE(std::find(svg.fontFamilies.begin(), svg.fontFamilies.end(), families),
              svg.fontFamilies.end());
}

// XML holds no control character but the tab and the line breaks, nor U+FFFE or U+FFFF: each
// such character drawn is written as U+FFFD, and every other character as it was drawn.
TEST(SvgWriter, CharactersXmlCannotHoldAreReplaced) {
    formats::MetafileCanvas picture(40, 28, "times new roman");
    picture.setFontSize(8);
    picture.TextOut(0, 0, std::string("nul\0 esc\x1b[2J bell\x07 \xef\xbf\xbf caf\xc3\xa9", 28));
    picture.TextOut(0, 10, "del\x7f next\xc2\x85");
    const SvgContent svg = readSvg(formats::svgFileBytes(picture, {{10, 7}, "t", "d"}));
    EXPECT_EQ(svg.texts,
              QStringList({"times new roman:nul\uFFFD esc\uFFFD[2J bell\uFFFD \uFFFD caf\u00e9",
                           "times new roman:del\x7f next\u0085"}));
}

TEST(PdfWriter, OnePageOfTheScreenSizeWithTextAsText) {
    const QByteArray pdf = formats::pdfFileBytes(recordedGraph(), GraphInfo);
    const sample::ReaderOutput info = sample::readWith("pdfinfo", {"-"}, pdf);
    EXPECT_TRUE(info.warnings.isEmpty()) << info.warnings.toStdString();
    const QString described = QString::fromUtf8(info.output);
    EXPECT_TRUE(described.contains(QRegularExpression("\nPages: +1\n")))
        << info.output.toStdString();
    // The screen picture's pixels at 96 per inch, in points.
    const QString pageSize = QStringLiteral("\nPage size: +%1 x %2 pts\n")
                                 .arg(GraphPictureWidth * 72 / 96.0)
                                 .arg(GraphPictureHeight * 72 / 96.0);
    EXPECT_TRUE(described.contains(QRegularExpression(pageSize))) << info.output.toStdString();
    EXPECT_TRUE(described.contains(
        QRegularExpression("^Title: +" + QRegularExpression::escape(GraphInfo.title) + '$',
                           QRegularExpression::MultilineOption)))
        << info.output.toStdString();
    const QString text = QString::fromUtf8(sample::readWith("pdftotext", {"-", "-"}, pdf).output);
    for (const char* label : {"Foxes", "Rabbits", "(x 1000)", "500"})
        EXPECT_TRUE(text.contains(QLatin1String(label))) << label;
    const QByteArray fonts = sample::readWith("pdffonts", {"-"}, pdf).output;
    EXPECT_TRUE(fonts.contains("LiberationSerif")) << "times new roman, as fontconfig gives it";
}

// A 10 x 7 pixel picture drawn at four times that, sky blue with a black pixel in each
// corner. Rendered at 96 pixels per inch, the file is those very pixels: its page or view is
// the screen size. Rendered at four times that, it is the recording's units, each corner
// four by four of them: the drawing keeps its precision and lies exactly on the page,
// which, 7.5 x 5.25 points, is no whole number of points either way.
TEST(VectorWriters, DrawingFillsThePageExactlyAtScreenSize) {
    QImage recorded(40, 28, QImage::Format_RGB32);
    recorded.fill(QColor(0xA6, 0xCA, 0xF0));
    formats::MetafileCanvas picture(40, 28, QStringLiteral("times new roman"));
    picture.setPenStyle(platform::PenStyle::Clear);
    picture.setBrushColor(platform::rgb(0xA6, 0xCA, 0xF0));
    picture.Rectangle(0, 0, 41, 29);
    picture.setBrushColor(platform::clBlack);
    for (const QPoint& corner : {QPoint(0, 0), QPoint(36, 0), QPoint(0, 24), QPoint(36, 24)}) {
        for (int y = corner.y(); y < corner.y() + 4; ++y)
            for (int x = corner.x(); x < corner.x() + 4; ++x)
                recorded.setPixel(x, y, qRgb(0, 0, 0));
        // With a clear pen a rectangle fills one unit short of its right and bottom.
        picture.Rectangle(corner.x(), corner.y(), corner.x() + 5, corner.y() + 5);
    }
    const formats::PictureInfo info{{10, 7}, "t", "d"};
    const QByteArray svg = formats::svgFileBytes(picture, info);
    const QByteArray pdf = formats::pdfFileBytes(picture, info);

    struct Rendering {
        const char* dpi;
        QImage expected;
    };
    for (const Rendering& rendering :
         {Rendering{"96", recorded.scaled(10, 7)}, Rendering{"384", recorded}}) {
        const QString dpi = QLatin1String(rendering.dpi);
        const QImage svgPixels =
            QImage::fromData(sample::readWith("rsvg-convert", {"-d", dpi, "-p", dpi}, svg).output);
        EXPECT_EQ(sample::pixelDifference(svgPixels, rendering.expected), "")
            << "SVG at " << rendering.dpi;
        const QImage pdfPixels = sample::decodeWith("pdftoppm", {"-r", dpi, "-"}, pdf);
        EXPECT_EQ(sample::pixelDifference(pdfPixels, rendering.expected), "")
            << "PDF at " << rendering.dpi;
    }
}

} // namespace
