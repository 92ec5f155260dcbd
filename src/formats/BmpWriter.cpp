#include "formats/BmpWriter.h"

#include <QtEndian>

#include <cstdint>

namespace formats {

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PixelOffset = FileHeaderSize + InfoHeaderSize;
constexpr std::uint16_t BitsPerPixel = 24;
constexpr std::uint32_t UncompressedRgb = 0;
// 96 dots per inch.
constexpr std::uint32_t PixelsPerMetre = 3780;

void appendLittleEndian16(QByteArray& bytes, std::uint16_t value) {
    char field[2];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

void appendLittleEndian32(QByteArray& bytes, std::uint32_t value) {
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

// Every row of the file takes a whole number of 4-byte words.
std::uint32_t paddedRowSize(int width) {
    return (std::uint32_t(width) * 3 + 3) & ~3u;
}

void appendFileHeader(QByteArray& bytes, std::uint32_t fileSize) {
    bytes.append("BM", 2);
    appendLittleEndian32(bytes, fileSize);
    appendLittleEndian32(bytes, 0);
    appendLittleEndian32(bytes, PixelOffset);
}

void appendInfoHeader(QByteArray& bytes, int width, int height, std::uint32_t pixelSize) {
    appendLittleEndian32(bytes, InfoHeaderSize);
    appendLittleEndian32(bytes, std::uint32_t(width));
    // A positive height stores the rows bottom-up.
    appendLittleEndian32(bytes, std::uint32_t(height));
    appendLittleEndian16(bytes, 1);
    appendLittleEndian16(bytes, BitsPerPixel);
    appendLittleEndian32(bytes, UncompressedRgb);
    appendLittleEndian32(bytes, pixelSize);
    appendLittleEndian32(bytes, PixelsPerMetre);
    appendLittleEndian32(bytes, PixelsPerMetre);
    // No colour table, and every colour counts.
    appendLittleEndian32(bytes, 0);
    appendLittleEndian32(bytes, 0);
}

// Format_BGR888 already holds each pixel as the file does: blue, green, red.
void appendRowsBottomUp(QByteArray& bytes, const QImage& bgr) {
    const qsizetype rowSize = qsizetype(bgr.width()) * 3;
    const QByteArray padding(qsizetype(paddedRowSize(bgr.width())) - rowSize, '\0');
    for (int y = bgr.height() - 1; y >= 0; --y) {
        bytes.append(reinterpret_cast<const char*>(bgr.constScanLine(y)), rowSize);
        bytes.append(padding);
    }
}

} // namespace

QByteArray bmpFileBytes(const QImage& image) {
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    const std::uint32_t pixelSize = paddedRowSize(bgr.width()) * std::uint32_t(bgr.height());
    QByteArray bytes;
    bytes.reserve(qsizetype(PixelOffset + pixelSize));
    appendFileHeader(bytes, PixelOffset + pixelSize);
    appendInfoHeader(bytes, bgr.width(), bgr.height(), pixelSize);
    appendRowsBottomUp(bytes, bgr);
    return bytes;
}

} // namespace formats
