#pragma once

#include "formats/MetafileCanvas.h"

#include <QByteArray>

namespace formats {

// The recorded picture as an SVG image of its size at 96 units per inch: the curves as
// polylines, the text as text in the picture's typeface. Written by the toolkit's SVG
// generator.
QByteArray svgFileBytes(const MetafileCanvas& picture);

} // namespace formats
