#pragma once

#include "formats/MetafileCanvas.h"
#include "formats/PictureInfo.h"

#include <QByteArray>

namespace formats {

// The recorded picture as a PDF document of one page exactly the size the picture has on
// the screen, whose drawing keeps the recording's units, scaled onto the page, so it scales
// without loss: the curves as polylines, the text as text in the picture's typeface, which
// the document embeds. Written by the toolkit's PDF writer, with the title given; the
// document records the moment it was made.
QByteArray pdfFileBytes(const MetafileCanvas& picture, const PictureInfo& info);

} // namespace formats
