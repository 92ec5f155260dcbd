#include "app/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor FoxOrange(214, 96, 28);
const QColor FoxDark(120, 48, 14);
const QColor Cream(250, 240, 225);

QImage transparentPicture(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage foxHeadPicture(int size) {
    QImage image = transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32-unit grid, the icon's own size.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(FoxDark, 1));

    // Ears, then the head: a broad brow narrowing to the snout.
    p.setBrush(FoxOrange);
    p.drawPolygon(QPolygonF({{3, 2}, {13, 9}, {6, 15}}));
    p.drawPolygon(QPolygonF({{29, 2}, {19, 9}, {26, 15}}));
    p.setBrush(FoxDark);
    p.drawPolygon(QPolygonF({{5, 5}, {10, 9}, {7, 12}}));
    p.drawPolygon(QPolygonF({{27, 5}, {22, 9}, {25, 12}}));

    p.setBrush(FoxOrange);
    p.drawPolygon(QPolygonF({{4, 12}, {10, 7}, {22, 7}, {28, 12}, {27, 18}, {16, 30}, {5, 18}}));

    // White cheeks that meet at the muzzle.
    p.setPen(Qt::NoPen);
    p.setBrush(Cream);
    p.drawPolygon(QPolygonF({{5, 18}, {12, 19}, {16, 29}}));
    p.drawPolygon(QPolygonF({{27, 18}, {20, 19}, {16, 29}}));

    // Eyes and nose.
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(11.5, 14.5), 1.6, 2.0);
    p.drawEllipse(QPointF(20.5, 14.5), 1.6, 2.0);
    p.drawEllipse(QPointF(16, 28), 2.2, 1.6);
    return image;
}

QImage floppyDiskPicture() {
    QImage image = transparentPicture(15);
    QPainter p(&image);
    // Body with a notched corner, the metal shutter at the top, the label below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 120));
    p.drawPolygon(QPolygon({{0, 0}, {13, 0}, {15, 2}, {15, 15}, {0, 15}}));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(3, 0, 8, 5);
    p.setBrush(QColor(40, 60, 120));
    p.drawRect(8, 1, 2, 3);
    p.setBrush(Qt::white);
    p.drawRect(2, 8, 11, 7);
    p.setBrush(QColor(170, 170, 180));
    p.drawRect(4, 10, 7, 1);
    p.drawRect(4, 12, 7, 1);
    return image;
}
