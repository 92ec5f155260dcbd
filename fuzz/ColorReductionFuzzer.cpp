// Reduces fuzzed pictures to 256 colours and compares with a plain working of the rule.
#include "ColorReductionReference.h"
#include "Failure.h"

#include "formats/ColorReduction.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Sides of up to 127 pixels, so that a picture can hold more than the 4096 colours counted
// exactly.
constexpr int SideLimit = 128;

// The first two bytes give the width and height, the next three a 24-bit spread, the rest
// base colours as red, green and blue bytes. Pixel i takes base colour i (cycling) with i
// times the spread mixed in: a spread of 0 gives few colours, others give many.
std::vector<QRgb> fuzzedPixels(const std::uint8_t* data, std::size_t size, int pixelCount) {
    const QRgb spread = QRgb(data[2]) << 16 | QRgb(data[3]) << 8 | data[4];
    const std::size_t baseCount = (size - 5) / 3;
    std::vector<QRgb> pixels;
    for (int i = 0; i < pixelCount; ++i) {
        QRgb base = 0;
        if (baseCount > 0) {
            const std::uint8_t* rgb = data + 5 + 3 * (std::size_t(i) % baseCount);
            base = QRgb(rgb[0]) << 16 | QRgb(rgb[1]) << 8 | rgb[2];
        }
        pixels.push_back((base ^ (QRgb(i) * spread)) & RGB_MASK);
    }
    return pixels;
}

QImage picture(int width, int height, const std::vector<QRgb>& pixels) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixels[std::size_t(y * width + x)]);
    }
    return image;
}

std::string hex(QRgb color) {
    char text[12];
    std::snprintf(text, sizeof text, "#%08X", color);
    return text;
}

// A picture with no pixels is a null image, of size 0 x 0.
void compare(const formats::IndexedPicture& reduced, const QImage& image,
             const std::vector<QRgb>& pixels) {
    const int width = image.width();
    const int height = image.height();
    if (reduced.width != width || reduced.height != height)
        fail("size " + std::to_string(reduced.width) + "x" + std::to_string(reduced.height) +
             ", expected " + std::to_string(width) + "x" + std::to_string(height));
    if (reduced.indices.size() != pixels.size())
        fail(std::to_string(reduced.indices.size()) + " indices for " +
             std::to_string(pixels.size()) + " pixels");
    const ExpectedReduction expected = expectedReduction(pixels);
    for (std::size_t i = 0; i < expected.palette.size(); ++i) {
        if (reduced.palette[i] != expected.palette[i])
            fail("palette entry " + std::to_string(i) + " is " + hex(reduced.palette[i]) +
                 ", expected " + hex(expected.palette[i]) + " (" +
                 std::to_string(expected.droppedBits) + " bits dropped)");
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (reduced.indices[i] != expected.indices[i])
            fail("pixel " + std::to_string(i) + " " + hex(pixels[i]) + " takes entry " +
                 std::to_string(reduced.indices[i]) + ", expected " +
                 std::to_string(expected.indices[i]) + " (" + std::to_string(expected.droppedBits) +
                 " bits dropped)");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5)
        return 0;
    const int width = data[0] % SideLimit;
    const int height = data[1] % SideLimit;
    const std::vector<QRgb> pixels = fuzzedPixels(data, size, width * height);
    const QImage image = picture(width, height, pixels);
    compare(formats::reduceColors(image), image, pixels);
    return 0;
}
