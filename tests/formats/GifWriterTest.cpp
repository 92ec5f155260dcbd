#include "formats/GifWriter.h"

#include "formats/ColorReduction.h"
#include "graph/GraphDrawing.h"
#include "support/ExternalDecoder.h"
#include "support/PixelDifference.h"
#include "support/SamplePictures.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t Trailer = 0x3B;
constexpr qsizetype ScreenDescriptorEnd = 13;

std::uint16_t wordAt(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

struct ImageDescriptor {
    int left, top, width, height;
    std::uint8_t flags;
};

struct BlockWalk {
    std::vector<std::uint8_t> introducers;
    std::vector<ImageDescriptor> images;
    // Where the walk stopped: just past the trailer when the file is whole.
    qsizetype end = 0;
};

// Skips a chain of data sub-blocks up to and past its zero-length terminator.
qsizetype afterSubBlocks(const QByteArray& bytes, qsizetype at) {
    while (at < bytes.size() && bytes[at] != 0)
        at += 1 + std::uint8_t(bytes[at]);
    return at + 1;
}

// The blocks after the screen descriptor and its colour table, each by its introducer.
BlockWalk walkBlocks(const QByteArray& bytes) {
    BlockWalk walk;
    const auto screenFlags = std::uint8_t(bytes[10]);
    qsizetype at = ScreenDescriptorEnd;
    if (screenFlags & 0x80)
        at += 3 << ((screenFlags & 7) + 1);
    while (at < bytes.size()) {
        const auto introducer = std::uint8_t(bytes[at]);
        walk.introducers.push_back(introducer);
        if (introducer == ImageSeparator && at + 10 <= bytes.size()) {
            const auto flags = std::uint8_t(bytes[at + 9]);
            walk.images.push_back({wordAt(bytes, at + 1), wordAt(bytes, at + 3),
                                   wordAt(bytes, at + 5), wordAt(bytes, at + 7), flags});
            at += 10;
            if (flags & 0x80)
                at += 3 << ((flags & 7) + 1);
            // The LZW code size comes before the data.
            at = afterSubBlocks(bytes, at + 1);
        } else if (introducer == ExtensionIntroducer) {
            // Its label, then data.
            at = afterSubBlocks(bytes, at + 2);
        } else {
            ++at;
            break;
        }
    }
    walk.end = at;
    return walk;
}

TEST(GifWriter, DecodesToAFewColouredPicturePixelForPixel) {
    const QImage picture = sample::graphLikePicture();
    const QImage decoded =
        sample::decodeWith("convert", {"gif:-", "ppm:-"}, formats::gifFileBytes(picture));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(sample::pixelDifference(decoded, picture), "");
}

// A picture of many colours uses every entry of the table, and so the longest codes.
TEST(GifWriter, DecodesToTheReducedColoursOfAManyColouredPicture) {
    const QImage picture = sample::noisyPicture();
    const formats::IndexedPicture reduced = formats::reduceColors(picture);
    QImage expected(reduced.width, reduced.height, QImage::Format_RGB32);
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < reduced.width; ++x)
            expected.setPixel(x, y, reduced.palette[reduced.indices[y * reduced.width + x]]);
    }
    const QImage decoded =
        sample::decodeWith("convert", {"gif:-", "ppm:-"}, formats::gifFileBytes(picture));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(sample::pixelDifference(decoded, expected), "");
}

TEST(GifWriter, IsOneFullImageInAGlobalTableOf256AndNoExtensions) {
    const QByteArray bytes = formats::gifFileBytes(sample::graphLikePicture());
    ASSERT_GT(bytes.size(), ScreenDescriptorEnd + 768);
    EXPECT_EQ(bytes.left(6), "GIF87a");
    EXPECT_EQ(wordAt(bytes, 6), GraphPictureWidth);
    EXPECT_EQ(wordAt(bytes, 8), GraphPictureHeight);
    // A global table of 2^(7 + 1) entries, 8 bits per primary colour, not sorted.
    EXPECT_EQ(std::uint8_t(bytes[10]), 0xF7);

    const BlockWalk walk = walkBlocks(bytes);
    EXPECT_EQ(walk.introducers, (std::vector<std::uint8_t>{ImageSeparator, Trailer}));
    EXPECT_EQ(walk.end, bytes.size());
    ASSERT_EQ(walk.images.size(), 1u);
    const ImageDescriptor& image = walk.images.front();
    EXPECT_EQ(image.left, 0);
    EXPECT_EQ(image.top, 0);
    EXPECT_EQ(image.width, GraphPictureWidth);
    EXPECT_EQ(image.height, GraphPictureHeight);
    // No local table, not interlaced.
    EXPECT_EQ(image.flags & 0xC0, 0);
}

} // namespace
