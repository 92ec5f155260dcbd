#pragma once

#include "platform/ErrorReport.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>

class QRubberBand;
class QWidget;

// What the mouse asks of a picture's view: a turn of the wheel zooms about the pointer, a box
// dragged with the left button zooms into it, and a double-click fits the view again. A box
// flatter than a few pixels zooms across only, one narrower zooms up only. It says what was
// asked, in the picture's pixels; the picture's owner works out what the view then shows.
class ZoomGestures : public QObject {
    Q_OBJECT
public:
    explicit ZoomGestures(QWidget* picture);

    // How to zoom, a paragraph of a picture's hint.
    static QString hint();

signals:
    // The view's spans times `factor` about the point: below 1 nearer, above 1 farther.
    void zoomAbout(QPoint at, double factor);
    // The view's part within the box, across and up or in one of the two.
    void zoomInto(QRect box, bool across, bool up);
    void fitAgain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* picture_;
    QRubberBand* band_;
    std::optional<QPoint> pressedAt_;
};

// The gestures on a view's picture, each handled as a control's event is by the view's
// zoomAbout, zoomInto and fitAgain, which say what the picture then shows.
template <typename View> void zoomByGestures(View* view) {
    auto* gestures = new ZoomGestures(view->picture());
    QObject::connect(gestures, &ZoomGestures::zoomAbout, view, [view](QPoint at, double factor) {
        platform::runHandler([&] { view->zoomAbout(at, factor); });
    });
    QObject::connect(gestures, &ZoomGestures::zoomInto, view,
                     [view](QRect box, bool across, bool up) {
                         platform::runHandler([&] { view->zoomInto(box, across, up); });
                     });
    QObject::connect(gestures, &ZoomGestures::fitAgain, view,
                     [view] { platform::runHandler([view] { view->fitAgain(); }); });
}
