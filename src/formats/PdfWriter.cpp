#include "formats/PdfWriter.h"

#include "formats/PainterPlayback.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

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
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Veltrane"));
        writer.setTitle(QStringLiteral("Veltrane graph"));
        writer.setResolution(UnitsPerInch);
        const QSizeF points(picture.width() * PointsPerInch / UnitsPerInch,
                            picture.height() * PointsPerInch / UnitsPerInch);
        writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF());
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("The PDF document cannot be drawn");
        paintDrawing(picture.drawing(), picture.fontFace(), painter);
        painter.end();
    }
    return bytes;
}

} // namespace formats
