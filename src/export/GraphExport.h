#pragma once

#include "export/GraphFormats.h"
#include "graph/PopulationLog.h"
#include "platform/Canvas.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <stdexcept>

// The graph's picture files. The extension of the accepted name chooses the format from
// the table of graph formats: vector formats are drawn anew at four times the screen's
// scale, raster formats copy the screen picture as it stands.

// A file name's extension as the graph export reads it: from the last "." to the end,
// upper-cased in ASCII; empty when a "/", "\" or ":" follows that dot.
QString graphFileExtension(const QString& fileName);

// What a picture file is made from: the picture's size on screen, how to draw all of it
// at a scale (for vector formats), and the screen picture (for raster formats).
struct GraphPicture {
    QSize size;
    std::function<void(platform::Canvas& canvas, int scale)> draw;
    QImage screenPicture;
};

// The window's graph: the empty graph, then every segment up to stepCount.
GraphPicture populationGraph(const PopulationLog& log, int stepCount, QSize size,
                             const QImage& screenPicture);

// Saves the picture in the format LastGraphExt names. Raises EUnsupportedGraphType for an
// extension that names none, having written nothing.
void SaveGraph(const QString& fileName, const QString& LastGraphExt, const GraphPicture& picture);

// The vector picture: drawn whole at four times its size, in "times new roman", recorded
// before the file is touched, then written by the format's writer.
void SaveGraphMetafile(const QString& fileName, const GraphFormat& format,
                       const GraphPicture& picture);

// The screen picture, written by the format's writer.
void SaveGraphRaster(const QImage& picture, const QString& fileName, const GraphFormat& format);

// A graph file name whose extension is none of the formats the graph can be saved as.
class EUnsupportedGraphType : public std::runtime_error {
public:
    explicit EUnsupportedGraphType(const QString& extension);
};
