/*
 * Replays the recording through a PDF writer into a memory buffer, on a page where one painter
 * unit is one picture unit.
 */
#include "formats/PdfWriter.h"

#include "formats/PainterPlayback.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace formats {

namespace {
constexpr int UnitsPerInch = 96;
constexpr double PointsPerInch = 72;
} // namespace

QByteArray pdfFileBytes(const MetafileCanvas& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before the bytes are returned, while its buffer
        // still exists.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Veltrane"));
        writer.setTitle(QStringLiteral("Veltrane graph"));
        writer.setResolution(UnitsPerInch);
        // A picture 960 units wide gives a page 720 points wide.
        const QSizeF points(picture.width() * PointsPerInch / UnitsPerInch,
                            picture.height() * PointsPerInch / UnitsPerInch);
        writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF());
        paintRecording(picture, writer, "The PDF document cannot be drawn");
    }
    return bytes;
}

} // namespace formats
