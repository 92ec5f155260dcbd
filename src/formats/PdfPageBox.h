#pragma once

#include <QByteArray>
#include <QSizeF>

namespace formats {

// Gives the one page of a PDF document written by the toolkit its exact size in points.
// The toolkit rounds a page to whole points and turns its drawing upside down about the
// rounded height; the page's box becomes the exact width and height below that rounded
// top, where the drawing lies. The box is written over the old one in as many bytes, so the
// document's table of object offsets still holds. Raises std::runtime_error for a
// document whose one page box cannot be found or rewritten.
void setExactPageBox(QByteArray& pdf, QSizeF points);

} // namespace formats
