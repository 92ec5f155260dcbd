#pragma once

#include "formats/MetafileCanvas.h"

#include <QByteArray>

namespace formats {

// The recorded picture as a PDF document of one page exactly the picture's size at 96 units
// per inch: the curves as polylines, the text as text in the picture's typeface, which the
// document embeds. Written by the toolkit's PDF writer; the document
// records the moment it was made.
QByteArray pdfFileBytes(const MetafileCanvas& picture);

} // namespace formats
