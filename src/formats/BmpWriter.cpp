#include "formats/BmpWriter.h"

#include "formats/LittleEndianWriter.h"

#include <cstdint>

namespace formats {

namespace {

// BITMAPFILEHEADER and BITMAPINFOHEADER; the pixels follow them directly.
constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PixelOffset = FileHeaderSize + InfoHeaderSize;
constexpr std::uint16_t Planes = 1;
constexpr std::uint16_t BitsPerPixel = 24;
constexpr std::uint32_t BiRgb = 0;
// 96 dots per inch.
constexpr std::int32_t PixelsPerMetre = 3780;

// Every row of the file takes a whole number of 4-byte words.
std::uint32_t paddedRowSize(int width) {
    return (std::uint32_t(width) * 3 + 3) & ~3u;
}

void writeFileHeader(LittleEndianWriter& out, std::uint32_t fileSize) {
    out.bytes("BM");      // bfType
    out.u32(fileSize);    // bfSize
    out.u16(0);           // bfReserved1
    out.u16(0);           // bfReserved2
    out.u32(PixelOffset); // bfOffBits
}

void writeInfoHeader(LittleEndianWriter& out, int width, int height, std::uint32_t pixelSize) {
    out.u32(InfoHeaderSize); // biSize
    out.i32(width);          // biWidth
    out.i32(height);         // biHeight: positive, so the rows are stored bottom-up
    out.u16(Planes);         // biPlanes
    out.u16(BitsPerPixel);   // biBitCount
    out.u32(BiRgb);          // biCompression: none
    out.u32(pixelSize);      // biSizeImage
    out.i32(PixelsPerMetre); // biXPelsPerMeter
    out.i32(PixelsPerMetre); // biYPelsPerMeter
    out.u32(0);              // biClrUsed: no colour table
    out.u32(0);              // biClrImportant: every colour counts
}

// Format_BGR888 already holds each pixel as the file does: blue, green, red.
void writeRowsBottomUp(LittleEndianWriter& out, const QImage& bgr) {
    const qsizetype rowSize = qsizetype(bgr.width()) * 3;
    const QByteArray padding(qsizetype(paddedRowSize(bgr.width())) - rowSize, '\0');
    for (int y = bgr.height() - 1; y >= 0; --y) {
        out.bytes({reinterpret_cast<const char*>(bgr.constScanLine(y)), rowSize});
        out.bytes(padding);
    }
}

} // namespace

QByteArray bmpFileBytes(const QImage& image) {
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    const std::uint32_t pixelSize = paddedRowSize(bgr.width()) * std::uint32_t(bgr.height());
    LittleEndianWriter out;
    out.reserve(qsizetype(PixelOffset + pixelSize));
    writeFileHeader(out, PixelOffset + pixelSize);
    writeInfoHeader(out, bgr.width(), bgr.height(), pixelSize);
    writeRowsBottomUp(out, bgr);
    return out.take();
}

} // namespace formats
