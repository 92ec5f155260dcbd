#pragma once

#include "formats/MetafileCanvas.h"
#include "formats/PictureInfo.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <span>
#include <variant>

// The file types the graph can be saved as, one row each. The Save Graph dialog's list,
// the choice of what is drawn and written, and the message for an unknown type all read
// this table: a new format is one row and one writer.

// A vector picture is drawn anew from the log at four times the screen's scale, recorded,
// and written from the recording, with what the file says of the picture.
using VectorWriter = QByteArray (*)(const formats::MetafileCanvas& recording,
                                    const formats::PictureInfo& info);
// A raster picture is the screen picture as it stands.
using RasterWriter = QByteArray (*)(const QImage& screenPicture);

struct GraphFormat {
    // The dialog's entry: "Description (*.ext)".
    const char* filter;
    // Upper-cased, with its dot, as the accepted name's extension is compared with it.
    const char* extension;
    std::variant<VectorWriter, RasterWriter> writer;
};

// Every format, in the order the dialog offers them; the dialog remembers the chosen
// type by its place in this order.
std::span<const GraphFormat> graphFormats();
// The format an extension (upper-cased, with its dot) names; null for none.
const GraphFormat* graphFormatFor(const QString& extension);
// The dialog's entries, in the table's order.
QStringList graphFormatFilters();
