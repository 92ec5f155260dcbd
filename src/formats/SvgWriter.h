#pragma once

#include "formats/MetafileCanvas.h"
#include "formats/PictureInfo.h"

#include <QByteArray>

namespace formats {

// The recorded picture as an SVG image the size the picture has on the screen, whose
// drawing keeps the recording's units, so it scales without loss: the curves as polylines,
// the text as text in the picture's typeface, named with faces that stand in for it.
// Written by the toolkit's SVG generator, with the title and description given.
QByteArray svgFileBytes(const MetafileCanvas& picture, const PictureInfo& info);

} // namespace formats
