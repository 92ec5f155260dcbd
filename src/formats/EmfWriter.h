#pragma once

#include "formats/MetafileCanvas.h"

#include <QByteArray>

namespace formats {

// The recorded picture as an enhanced metafile. The header frames the whole picture in
// hundredths of a millimetre at 96 units per inch and names a 96 dpi reference screen,
// so one logical unit is one reference pixel; the drawing keeps its exact 32-bit
// coordinates. Save the bytes with saveWholeFile.
QByteArray enhancedMetafileBytes(const MetafileCanvas& picture);

} // namespace formats
