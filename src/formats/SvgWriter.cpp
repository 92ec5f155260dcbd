/*
 * Replays the recording through an SVG generator into a memory buffer and returns the bytes once
 * painting has ended.
 */
#include "formats/SvgWriter.h"

#include "formats/PainterPlayback.h"

#include <QBuffer>
#include <QSvgGenerator>

namespace formats {

namespace {
constexpr int UnitsPerInch = 96;
}

QByteArray svgFileBytes(const MetafileCanvas& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(picture.width(), picture.height()));
    // The view box equals the size, so one unit inside the image is one unit of the picture.
    generator.setViewBox(QRect(0, 0, picture.width(), picture.height()));
    generator.setResolution(UnitsPerInch);
    generator.setTitle(QStringLiteral("Veltrane graph"));
    generator.setDescription(QStringLiteral("Foxes and rabbits over time"));
    paintRecording(picture, generator, "The SVG image cannot be drawn");
    return bytes;
}

} // namespace formats
