#pragma once

#include <QByteArray>
#include <QImage>

namespace formats {

// The bytes of a Windows bitmap file of the picture: uncompressed, 24 bits per pixel, rows
// bottom-up, 96 dots per inch. Pixel for pixel the picture.
QByteArray bmpFileBytes(const QImage& image);

} // namespace formats
