#pragma once

#include "export/GraphFormats.h"
#include "platform/Canvas.h"
#include "platform/SaveTarget.h"
#include "simulation/PopulationLog.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <stdexcept>

// The graph's picture files. The extension of the accepted name chooses the format from
// the table of graph formats: vector formats are drawn anew at four times the screen's
// scale, raster formats copy the screen picture as it stands.

// What a picture file is made from: the picture's size on screen, how to draw all of it
// at a scale (for vector formats), the screen picture (for raster formats), and the title
// and description the SVG and PDF files give it.
struct GraphPicture {
    QSize size;
    std::function<void(platform::Canvas& canvas, int scale)> draw;
    QImage screenPicture;
    QString title;
    QString description;
};

// The window's graph: the empty graph, then every segment up to stepCount.
GraphPicture populationGraph(const PopulationLog& log, int stepCount, QSize size,
                             const QImage& screenPicture);

// Saves the picture in the format LastGraphExt names. Raises EUnsupportedGraphType for an
// extension that names none, having written nothing.
void SaveGraph(const platform::SaveTarget& target, const QString& LastGraphExt,
               const GraphPicture& picture);

// The picture's file in the format. A vector picture is drawn whole at four times its size,
// in "times new roman", recorded, then written by the format's writer with the picture's
// size on screen, title and description; a raster picture is the screen picture, written by
// the format's writer.
QByteArray graphFileBytes(const GraphFormat& format, const GraphPicture& picture);

// A graph file name whose extension is none of the formats the graph can be saved as.
class EUnsupportedGraphType : public std::runtime_error {
public:
    explicit EUnsupportedGraphType(const QString& extension);
};
