/*
 * Encodes the image into a byte array through a memory buffer and turns an encoder failure into an
 * exception.
 */
#include "formats/PngWriter.h"

#include <QBuffer>
#include <QImageWriter>

#include <stdexcept>

namespace formats {

QByteArray pngFileBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw std::runtime_error(writer.errorString().toStdString());
    return bytes;
}

} // namespace formats
