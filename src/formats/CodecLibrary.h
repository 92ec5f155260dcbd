#pragma once

#include "formats/MetafileCanvas.h"
#include "formats/PictureInfo.h"

#include <QByteArray>
#include <QImage>

namespace formats {

// The writers that need libraries the window itself does not (libjpeg, giflib, the
// toolkit's SVG module) are built as one of the program's libraries
// (platform/ProgramLibrary.h), which the program loads when it first writes one of their
// formats. JpegWriter.h, GifWriter.h and SvgWriter.h declare what the program calls; the
// library hands the program this table of its writers.
struct CodecTable {
    const char* programVersion;
    QByteArray (*jpegFileBytes)(const QImage& image);
    QByteArray (*gifFileBytes)(const QImage& image);
    QByteArray (*svgFileBytes)(const MetafileCanvas& picture, const PictureInfo& info);
};

// The library's file, in its folder, and the table's name in it.
inline constexpr char CodecLibraryName[] = "libveltrane-codecs.so";
inline constexpr char CodecTableName[] = "veltraneCodecTable";

} // namespace formats
