#pragma once

#include "formats/MetafileCanvas.h"

#include <QByteArray>

namespace formats {

// The recorded picture as a placeable classic metafile: a placeable header giving the
// picture's size at 96 units per inch, a window of the picture's size in logical units,
// and the drawing. Coordinates are 16-bit in this format: lines reaching beyond that range
// are cut at its edge, rectangles are cut to it and text placed outside it is left out.
// Raises platform::ERangeError when the picture itself is too large for the format. Save the bytes
// with saveWholeFile.
QByteArray placeableMetafileBytes(const MetafileCanvas& picture);

} // namespace formats
