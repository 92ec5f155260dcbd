/*
 * Encodes an image as GIF bytes in memory. The image is first reduced to palette indices, then
 * giflib writes the screen descriptor, one image descriptor and the rows in that order, passing
 * its output to a callback that appends to a QByteArray. Failures surface as exceptions, and the
 * owning handles release giflib's objects on the way out.
 */
#include "formats/GifWriter.h"

#include "formats/ColorReduction.h"

#include <gif_lib.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace formats {

namespace {

// Bits of each primary colour the table can tell apart.
constexpr int ColorResolution = 8;
constexpr int BackgroundIndex = 0;

// Closes the file when an exception unwinds before closeGif takes the handle; the close's own
// error is dropped.
struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

struct ColorMapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorMapHandle = std::unique_ptr<ColorMapObject, ColorMapFreer>;

[[noreturn]] void throwGifError(int code) {
    throw std::runtime_error(std::string("GIF error: ") + GifErrorString(code));
}

void check(int result, const GifHandle& gif) {
    if (result == GIF_ERROR)
        throwGifError(gif->Error);
}

// giflib's output function. A short count tells giflib that writing failed, since no
// exception may cross the C library.
int appendToBytes(GifFileType* gif, const GifByteType* data, int length) noexcept {
    try {
        static_cast<QByteArray*>(gif->UserData)
            ->append(reinterpret_cast<const char*>(data), length);
        return length;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

GifHandle openGif(QByteArray& bytes) {
    int error = 0;
    GifHandle gif(EGifOpen(&bytes, appendToBytes, &error));
    if (!gif)
        throwGifError(error);
    // False selects GIF87a; this must precede the screen descriptor, since the version is written
    // with it.
    EGifSetGifVersion(gif.get(), false);
    return gif;
}

ColorMapHandle colorMap(const IndexedPicture& picture) {
    GifColorType colors[IndexedPicture::PaletteSize];
    for (int i = 0; i < IndexedPicture::PaletteSize; ++i) {
        const QRgb entry = picture.palette[std::size_t(i)];
        colors[i] = {GifByteType(qRed(entry)), GifByteType(qGreen(entry)),
                     GifByteType(qBlue(entry))};
    }
    ColorMapHandle map(GifMakeMapObject(IndexedPicture::PaletteSize, colors));
    if (!map)
        throw std::bad_alloc();
    return map;
}

void putPicture(const GifHandle& gif, IndexedPicture& picture) {
    const ColorMapHandle map = colorMap(picture);
    check(EGifPutScreenDesc(gif.get(), picture.width, picture.height, ColorResolution,
                            BackgroundIndex, map.get()),
          gif);
    check(EGifPutImageDesc(gif.get(), 0, 0, picture.width, picture.height, false, nullptr), gif);
    for (int y = 0; y < picture.height; ++y) {
        // Widening y first keeps the offset from overflowing int in a large picture.
        GifPixelType* row = picture.indices.data() + std::ptrdiff_t(y) * picture.width;
        check(EGifPutLine(gif.get(), row, picture.width), gif);
    }
}

// Closing writes the trailer and frees the handle, whatever it reports.
void closeGif(GifHandle gif) {
    // The handle is released before the call, so GifCloser cannot close the same file again when
    // the error is thrown.
    int error = 0;
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR)
        throwGifError(error);
}

} // namespace

QByteArray gifFileBytes(const QImage& image) {
    IndexedPicture picture = reduceColors(image);
    // Declared before the handle, so it outlives it: closing during unwinding still appends here.
    QByteArray bytes;
    GifHandle gif = openGif(bytes);
    putPicture(gif, picture);
    closeGif(std::move(gif));
    return bytes;
}

} // namespace formats
