#pragma once

#include <QString>

namespace formats {

// The font-family list an SVG image gives for a face: the face itself, then faces that set
// text the same way on a machine without it, then the generic family, so that a reader
// never falls back to a face of another kind.
QString svgFontFamilies(const QString& face);

} // namespace formats
