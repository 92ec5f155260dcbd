#pragma once

#include "formats/MetafileCanvas.h"
#include "formats/PictureInfo.h"

#include <QByteArray>
#include <QImage>

#include <string>

namespace formats {

// The writers that need libraries the window itself does not (libjpeg, giflib, the
// toolkit's SVG module) are built as a library of their own, which the program loads when
// it first writes one of their formats, so that starting the program loads none of those
// libraries. JpegWriter.h, GifWriter.h and SvgWriter.h declare what the program calls; the
// library hands the program this table of its writers.
struct CodecTable {
    // The program version the library was built with. Upgraded while the program runs, the
    // library on disk is the new version's, and is refused rather than called.
    const char* programVersion;
    QByteArray (*jpegFileBytes)(const QImage& image);
    QByteArray (*gifFileBytes)(const QImage& image);
    QByteArray (*svgFileBytes)(const MetafileCanvas& picture, const PictureInfo& info);
};

// The library's file, in its folder, and the table's name in it.
inline constexpr char CodecLibraryName[] = "libveltrane-codecs.so";
inline constexpr char CodecTableName[] = "veltraneCodecTable";

// The table found in the library at libraryPath when the library was built with this
// program's version; otherwise throws std::runtime_error saying so.
const CodecTable& acceptedCodecTable(const CodecTable& table, const std::string& libraryPath);

} // namespace formats
