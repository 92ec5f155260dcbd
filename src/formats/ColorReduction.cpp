#include "formats/ColorReduction.h"

#include "formats/ColorTally.h"

#include <algorithm>
#include <optional>

namespace formats {

namespace {

// Dropping 4 bits of each channel leaves 16^3 colours, so counting always ends there.
static_assert(ColorTally::Capacity >= 16 * 16 * 16);
constexpr QRgb PaddingGrey = qRgb(128, 128, 128);
constexpr QRgb Opaque = 0xFF000000u;

using Palette = std::array<QRgb, IndexedPicture::PaletteSize>;

// Colours counted with `shift` low bits of every channel cleared.
struct ColorCount {
    int shift = 0;
    ColorTally tally;
};

// The one byte in the red, the green and the blue channel.
QRgb inEveryChannel(std::uint32_t byte) {
    return byte * 0x010101u;
}

QRgb coarseMask(int shift) {
    return inEveryChannel((0xFFu << shift) & 0xFFu);
}

// The middle of the range of colours a coarse one covers (the upper of the two middle values).
QRgb rangeMiddle(QRgb key, int shift) {
    return key | inEveryChannel((1u << shift) >> 1);
}

std::vector<QRgb> rgbPixels(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> pixels;
    pixels.reserve(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    const int width = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            pixels.push_back(line[x] & RGB_MASK);
    }
    return pixels;
}

// Gives up as soon as the tally overflows, so a try that fails is cheap.
std::optional<ColorTally> tallyColors(const std::vector<QRgb>& pixels, int shift) {
    const QRgb mask = coarseMask(shift);
    ColorTally tally;
    for (const QRgb pixel : pixels) {
        ColorTally::Entry* entry = tally.find(pixel & mask);
        if (!entry)
            return std::nullopt;
        ++entry->count;
    }
    return tally;
}

ColorCount countColors(const std::vector<QRgb>& pixels) {
    for (int shift = 0;; ++shift) {
        if (auto tally = tallyColors(pixels, shift))
            return {shift, std::move(*tally)};
    }
}

// The more frequent first; among equally frequent ones the lower 0xRRGGBB first.
std::vector<QRgb> mostFrequentColors(ColorTally& tally) {
    std::vector<std::pair<QRgb, std::uint32_t>> counts;
    tally.forEach(
        [&](const ColorTally::Entry& entry) { counts.emplace_back(entry.color, entry.count); });
    const auto kept = std::min<std::size_t>(counts.size(), IndexedPicture::PaletteSize);
    std::partial_sort(counts.begin(), counts.begin() + std::ptrdiff_t(kept), counts.end(),
                      [](const auto& a, const auto& b) {
                          return a.second != b.second ? a.second > b.second : a.first < b.first;
                      });
    std::vector<QRgb> colors;
    for (std::size_t i = 0; i < kept; ++i)
        colors.push_back(counts[i].first);
    return colors;
}

Palette popularPalette(ColorCount& count) {
    Palette palette;
    palette.fill(PaddingGrey);
    const std::vector<QRgb> colors = mostFrequentColors(count.tally);
    for (std::size_t i = 0; i < colors.size(); ++i)
        palette[i] = rangeMiddle(colors[i], count.shift) | Opaque;
    return palette;
}

int squaredDistance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

std::uint8_t nearestEntry(const Palette& palette, QRgb color) {
    std::size_t best = 0;
    int bestDistance = squaredDistance(palette[0], color);
    for (std::size_t i = 1; i < palette.size() && bestDistance > 0; ++i) {
        const int distance = squaredDistance(palette[i], color);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return std::uint8_t(best);
}

// Each counted colour is matched once; its pixels then only look the answer up.
void matchCountedColors(ColorCount& count, const Palette& palette) {
    count.tally.forEach([&](ColorTally::Entry& entry) {
        entry.index = nearestEntry(palette, rangeMiddle(entry.color, count.shift));
    });
}

std::vector<std::uint8_t> paletteIndices(const std::vector<QRgb>& pixels, ColorCount& count) {
    const QRgb mask = coarseMask(count.shift);
    std::vector<std::uint8_t> indices;
    indices.reserve(pixels.size());
    for (const QRgb pixel : pixels)
        indices.push_back(count.tally.find(pixel & mask)->index);
    return indices;
}

} // namespace

IndexedPicture reduceColors(const QImage& image) {
    const std::vector<QRgb> pixels = rgbPixels(image);
    ColorCount count = countColors(pixels);
    IndexedPicture picture;
    picture.palette = popularPalette(count);
    matchCountedColors(count, picture.palette);
    picture.width = image.width();
    picture.height = image.height();
    picture.indices = paletteIndices(pixels, count);
    return picture;
}

} // namespace formats
