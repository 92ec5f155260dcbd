// The codec library's one exported name: the table of its writers, which the program looks
// up when it loads the library.
#include "formats/CodecLibrary.h"

#include "formats/GifWriter.h"
#include "formats/JpegWriter.h"
#include "formats/SvgWriter.h"

extern "C" Q_DECL_EXPORT const formats::CodecTable veltraneCodecTable = {
    VELTRANE_VERSION,
    formats::jpegFileBytes,
    formats::gifFileBytes,
    formats::svgFileBytes,
};
