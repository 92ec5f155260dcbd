/*
 * Checks the bytes of a BMP file from three sides. An outside decoder must give back the picture
 * it was made from, the header fields are read at fixed offsets, and small two-row pictures have
 * their pixel bytes built by hand and compared whole. The tests share no state, and each makes its
 * own file bytes in memory.
 */
#include "formats/BmpWriter.h"

#include "graph/GraphDrawing.h"
#include "support/ExternalDecoder.h"
#include "support/PixelDifference.h"
#include "support/SamplePictures.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cstdint>

namespace {

// Reads a little-endian field: 2 bytes when size is 2, otherwise 4. Nothing is checked against the
// length of bytes, so the caller must know that the field lies within them.
std::uint32_t fieldAt(const QByteArray& bytes, int offset, int size) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    return size == 2 ? qFromLittleEndian<quint16>(data) : qFromLittleEndian<quint32>(data);
}

TEST(BmpWriter, DecodesToThePicturePixelForPixel) {
    const QImage picture = sample::graphLikePicture();
    const QImage decoded =
        sample::decodeWith("convert", {"bmp:-", "ppm:-"}, formats::bmpFileBytes(picture));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(sample::pixelDifference(decoded, picture), "");
}

TEST(BmpWriter, HeadersDescribeAnUncompressedBottomUp24BitPicture) {
    const QByteArray bytes = formats::bmpFileBytes(sample::graphLikePicture());
    // Rows of 3 bytes a pixel, each padded to whole 4-byte words.
    const std::uint32_t rowSize = (3 * GraphPictureWidth + 3) / 4 * 4;
    const std::uint32_t pixelSize = rowSize * GraphPictureHeight;
    // Stops the test on a wrong length, since the reads below go to fixed offsets up to byte 53.
    ASSERT_EQ(bytes.size(), 54 + pixelSize);
    EXPECT_EQ(bytes.left(2), "BM") << "bfType";
    struct Field {
        const char* name;
        int offset;
        int size;
        std::uint32_t expected;
    };
    // BITMAPFILEHEADER, then BITMAPINFOHEADER.
    const Field fields[] = {
        {"bfSize", 2, 4, 54 + pixelSize},
        {"bfReserved1", 6, 2, 0},
        {"bfReserved2", 8, 2, 0},
        {"bfOffBits", 10, 4, 54},
        {"biSize", 14, 4, 40},
        {"biWidth", 18, 4, GraphPictureWidth},
        {"biHeight, positive for bottom-up", 22, 4, GraphPictureHeight},
        {"biPlanes", 26, 2, 1},
        {"biBitCount", 28, 2, 24},
        {"biCompression", 30, 4, 0},
        {"biSizeImage", 34, 4, pixelSize},
        {"biXPelsPerMeter", 38, 4, 3780},
        {"biYPelsPerMeter", 42, 4, 3780},
        {"biClrUsed", 46, 4, 0},
        {"biClrImportant", 50, 4, 0},
    };
    for (const Field& field : fields)
        EXPECT_EQ(fieldAt(bytes, field.offset, field.size), field.expected) << field.name;
}

// Two rows of different colours show the order of rows and of the bytes in a pixel.
TEST(BmpWriter, StoresRowsBottomUpInBlueGreenRedPaddedWithZeros) {
    const QRgb top = qRgb(10, 20, 30);
    const QRgb bottom = qRgb(40, 50, 60);
    // A row's bytes rounded up to a multiple of four: 1 pixel takes 3 bytes and 1 of padding, 2
    // take 6 and 2, 3 take 9 and 3, 4 fill 12 with none, and 909 take 2727 and 1.
    struct Width {
        int pixels;
        int paddedRow;
    };
    for (const Width width :
         {Width{1, 4}, Width{2, 8}, Width{3, 12}, Width{4, 12}, Width{909, 2728}}) {
        SCOPED_TRACE(width.pixels);
        QImage picture(width.pixels, 2, QImage::Format_RGB32);
        picture.fill(top);
        // Only row 1 is repainted; row 0 keeps the fill.
        for (int x = 0; x < width.pixels; ++x)
            picture.setPixel(x, 1, bottom);
        const QByteArray bytes = formats::bmpFileBytes(picture);
        ASSERT_EQ(bytes.size(), 54 + 2 * width.paddedRow);
        QByteArray expected;
        // Bottom comes first because the file stores the last row first.
        for (const QRgb color : {bottom, top}) {
            const char pixel[] = {char(qBlue(color)), char(qGreen(color)), char(qRed(color))};
            for (int x = 0; x < width.pixels; ++x)
                expected.append(pixel, sizeof pixel);
            expected += QByteArray(width.paddedRow - 3 * width.pixels, '\0');
        }
        EXPECT_EQ(bytes.mid(54), expected);
    }
}

} // namespace
