#include "explorer/AlternatingCopies.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace {

QImage filled(QRgb colour) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.setDevicePixelRatio(2);
    picture.fill(colour);
    return picture;
}

// As a view uses them: it holds the last copy while the next is drawn on. Each copy holds
// the picture as given; drawing on it touches neither the picture nor the copy the view
// holds; a buffer the view let go is used again, and one that someone else kept is left to
// them.
TEST(AlternatingCopies, GiveUnsharedCopiesAndLeaveWhatOthersHoldAlone) {
    AlternatingCopies copies;
    const QImage red = filled(qRgb(255, 0, 0));
    const QImage green = filled(qRgb(0, 255, 0));
    QImage view = copies.of(red);
    EXPECT_EQ(view, red);
    EXPECT_EQ(view.devicePixelRatio(), 2);
    const uchar* firstBuffer = view.constBits();

    QImage& next = copies.of(green);
    next.setPixel(0, 0, qRgb(0, 0, 255));
    EXPECT_EQ(green.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(view, red);
    view = next;

    QImage& again = copies.of(red);
    EXPECT_EQ(again, red);
    EXPECT_EQ(again.constBits(), firstBuffer);
    EXPECT_EQ(view.pixel(0, 0), qRgb(0, 0, 255));

    const QImage kept = view;
    view = again;
    copies.of(red).fill(qRgb(0, 0, 0));
    EXPECT_EQ(kept.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(kept.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(view, red);
}

} // namespace
