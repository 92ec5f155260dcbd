#pragma once

#include <QImage>

#include <cstdio>
#include <string>

namespace sample {

// Where two pictures first differ, or "" when they are the same size and every pixel's
// red, green and blue are equal.
inline std::string pixelDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
               " instead of " + std::to_string(expected.width()) + "x" +
               std::to_string(expected.height());
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y) & RGB_MASK;
            const QRgb e = expected.pixel(x, y) & RGB_MASK;
            if (a != e) {
                char text[80];
                std::snprintf(text, sizeof text, "pixel (%d, %d) is #%06X instead of #%06X", x, y,
                              a, e);
                return text;
            }
        }
    }
    return "";
}

} // namespace sample
