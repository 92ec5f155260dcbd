#include "explorer/PictureView.h"
#include "support/PixelDifference.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

QImage filled(QSize size, qreal ratio, QColor color) {
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(color);
    return picture;
}

// The view repaints only the squares a new picture changes; what it shows must still be
// the new picture everywhere, whether the change is a speck, a line across squares or a
// picture of another size.
TEST(PictureView, ShowsEveryChangeOfANewPicture) {
    const QSize size(200, 150);
    PictureView view(size, [] {});
    view.resize(size);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const qreal ratio = view.devicePixelRatioF();
    QImage picture = filled(size, ratio, Qt::white);
    view.setPicture(picture);
    // What the screen shows of the window, not the widget painted anew.
    const auto shows = [&](const QImage& expected) {
        QApplication::processEvents();
        const QImage onScreen = view.screen()->grabWindow(view.winId()).toImage();
        return sample::pixelDifference(onScreen, expected);
    };
    EXPECT_EQ(shows(picture), "");

    picture.setPixel(picture.width() - 1, picture.height() - 1, qRgb(0, 0, 255));
    view.setPicture(picture);
    EXPECT_EQ(shows(picture), "");

    {
        QPainter painter(&picture);
        painter.setPen(QColor(128, 0, 0));
        painter.drawLine(3, 140, 190, 5);
    }
    view.setPicture(picture);
    EXPECT_EQ(shows(picture), "");

    const QImage other = filled(size, ratio, QColor(238, 245, 255));
    view.setPicture(other);
    EXPECT_EQ(shows(other), "");
}

// Asked to paint a region of separate squares, the view paints each from the same place of
// the picture, at the picture's pixel ratio, and nothing outside them.
TEST(PictureView, PaintsEachSquareOfARegionFromItsPlaceInThePicture) {
    const QSize size(200, 150);
    const QRegion asked = QRegion(32, 0, 32, 32) + QRegion(160, 96, 32, 32);
    for (const qreal ratio : {1.0, 2.0}) {
        PictureView view(size, [] {});
        view.resize(size);
        QImage picture(size * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y) % 256));
        view.setPicture(picture);

        QImage painted(picture.size(), QImage::Format_RGB32);
        painted.setDevicePixelRatio(ratio);
        painted.fill(Qt::black);
        view.render(&painted, QPoint(), asked, QWidget::DrawChildren);

        // The region's top left corner lands on the target's.
        QImage expected(picture.size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        const QPoint corner = asked.boundingRect().topLeft() * ratio;
        for (const QRect& square : asked) {
            const QRect pixels(square.topLeft() * ratio, square.size() * ratio);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    expected.setPixel(x - corner.x(), y - corner.y(), picture.pixel(x, y));
        }
        EXPECT_EQ(sample::pixelDifference(painted, expected), "") << "ratio " << ratio;
    }
}

} // namespace
