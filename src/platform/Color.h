/*
 * Packs three colour channels into one integer, red in the lowest byte, and unpacks them again for
 * Qt.
 */
#pragma once

#include <QColor>

#include <cstdint>

namespace platform {

// A colour as the desktop stores it: 0x00BBGGRR.
using TColor = std::uint32_t;

// Each channel is widened before its shift: rgb(128, 0, 0) gives 0x000080.
constexpr TColor rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}
constexpr std::uint8_t red(TColor c) {
    return c & 0xFF;
}
constexpr std::uint8_t green(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t blue(TColor c) {
    return (c >> 16) & 0xFF;
}

constexpr TColor clBlack = rgb(0, 0, 0);
constexpr TColor clMaroon = rgb(128, 0, 0);
constexpr TColor clBlue = rgb(0, 0, 255);
constexpr TColor clGreen = rgb(0, 128, 0);
constexpr TColor clWhite = rgb(255, 255, 255);

// The top byte is ignored, and the QColor is fully opaque.
inline QColor toQColor(TColor c) {
    return QColor(red(c), green(c), blue(c));
}

} // namespace platform
