#pragma once

#include <QByteArray>
#include <QImage>

namespace formats {

// The bytes of a GIF87a file of the picture: one image at (0, 0) of the picture's size,
// not interlaced, in a 256-entry global colour table made by reduceColors(), with no
// extension blocks. Throws std::runtime_error with the GIF library's message on failure.
QByteArray gifFileBytes(const QImage& image);

} // namespace formats
