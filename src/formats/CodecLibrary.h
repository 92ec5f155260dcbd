#pragma once

#include "formats/MetafileCanvas.h"

#include <QByteArray>
#include <QImage>

namespace formats {

// The writers that need libraries the window itself does not (libjpeg, giflib, the
// toolkit's SVG module) are built as a library of their own, which the program loads when
// it first writes one of their formats, so that starting the program loads none of those
// libraries. JpegWriter.h, GifWriter.h and SvgWriter.h declare what the program calls; the
// library hands the program this table of its writers.
struct CodecTable {
    QByteArray (*jpegFileBytes)(const QImage& image);
    QByteArray (*gifFileBytes)(const QImage& image);
    QByteArray (*svgFileBytes)(const MetafileCanvas& picture);
};

// The library's file, in its folder, and the table's name in it.
inline constexpr char CodecLibraryName[] = "libveltrane-codecs.so";
inline constexpr char CodecTableName[] = "veltraneCodecTable";

} // namespace formats
