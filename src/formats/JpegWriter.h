#pragma once

#include <QByteArray>
#include <QImage>

namespace formats {

// The bytes of a JPEG file of the picture: baseline JFIF in YCbCr with the colour halved
// both ways, at the highest quality (every quantisation step 1). Throws std::runtime_error
// with the JPEG library's message when compression fails.
QByteArray jpegFileBytes(const QImage& image);

} // namespace formats
