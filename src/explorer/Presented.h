#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>

// What the full-screen view shows: a picture drawn at the screen's size and scale, brought up
// to date at each of the view's frames, which the view paints from where it stands.
class Presented {
public:
    virtual ~Presented() = default;

    // Brings the picture up to the view's size, pixel ratio and scale, and to what it shows.
    // Returns where it changed, in the view's units: all of it when drawn anew, nothing when
    // it stands as it was.
    virtual QRegion bringUp(QSize size, qreal ratio, int scale) = 0;
    // The picture as it stands; a null picture before the first bringUp.
    virtual const QImage& picture() const = 0;
    // Whether it shows the window's run as it grows, whose read-outs then go with it.
    virtual bool showsRun() const = 0;
    // What a screen reader says of it.
    virtual QString name() const = 0;
    virtual QString description() const = 0;
};
