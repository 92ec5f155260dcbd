#pragma once

#include "platform/RasterCanvas.h"
#include "shell/RepaintThrottle.h"

#include <QWidget>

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
    // Paints the empty graph over the picture, or on the screen while there is none.
    void drawEmptyGraph();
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

    std::unique_ptr<platform::RasterCanvas> canvas_;
    // The empty graph was drawn while there was no picture.
    bool emptyGraph_ = false;
    RepaintThrottle throttle_{this};
};
