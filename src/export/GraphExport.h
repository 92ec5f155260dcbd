#pragma once

#include "graph/PopulationLog.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <stdexcept>

// The graph's picture files. The extension of the accepted name chooses the format:
// ".EMF" and ".WMF" are drawn anew from the log at four times the screen's scale,
// ".BMP", ".JPG" and ".GIF" copy the screen picture as it stands.

// A file name's extension as the graph export reads it: from the last "." to the end,
// upper-cased in ASCII; empty when a "/", "\" or ":" follows that dot.
QString graphFileExtension(const QString& fileName);

// The vector picture: the empty graph, then every segment up to stepCount, on a picture of
// four times imageSize. Enhanced for ".EMF", classic with a placeable header otherwise.
void SaveGraphMetafile(const QString& fileName, const QString& LastGraphExt,
                       const PopulationLog& log, int stepCount, QSize imageSize);

// The screen picture in the format LastGraphExt names: ".BMP", ".JPG" or ".GIF".
// Raises EUnsupportedGraphType for any other extension, having written nothing.
void SaveGraphRaster(const QImage& picture, const QString& fileName, const QString& LastGraphExt);

// A graph file name whose extension is none of the five the graph can be saved as.
class EUnsupportedGraphType : public std::runtime_error {
public:
    explicit EUnsupportedGraphType(const QString& extension);
};
