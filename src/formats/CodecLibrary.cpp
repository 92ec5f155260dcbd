// The program's side of the codec library: the writers it declares, each passed on to the
// library's own, which is loaded at the first call.
#include "formats/CodecLibrary.h"

#include "formats/GifWriter.h"
#include "formats/JpegWriter.h"
#include "formats/SvgWriter.h"
#include "platform/ProgramLibrary.h"

namespace formats {

namespace {

// Loaded once and kept for the program's life. When the library cannot be loaded, the
// writer throws std::runtime_error with the loader's message, and the next call tries again.
const CodecTable& codecTable() {
    static const CodecTable& table =
        platform::programLibraryTable<CodecTable>(CodecLibraryName, CodecTableName);
    return table;
}

} // namespace

QByteArray jpegFileBytes(const QImage& image) {
    return codecTable().jpegFileBytes(image);
}

QByteArray gifFileBytes(const QImage& image) {
    return codecTable().gifFileBytes(image);
}

QByteArray svgFileBytes(const MetafileCanvas& picture, const PictureInfo& info) {
    return codecTable().svgFileBytes(picture, info);
}

} // namespace formats
