#pragma once

#include <QByteArray>
#include <QImage>

namespace formats {

// The bytes of a PNG file of the picture, pixel for pixel, written by the toolkit's PNG
// writer. Throws std::runtime_error with its message when it fails.
QByteArray pngFileBytes(const QImage& image);

} // namespace formats
