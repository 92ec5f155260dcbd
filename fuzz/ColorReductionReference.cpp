/*
 * Works out a 256-entry palette and one palette index per pixel from the pixels alone. The number
 * of low bits to drop is settled first, because the palette and the matching both depend on it.
 * The coarse colours are then ranked by frequency to fill the palette, and last each pixel's
 * coarse colour is matched to its nearest entry.
 */
#include "ColorReductionReference.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

constexpr std::size_t MostCountedColors = 4096;
constexpr QRgb Grey = 0xFF808080u;

int channel(QRgb color, int shift) {
    return int(color >> shift) & 0xFF;
}

QRgb fromChannels(int red, int green, int blue) {
    return QRgb(red) << 16 | QRgb(green) << 8 | QRgb(blue);
}

// With 3 bits dropped, 0xFF becomes 0xF8 and 0x07 becomes 0. The top byte is lost as well, since
// only three channels are put back.
QRgb withoutLowBits(QRgb color, int bits) {
    const auto cut = [bits](int value) { return value >> bits << bits; };
    return fromChannels(cut(channel(color, 16)), cut(channel(color, 8)), cut(channel(color, 0)));
}

// A coarse colour stands for the middle of the values it covers, the upper of two middles.
QRgb rangeMiddle(QRgb coarse, int bits) {
    // For 3 bits half is 4, so 0xF8 becomes 0xFC; for 0 bits half is 0 and the colour stays as it
    // is. No channel can pass 255, because its low bits were cleared before.
    const int half = (1 << bits) / 2;
    return fromChannels(channel(coarse, 16) + half, channel(coarse, 8) + half,
                        channel(coarse, 0) + half);
}

std::vector<QRgb> coarseColors(const std::vector<QRgb>& pixels, int bits) {
    std::vector<QRgb> colors;
    colors.reserve(pixels.size());
    for (const QRgb pixel : pixels)
        colors.push_back(withoutLowBits(pixel, bits));
    return colors;
}

std::size_t distinctCount(std::vector<QRgb> colors) {
    std::sort(colors.begin(), colors.end());
    return std::size_t(std::unique(colors.begin(), colors.end()) - colors.begin());
}

int fewestDroppedBits(const std::vector<QRgb>& pixels) {
    int bits = 0;
    // Ends at 4 bits at the latest: 16 values per channel make 16 * 16 * 16 = 4096 colours, which
    // is not above the limit.
    while (distinctCount(coarseColors(pixels, bits)) > MostCountedColors)
        ++bits;
    return bits;
}

std::array<QRgb, 256> popularPalette(const std::vector<QRgb>& pixels, int bits) {
    std::vector<QRgb> colors = coarseColors(pixels, bits);
    std::sort(colors.begin(), colors.end());
    // Each colour with its count negated, so that sorting puts the most frequent first
    // and, among equally frequent ones, the lowest colour first.
    std::vector<std::tuple<long, QRgb>> ranked;
    for (auto run = colors.begin(); run != colors.end();) {
        // Equal colours lie side by side after the sort, so the distance to the next greater one
        // is the count.
        const auto runEnd = std::upper_bound(run, colors.end(), *run);
        ranked.emplace_back(-(runEnd - run), *run);
        run = runEnd;
    }
    std::sort(ranked.begin(), ranked.end());
    std::array<QRgb, 256> palette;
    palette.fill(Grey);
    for (std::size_t i = 0; i < std::min(ranked.size(), palette.size()); ++i)
        palette[i] = 0xFF000000u | rangeMiddle(std::get<1>(ranked[i]), bits);
    return palette;
}

// The top byte takes no part, so opaque palette entries compare correctly with colours that have
// none. The largest sum, 3 * 255 * 255 = 195075, fits an int.
int squaredDifference(QRgb a, QRgb b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        const int d = channel(a, shift) - channel(b, shift);
        sum += d * d;
    }
    return sum;
}

int lowestNearest(const std::array<QRgb, 256>& palette, QRgb color) {
    std::array<int, 256> distances;
    for (std::size_t i = 0; i < palette.size(); ++i)
        distances[i] = squaredDifference(palette[i], color);
    // min_element gives the first of equal minima, so a tie goes to the lowest index, also among
    // the grey entries.
    return int(std::min_element(distances.begin(), distances.end()) - distances.begin());
}

} // namespace

ExpectedReduction expectedReduction(const std::vector<QRgb>& pixels) {
    ExpectedReduction expected;
    expected.droppedBits = fewestDroppedBits(pixels);
    expected.palette = popularPalette(pixels, expected.droppedBits);
    std::map<QRgb, int> nearest;
    for (const QRgb pixel : pixels) {
        const QRgb matched =
            rangeMiddle(withoutLowBits(pixel, expected.droppedBits), expected.droppedBits);
        // Pixels matched by the same colour share one search; the 0 only holds the place until the
        // index is known.
        const auto [entry, isNew] = nearest.try_emplace(matched, 0);
        if (isNew)
            entry->second = lowestNearest(expected.palette, matched);
        expected.indices.push_back(entry->second);
    }
    return expected;
}
