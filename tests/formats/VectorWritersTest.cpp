// The SVG and PDF writers, on the export's recording of a small graph, read back with
// Qt's XML reader and with Debian's PDF tools.
#include "formats/GraphRecording.h"
#include "formats/PdfWriter.h"
#include "formats/SvgWriter.h"
#include "support/ExternalDecoder.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// What an SVG image draws: each polyline's points by its stroke colour, each text with its
// typeface, and the typefaces its groups name.
struct SvgContent {
    QString viewBox;
    QStringList polylines;
    QStringList texts;
    QStringList groupFaces;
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
        if (reader.name() == u"svg")
            content.viewBox = attributes.value(QLatin1String("viewBox")).toString();
        if (reader.name() == u"g") {
            strokes << attributes.value(QLatin1String("stroke")).toString();
            if (attributes.hasAttribute(QLatin1String("font-family")))
                content.groupFaces << attributes.value(QLatin1String("font-family")).toString();
        }
        if (reader.name() == u"polyline")
            content.polylines << strokes.last() + QLatin1Char(' ') +
                                     attributes.value(QLatin1String("points")).toString().trimmed();
        if (reader.name() == u"text") {
            const QString face = attributes.value(QLatin1String("font-family")).toString();
            content.texts << face + QLatin1Char(':') + reader.readElementText();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return content;
}

TEST(SvgWriter, CurvesArePolylinesAndTextIsText) {
    const SvgContent svg = readSvg(formats::svgFileBytes(recordedGraph()));
    EXPECT_EQ(svg.viewBox, "0 0 3636 756");
    // Each curve's two segments, records 0 to 40 and 40 to 80, make one polyline.
    EXPECT_EQ(svg.polylines.filter("#0000ff"), QStringList{"#0000ff 228,624 232,624 236,624"});
    EXPECT_EQ(svg.polylines.filter("#800000"), QStringList{"#800000 228,492 232,492 236,492"});
    // Each grid line stands alone.
    EXPECT_EQ(svg.polylines.filter("#aabbff").size(), 24);
    for (const char* label : {"Foxes", "Rabbits", "(x 1000)", "500"})
        EXPECT_TRUE(svg.texts.contains(QStringLiteral("times new roman:") + label)) << label;
    // The groups name the window's font by the program's name for it, as its SVG files
    // always have, not by the face that stands in for it on the screen.
    QStringList groupFaces = svg.groupFaces;
    groupFaces.removeDuplicates();
    EXPECT_EQ(groupFaces.join(u','), "MS Sans Serif,times new roman");
}

TEST(PdfWriter, OnePageOfThePictureSizeWithTextAsText) {
    const QByteArray pdf = formats::pdfFileBytes(recordedGraph());
    const sample::ReaderOutput info = sample::readWith("pdfinfo", {"-"}, pdf);
    EXPECT_TRUE(info.warnings.isEmpty()) << info.warnings.toStdString();
    const QString described = QString::fromUtf8(info.output);
    EXPECT_TRUE(described.contains(QRegularExpression("\nPages: +1\n")))
        << info.output.toStdString();
    // 3636 x 756 units at 96 per inch.
    EXPECT_TRUE(described.contains(QRegularExpression("\nPage size: +2727 x 567 pts\n")));
    const QString text = QString::fromUtf8(sample::readWith("pdftotext", {"-", "-"}, pdf).output);
    for (const char* label : {"Foxes", "Rabbits", "(x 1000)", "500"})
        EXPECT_TRUE(text.contains(QLatin1String(label))) << label;
    const QByteArray fonts = sample::readWith("pdffonts", {"-"}, pdf).output;
    EXPECT_TRUE(fonts.contains("LiberationSerif")) << "times new roman, as fontconfig gives it";
}

} // namespace
