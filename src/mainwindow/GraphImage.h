#pragma once

#include "mainwindow/RepaintThrottle.h"
#include "platform/RasterCanvas.h"

#include <QWidget>

#include <functional>
#include <memory>

// The graph picture: shows, pixel for pixel, a picture that keeps everything drawn on it.
// The picture is made, white, at the control's size the first time it or its canvas is
// asked for. Until then the control paints what the picture would hold, the empty graph
// when it was drawn, straight onto the screen: a window that has not run yet holds no
// picture. A right-click asks for the graph's menu; the window opens it from the keyboard.
class GraphImage : public QWidget {
    Q_OBJECT
public:
    explicit GraphImage(QWidget* parent = nullptr);

    platform::RasterCanvas& canvas();
    // The picture as it stands.
    const QImage& picture();
    // Paints the empty graph over the picture, or on the screen while there is none; it
    // covers whatever waited to be drawn.
    void drawEmptyGraph();
    // Drawing that waits until the picture is next painted, read or drawn on: a run draws on
    // it every 40th step, far more often than anything looks, and one painter for all that
    // waited costs far less than one each. `draw` draws what waits; drawLater() says that
    // something does, and it shows at the next repaint.
    void setWaitingDrawing(std::function<void(platform::RasterCanvas&)> draw);
    void drawLater();
    // While held, what is drawn shows at the display's rate rather than at once.
    void holdRepaints() { throttle_.hold(); }
    void releaseRepaints() { throttle_.release(); }

signals:
    void menuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The empty graph at the control's size, on the picture or on the screen.
    void paintEmptyGraph(platform::Canvas& canvas) const;
    void drawWaiting();

    std::unique_ptr<platform::RasterCanvas> canvas_;
    // The empty graph was drawn while there was no picture.
    bool emptyGraph_ = false;
    std::function<void(platform::RasterCanvas&)> waitingDrawing_;
    bool waiting_ = false;
    // What is drawn while it waited is shown by the repaint drawLater() asked for.
    bool drawingWaiting_ = false;
    RepaintThrottle throttle_{this};
};
