#pragma once

#include <QRgb>

#include <array>
#include <vector>

// What reducing a picture's colours must give, worked out plainly from its pixels.
struct ExpectedReduction {
    // Low bits dropped from every channel before the colours were counted.
    int droppedBits = 0;
    // Opaque entries; the popular colours first, grey after them.
    std::array<QRgb, 256> palette{};
    // For each pixel, the lowest index among the entries nearest to the colour it is
    // matched by: its own, or the middle of its range when bits were dropped.
    std::vector<int> indices;
};

// The pixels as 0x00RRGGBB, row by row.
ExpectedReduction expectedReduction(const std::vector<QRgb>& pixels);
