/*
 * Puts two forms of one picture into a single clipboard entry, leaving the choice to the pasting
 * program.
 */
#include "widgets/PictureClipboard.h"

#include "export/GraphFormats.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

void copyPicture(const GraphPicture& picture) {
    auto data = std::make_unique<QMimeData>();
    data->setImageData(picture.screenPicture);
    data->setData(QStringLiteral("image/svg+xml"),
                  graphFileBytes(*graphFormatFor(QStringLiteral(".SVG")), picture));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
}
