/*
 * Builds the graph's picture and writes it in the format its extension selects. populationGraph
 * packs a drawing callback together with the screen image; graphFileBytes later uses one or the
 * other, depending on which kind of writer the format's row holds. SaveGraph looks up the format
 * first, then makes the bytes, then hands them to the file.
 */
#include "export/GraphExport.h"

#include "graph/GraphDrawing.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>

namespace {

constexpr int MetafileScale = 4;

// The refusal of a name the graph cannot be saved under, in the language spoken.
class GraphExportText {
    Q_DECLARE_TR_FUNCTIONS(GraphExportText)
};

// ".emf, .wmf, .bmp, .jpg, .gif, .svg, .pdf or .png", from the table.
QString supportedExtensions() {
    QStringList extensions;
    for (const GraphFormat& format : graphFormats())
        extensions << QString::fromLatin1(format.extension).toLower();
    // takeLast needs a list that is not empty, so the table must keep at least one row.
    const QString last = extensions.takeLast();
    return GraphExportText::tr("%1 or %2").arg(extensions.join(QStringLiteral(", ")), last);
}

QString unsupportedTypeMessage(const QString& extension) {
    const QString chosen = extension.isEmpty()
                               ? GraphExportText::tr("a name without an extension")
                               : GraphExportText::tr("a \"%1\" file").arg(extension);
    return GraphExportText::tr("The graph cannot be saved as %1. Choose a name ending in %2")
        .arg(chosen, supportedExtensions());
}

} // namespace

EUnsupportedGraphType::EUnsupportedGraphType(const QString& extension)
    : std::runtime_error(unsupportedTypeMessage(extension).toStdString()) {}

GraphPicture populationGraph(const PopulationLog& log, int stepCount, QSize size,
                             const QImage& screenPicture) {
    // The log is captured by reference, so it must outlive every copy of the returned picture; the
    // step count and size are copied.
    const auto draw = [&log, stepCount, size](platform::Canvas& canvas, int scale) {
        DrawGraphFrame(canvas, scale, size.width(), size.height());
        PlotLoggedSegments(stepCount, canvas, scale, log);
    };
    return GraphPicture{size, draw, screenPicture, QStringLiteral("Veltrane graph"),
                        QStringLiteral("Foxes and rabbits over time")};
}

void SaveGraph(const platform::SaveTarget& target, const QString& LastGraphExt,
               const GraphPicture& picture) {
    const GraphFormat* format = graphFormatFor(LastGraphExt);
    if (!format)
        throw EUnsupportedGraphType(LastGraphExt);
    // The bytes are complete before saveWholeFile is called, so an exception while drawing or
    // encoding never reaches the target.
    platform::saveWholeFile(target, graphFileBytes(*format, picture));
}

QByteArray graphFileBytes(const GraphFormat& format, const GraphPicture& picture) {
    if (const auto* rasterWriter = std::get_if<RasterWriter>(&format.writer))
        return (*rasterWriter)(picture.screenPicture);
    // The canvas and the drawing must use the same factor: a 400 by 300 picture is recorded on
    // 1600 by 1200, while PictureInfo still carries 400 by 300.
    formats::MetafileCanvas canvas(MetafileScale * picture.size.width(),
                                   MetafileScale * picture.size.height(),
                                   QStringLiteral("times new roman"));
    picture.draw(canvas, MetafileScale);
    return std::get<VectorWriter>(format.writer)(
        canvas, formats::PictureInfo{picture.size, picture.title, picture.description});
}
