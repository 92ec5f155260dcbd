#include "formats/SvgWriter.h"

#include "formats/PainterPlayback.h"
#include "formats/SvgFontFamilies.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace formats {

namespace {

constexpr int ScreenPixelsPerInch = 96;

// The generator's image, its width and height the screen's and its view box the
// recording's. It is given no title or description, and then writes none: it would write
// them unescaped.
QByteArray generatedSvg(const MetafileCanvas& picture, const PictureInfo& info) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(info.screenSize);
    generator.setResolution(ScreenPixelsPerInch);
    generator.setViewBox(QRect(0, 0, picture.width(), picture.height()));
    generator.setTitle(QString());
    generator.setDescription(QString());
    paintRecording(picture, generator, "The SVG image cannot be drawn");
    return bytes;
}

// The element as read, each font-family attribute naming the face's whole list.
void writeStartElement(const QXmlStreamReader& reader, QXmlStreamWriter& writer) {
    writer.writeStartElement(reader.qualifiedName().toString());
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        const QString name = attribute.qualifiedName().toString();
        const QString value = attribute.value().toString();
        writer.writeAttribute(name, name == QLatin1String("font-family") ? svgFontFamilies(value)
                                                                         : value);
    }
}

// The generated image with the picture's title and description first in it and its fonts'
// fallbacks, written anew element by element; the rest of the image is as generated.
QByteArray finishedSvg(const QByteArray& generated, const PictureInfo& info) {
    QByteArray finished;
    QXmlStreamReader reader(generated);
    // Elements and attributes are copied by the names they are written with, the
    // namespace declarations among the attributes.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&finished);
    bool rootWritten = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Invalid)
            throw std::runtime_error("The SVG image cannot be written: " +
                                     reader.errorString().toStdString());
        if (!reader.isStartElement()) {
            writer.writeCurrentToken(reader);
            continue;
        }
        writeStartElement(reader, writer);
        if (!rootWritten) {
            writer.writeTextElement(QStringLiteral("title"), info.title);
            writer.writeTextElement(QStringLiteral("desc"), info.description);
            rootWritten = true;
        }
    }
    return finished;
}

} // namespace

QByteArray svgFileBytes(const MetafileCanvas& picture, const PictureInfo& info) {
    return finishedSvg(generatedSvg(picture, info), info);
}

} // namespace formats
