#pragma once

#include <QSize>
#include <QString>

namespace formats {

// What an SVG or PDF file says of its picture beside the drawing. The file claims the size
// the picture has on the screen, at 96 pixels per inch, so that it arrives in a document at
// that size whatever scale its recording was drawn at; readers show the title and the
// description in their file properties.
struct PictureInfo {
    QSize screenSize;
    QString title;
    QString description;
};

} // namespace formats
