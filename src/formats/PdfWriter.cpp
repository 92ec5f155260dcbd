#include "formats/PdfWriter.h"

#include "formats/PainterPlayback.h"
#include "formats/PdfPageBox.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace formats {

namespace {
constexpr int ScreenPixelsPerInch = 96;
constexpr double PointsPerInch = 72;
} // namespace

QByteArray pdfFileBytes(const MetafileCanvas& picture, const PictureInfo& info) {
    const QSizeF points = QSizeF(info.screenSize) * PointsPerInch / ScreenPixelsPerInch;
    // The recording is drawn at a whole multiple of the screen's scale: that many of its
    // units make one screen pixel on the page.
    const int unitsPerPixel = picture.width() / info.screenSize.width();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Veltrane"));
        writer.setTitle(info.title);
        writer.setResolution(ScreenPixelsPerInch * unitsPerPixel);
        writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF());
        paintRecording(picture, writer, "The PDF document cannot be drawn");
    }
    setExactPageBox(bytes, points);
    return bytes;
}

} // namespace formats
