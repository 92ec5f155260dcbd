#include "explorer/AlternatingCopies.h"

#include <cstring>

QImage& AlternatingCopies::of(const QImage& picture) {
    QImage& copy = buffers_[next_];
    next_ = 1 - next_;
    // A buffer another holder still shares, such as the clipboard, is left to it.
    if (copy.isDetached() && copy.size() == picture.size() && copy.format() == picture.format() &&
        copy.bytesPerLine() == picture.bytesPerLine()) {
        std::memcpy(copy.bits(), picture.constBits(), std::size_t(picture.sizeInBytes()));
        copy.setDevicePixelRatio(picture.devicePixelRatio());
    } else {
        copy = picture.copy();
    }
    return copy;
}
