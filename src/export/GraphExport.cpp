#include "export/GraphExport.h"

#include "graph/GraphDrawing.h"
#include "formats/BmpWriter.h"
#include "formats/EmfWriter.h"
#include "formats/GifWriter.h"
#include "formats/JpegWriter.h"
#include "formats/MetafileCanvas.h"
#include "platform/SafeFile.h"
#include "formats/WmfWriter.h"

namespace {

constexpr int MetafileScale = 4;

QString unsupportedTypeMessage(const QString& extension) {
    const QString chosen = extension.isEmpty() ? QStringLiteral("a name without an extension")
                                               : QStringLiteral("a \"%1\" file").arg(extension);
    return QStringLiteral("The graph cannot be saved as %1. Choose a name ending in .emf, .wmf, "
                          ".bmp, .jpg or .gif")
        .arg(chosen);
}

} // namespace

EUnsupportedGraphType::EUnsupportedGraphType(const QString& extension)
    : std::runtime_error(unsupportedTypeMessage(extension).toStdString()) {}

QString graphFileExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    QString extension = fileName.mid(dot);
    if (extension.contains(QLatin1Char('/')) || extension.contains(QLatin1Char('\\')) ||
        extension.contains(QLatin1Char(':')))
        return {};
    for (QChar& c : extension)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return extension;
}

void SaveGraphMetafile(const QString& fileName, const QString& LastGraphExt,
                       const PopulationLog& log, int stepCount, QSize imageSize) {
    // The whole drawing is recorded before the file is touched.
    formats::MetafileCanvas canvas(MetafileScale * imageSize.width(),
                                    MetafileScale * imageSize.height(),
                                    QStringLiteral("times new roman"));
    DrawGraphFrame(canvas, MetafileScale, imageSize.width(), imageSize.height());
    for (int index = 0; index <= stepCount; ++index)
        PlotStepSegment(index, canvas, MetafileScale, log);
    const QByteArray bytes = LastGraphExt == QLatin1String(".EMF")
                                 ? formats::enhancedMetafileBytes(canvas)
                                 : formats::placeableMetafileBytes(canvas);
    platform::savePictureFile(fileName, bytes);
}

void SaveGraphRaster(const QImage& picture, const QString& fileName, const QString& LastGraphExt) {
    QByteArray bytes;
    if (LastGraphExt == QLatin1String(".BMP"))
        bytes = formats::bmpFileBytes(picture);
    else if (LastGraphExt == QLatin1String(".JPG"))
        bytes = formats::jpegFileBytes(picture);
    else if (LastGraphExt == QLatin1String(".GIF"))
        bytes = formats::gifFileBytes(picture);
    else
        throw EUnsupportedGraphType(LastGraphExt);
    platform::savePictureFile(fileName, bytes);
}
