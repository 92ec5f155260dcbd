/*
 * Holds the table of graph formats and answers questions about it: the whole list, the row for an
 * extension, and the translated dialog entries. The rows live as long as the program, so the span
 * and pointers handed out stay valid and need no freeing.
 */
#include "export/GraphFormats.h"

#include "formats/BmpWriter.h"
#include "formats/EmfWriter.h"
#include "formats/GifWriter.h"
#include "formats/JpegWriter.h"
#include "formats/PdfWriter.h"
#include "formats/PngWriter.h"
#include "formats/SvgWriter.h"
#include "formats/WmfWriter.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A metafile's frame is its recording's, and it carries no title: its files stay what they
// always were.
template <QByteArray (*writeMetafile)(const formats::MetafileCanvas&)>
QByteArray metafileBytes(const formats::MetafileCanvas& recording, const formats::PictureInfo&) {
    // The unnamed PictureInfo is dropped here; the wrapper exists to give a writer that takes only
    // a recording the signature of VectorWriter.
    return writeMetafile(recording);
}

// The type of each row's function decides which alternative the variant holds, and with it whether
// the graph is redrawn or the screen picture copied. QT_TRANSLATE_NOOP only marks the text for
// translation.
const GraphFormat Formats[] = {
    {QT_TRANSLATE_NOOP("GraphFormats", "Enhanced Metafile (*.emf)"), ".EMF",
     metafileBytes<formats::enhancedMetafileBytes>},
    {QT_TRANSLATE_NOOP("GraphFormats", "Metafile (*.wmf)"), ".WMF",
     metafileBytes<formats::placeableMetafileBytes>},
    {QT_TRANSLATE_NOOP("GraphFormats", "Bitmap (*.bmp)"), ".BMP", formats::bmpFileBytes},
    {QT_TRANSLATE_NOOP("GraphFormats", "JPEG Image File (*.jpg)"), ".JPG", formats::jpegFileBytes},
    {QT_TRANSLATE_NOOP("GraphFormats", "CompuServe GIF Image (*.gif)"), ".GIF",
     formats::gifFileBytes},
    {QT_TRANSLATE_NOOP("GraphFormats", "SVG Image (*.svg)"), ".SVG", formats::svgFileBytes},
    {QT_TRANSLATE_NOOP("GraphFormats", "PDF Document (*.pdf)"), ".PDF", formats::pdfFileBytes},
    {QT_TRANSLATE_NOOP("GraphFormats", "PNG Image (*.png)"), ".PNG", formats::pngFileBytes},
};

} // namespace

std::span<const GraphFormat> graphFormats() {
    return Formats;
}

const GraphFormat* graphFormatFor(const QString& extension) {
    const auto found =
        std::find_if(std::begin(Formats), std::end(Formats), [&](const GraphFormat& format) {
            // The comparison is exact, so ".png" finds nothing where ".PNG" does; callers pass the
            // extension already upper-cased.
            return extension == QLatin1String(format.extension);
        });
    return found == std::end(Formats) ? nullptr : found;
}

QStringList graphFormatFilters() {
    QStringList filters;
    for (const GraphFormat& format : Formats)
        filters << QCoreApplication::translate("GraphFormats", format.filter);
    return filters;
}
