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

// The generated image with every character that XML cannot hold replaced by U+FFFD. The
// generator writes a text's characters as they are, and a control character from a name
// would leave the image unreadable, to us and to every other reader. Outside text it writes
// none. The image is UTF-8, in which no byte below 0x20 is part of a longer character.
QByteArray xmlCharactersOnly(const QByteArray& svg) {
    static const QByteArray Replacement = QByteArrayLiteral("\xEF\xBF\xBD");
    QByteArray clean;
    clean.reserve(svg.size());
    for (qsizetype i = 0; i < svg.size(); ++i) {
        const auto byte = static_cast<unsigned char>(svg[i]);
        const bool control = byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
        // U+FFFE and U+FFFF, the two characters XML leaves out of the Basic Multilingual Plane.
        const bool nonCharacter = byte == 0xEF && i + 2 < svg.size() && svg[i + 1] == '\xBF' &&
                                  (svg[i + 2] == '\xBE' || svg[i + 2] == '\xBF');
        if (control || nonCharacter) {
            clean += Replacement;
            i += nonCharacter ? 2 : 0;
        } else {
            clean += svg[i];
        }
    }
    return clean;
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
    return finishedSvg(xmlCharactersOnly(generatedSvg(picture, info)), info);
}

} // namespace formats
