#include "formats/JpegWriter.h"

#include "graph/GraphDrawing.h"
#include "support/ExternalDecoder.h"
#include "support/SamplePictures.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t StartOfImage = 0xD8;
constexpr std::uint8_t EndOfImage = 0xD9;
constexpr std::uint8_t StartOfScan = 0xDA;
constexpr std::uint8_t Jfif = 0xE0;
constexpr std::uint8_t QuantisationTables = 0xDB;
constexpr std::uint8_t BaselineFrame = 0xC0;

struct Segment {
    std::uint8_t marker;
    QByteArray payload;
};

// The marker segments after the start of image, up to and with the start of scan.
std::vector<Segment> headerSegments(const QByteArray& file) {
    std::vector<Segment> segments;
    qsizetype at = 2;
    while (at + 4 <= file.size() && std::uint8_t(file[at]) == 0xFF) {
        const auto marker = std::uint8_t(file[at + 1]);
        const auto length = qFromBigEndian<quint16>(file.constData() + at + 2);
        segments.push_back({marker, file.mid(at + 4, length - 2)});
        at += 2 + length;
        if (marker == StartOfScan)
            break;
    }
    return segments;
}

bool isFrameMarker(std::uint8_t marker) {
    // C4, C8 and CC share the range but are not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The 64 steps of each table the DQT segments hold, whatever their precision.
std::vector<std::vector<int>> quantisationTables(const std::vector<Segment>& segments) {
    std::vector<std::vector<int>> tables;
    for (const Segment& segment : segments) {
        if (segment.marker != QuantisationTables)
            continue;
        const auto* data = reinterpret_cast<const uchar*>(segment.payload.constData());
        qsizetype at = 0;
        while (at < segment.payload.size()) {
            const bool sixteenBits = (data[at++] >> 4) != 0;
            if (segment.payload.size() - at < (sixteenBits ? 128 : 64))
                break;
            std::vector<int>& steps = tables.emplace_back();
            for (int i = 0; i < 64; ++i) {
                steps.push_back(sixteenBits ? qFromBigEndian<quint16>(data + at) : data[at]);
                at += sixteenBits ? 2 : 1;
            }
        }
    }
    return tables;
}

TEST(JpegWriter, DecodesToThePictureWithASmallMeanError) {
    const QImage picture = sample::graphLikePicture();
    const QImage decoded = sample::decodeWith("djpeg", {}, formats::jpegFileBytes(picture));
    ASSERT_EQ(decoded.size(), picture.size());
    long long error = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = decoded.pixel(x, y);
            const QRgb e = picture.pixel(x, y);
            error += std::abs(qRed(a) - qRed(e)) + std::abs(qGreen(a) - qGreen(e)) +
                     std::abs(qBlue(a) - qBlue(e));
        }
    }
    const double meanError = double(error) / (3.0 * picture.width() * picture.height());
    EXPECT_LT(meanError, 1.0);
    // Inside the legend's boxes, away from their edges, the colour comes back nearly whole.
    for (const QPoint inside : {QPoint(56, 21), QPoint(56, 36)}) {
        const QRgb a = decoded.pixel(inside);
        const QRgb e = picture.pixel(inside);
        EXPECT_LE(std::abs(qRed(a) - qRed(e)), 2) << inside.x() << "," << inside.y();
        EXPECT_LE(std::abs(qGreen(a) - qGreen(e)), 2) << inside.x() << "," << inside.y();
        EXPECT_LE(std::abs(qBlue(a) - qBlue(e)), 2) << inside.x() << "," << inside.y();
    }
}

TEST(JpegWriter, IsBaselineJfifWithQuantisationStepsOfOne) {
    const QByteArray file = formats::jpegFileBytes(sample::graphLikePicture());
    ASSERT_GE(file.size(), 4);
    EXPECT_EQ(std::uint8_t(file[0]), 0xFF);
    EXPECT_EQ(std::uint8_t(file[1]), StartOfImage);
    EXPECT_EQ(std::uint8_t(file[file.size() - 2]), 0xFF);
    EXPECT_EQ(std::uint8_t(file[file.size() - 1]), EndOfImage);

    const std::vector<Segment> segments = headerSegments(file);
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(segments.front().marker, Jfif);
    EXPECT_TRUE(segments.front().payload.startsWith(QByteArray("JFIF\0", 5)));
    EXPECT_EQ(segments.back().marker, StartOfScan);

    const std::vector<std::vector<int>> tables = quantisationTables(segments);
    EXPECT_EQ(tables, std::vector<std::vector<int>>(2, std::vector<int>(64, 1)));

    std::vector<Segment> frames;
    for (const Segment& segment : segments) {
        if (isFrameMarker(segment.marker))
            frames.push_back(segment);
    }
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].marker, BaselineFrame);
    // 8-bit samples, the picture's rows and columns, big-endian; then three components, each
    // with its id, sampling (horizontal in the high half) and table: luminance at 2x2, both
    // chrominances at 1x1.
    QByteArray frame(1, char(8));
    for (const int size : {GraphPictureHeight, GraphPictureWidth})
        frame.append(char(size >> 8)).append(char(size & 0xFF));
    const uchar components[] = {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
    frame.append(reinterpret_cast<const char*>(components), sizeof components);
    EXPECT_EQ(frames[0].payload, frame);
}

// The library gives up on pictures wider than 65500 pixels: its message comes back as an
// exception rather than ending the program.
TEST(JpegWriter, RaisesTheLibrarysErrorAsAnException) {
    QImage tooWide(65501, 1, QImage::Format_RGB32);
    tooWide.fill(Qt::white);
    try {
        formats::jpegFileBytes(tooWide);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("65500"), std::string::npos) << error.what();
    }
}

} // namespace
