#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

namespace formats {

// A picture held as an 8-bit indexed file holds it: a palette and one index per pixel.
struct IndexedPicture {
    static constexpr int PaletteSize = 256;

    std::array<QRgb, PaletteSize> palette{};
    int width = 0;
    int height = 0;
    // Row by row from the top.
    std::vector<std::uint8_t> indices;
};

// Reduces a picture to its most popular colours:
// - the colours are counted and the up to 256 most frequent become the palette, the more
//   frequent first and, among equally frequent ones, the lower 0xRRGGBB value first; the
//   entries left over are grey (128, 128, 128);
// - every pixel takes the entry nearest to its colour by the sum of the squared red, green
//   and blue differences, the lowest index on a tie.
// So a picture of at most 256 colours keeps every pixel exactly.
//
// A picture of more than 4096 colours is counted coarser: the same low bits of every
// channel are dropped until at most 4096 colours remain. Each coarse colour then stands
// for the middle of the range of colours it covers, in the palette and when pixels are
// matched: all pixels of one range take the entry nearest to that middle.
IndexedPicture reduceColors(const QImage& image);

} // namespace formats
