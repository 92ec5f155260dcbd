#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// What the full-screen view shows: a picture drawn at the screen's size and scale, brought up
// to date at each of the view's frames.
class Presented {
public:
    virtual ~Presented() = default;

    // The picture at the view's size and pixel ratio, drawn at the scale; nothing when it
    // would be the picture of the last frame.
    virtual const QImage* frame(QSize size, qreal ratio, int scale) = 0;
    // Whether it shows the window's run as it grows, whose read-outs then go with it.
    virtual bool showsRun() const = 0;
    // What a screen reader says of it.
    virtual QString name() const = 0;
    virtual QString description() const = 0;
};
