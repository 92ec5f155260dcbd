#include "shell/PictureView.h"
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

} // namespace
