#include "platform/LineStamps.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>

#include <random>
#include <string>

namespace {

using platform::LineStamps;
using platform::TColor;

QImage blankPicture(int ratio) {
    QImage picture(300 * ratio, 200 * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    return picture;
}

void paintLine(QImage& picture, QPoint from, QPoint to, TColor color, int width) {
    QPainter painter(&picture);
    painter.setPen(QPen(platform::toQColor(color), width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

// Lines of every run and rise a curve takes, in the pens the pictures use, at both pixel
// ratios, each put down where the previous ones lie, set the pixels the painter sets for
// them, line after line; those reaching past an edge are left to the painter.
TEST(LineStamps, PutDownEveryLineAsThePainterDrawsIt) {
    std::mt19937 random(7);
    const TColor colors[] = {platform::clBlack, platform::rgb(0, 0, 255), platform::rgb(128, 0, 0),
                             platform::rgb(0xE0, 0x80, 0x30)};
    for (const int ratio : {1, 2}) {
        QImage stamped = blankPicture(ratio);
        QImage painted = blankPicture(ratio);
        int put = 0;
        for (int i = 0; i < 3000; ++i) {
            const QPoint from(int(random() % 320) - 10, int(random() % 220) - 10);
            const int reach = i % 3 == 0 ? 150 : 4;
            const QPoint to = from + QPoint(int(random() % (2 * reach + 1)) - reach,
                                            int(random() % (2 * reach + 1)) - reach);
            const TColor color = colors[random() % 4];
            const int width = 1 + int(random() % 3);
            if (LineStamps::ofThisThread().put(stamped, from, to, color, width))
                ++put;
            else
                paintLine(stamped, from, to, color, width);
            paintLine(painted, from, to, color, width);
        }
        EXPECT_EQ(stamped, painted) << "ratio " << ratio;
        EXPECT_GT(put, 2000) << "ratio " << ratio;
    }
}

// What the stamps leave to the painter, the picture untouched: a pixel ratio that is not
// whole, a picture of another form, one shared with another holder, a line past an edge.
TEST(LineStamps, LeaveToThePainterWhatTheyCannotPutDownExactly) {
    LineStamps& stamps = LineStamps::ofThisThread();
    QImage fractional(150, 100, QImage::Format_RGB32);
    fractional.setDevicePixelRatio(1.5);
    fractional.fill(Qt::white);
    QImage argb(100, 100, QImage::Format_ARGB32_Premultiplied);
    argb.fill(Qt::white);
    QImage shared = blankPicture(1);
    const QImage holder = shared;
    QImage edge = blankPicture(1);
    for (QImage* picture : {&fractional, &argb, &shared, &edge}) {
        const QImage before = picture->copy();
        const QPoint from = picture == &edge ? QPoint(299, 10) : QPoint(10, 10);
        EXPECT_FALSE(stamps.put(*picture, from, from + QPoint(2, 3), platform::clBlack, 2));
        EXPECT_EQ(*picture, before);
    }
    EXPECT_EQ(holder.constBits(), shared.constBits());
}

} // namespace
