#include "export/GraphFormats.h"

#include "formats/BmpWriter.h"
#include "formats/EmfWriter.h"
#include "formats/GifWriter.h"
#include "formats/JpegWriter.h"
#include "formats/PdfWriter.h"
#include "formats/PngWriter.h"
#include "formats/SvgWriter.h"
#include "formats/WmfWriter.h"

#include <algorithm>

namespace {

// A metafile's frame is its recording's, and it carries no title: its files stay what they
// always were.
template <QByteArray (*writeMetafile)(const formats::MetafileCanvas&)>
QByteArray metafileBytes(const formats::MetafileCanvas& recording, const formats::PictureInfo&) {
    return writeMetafile(recording);
}

const GraphFormat Formats[] = {
    {"Enhanced Metafile (*.emf)", ".EMF", metafileBytes<formats::enhancedMetafileBytes>},
    {"Metafile (*.wmf)", ".WMF", metafileBytes<formats::placeableMetafileBytes>},
    {"Bitmap (*.bmp)", ".BMP", formats::bmpFileBytes},
    {"JPEG Image File (*.jpg)", ".JPG", formats::jpegFileBytes},
    {"CompuServe GIF Image (*.gif)", ".GIF", formats::gifFileBytes},
    {"SVG Image (*.svg)", ".SVG", formats::svgFileBytes},
    {"PDF Document (*.pdf)", ".PDF", formats::pdfFileBytes},
    {"PNG Image (*.png)", ".PNG", formats::pngFileBytes},
};

} // namespace

std::span<const GraphFormat> graphFormats() {
    return Formats;
}

const GraphFormat* graphFormatFor(const QString& extension) {
    const auto found =
        std::find_if(std::begin(Formats), std::end(Formats), [&](const GraphFormat& format) {
            return extension == QLatin1String(format.extension);
        });
    return found == std::end(Formats) ? nullptr : found;
}

QStringList graphFormatFilters() {
    QStringList filters;
    for (const GraphFormat& format : Formats)
        filters << QString::fromLatin1(format.filter);
    return filters;
}
