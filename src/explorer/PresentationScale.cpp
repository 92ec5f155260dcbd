/*
 * Works out the full-screen scale and layout size in whole numbers.
 */
#include "explorer/PresentationScale.h"

#include <algorithm>

namespace {

constexpr int LayoutWidth = 640;
constexpr int LayoutHeight = 360;

// The nearest whole number of `unit`s in `length`.
int nearestMultiple(int length, int unit) {
    return (length + unit / 2) / unit;
}

} // namespace

int presentationScale(QSize screen) {
    // The tighter side decides: 3440 x 1440 gives 5 across, 4 up, so 4.
    return std::max(1, std::min(nearestMultiple(screen.width(), LayoutWidth),
                                nearestMultiple(screen.height(), LayoutHeight)));
}

QSize layoutSizeAt(QSize picture, int scale) {
    // At scale 3, 1920 gives 641.
    return {(picture.width() + scale) / scale, (picture.height() + scale) / scale};
}
