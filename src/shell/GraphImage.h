#pragma once

#include "platform/RasterCanvas.h"
#include "shell/RepaintThrottle.h"

#include <QWidget>

#include <memory>

// The graph picture: shows, pixel for pixel, a picture that keeps everything drawn on it.
// The picture is made, white, at the control's size the first time its canvas is asked for.
// A right-click, or the context-menu key or Shift+F10 while it has the focus, asks for the
// graph's menu.
class GraphImage : public QWidget {
    Q_OBJECT
public:
    explicit GraphImage(QWidget* parent = nullptr);

    platform::RasterCanvas& canvas();
    // The picture as it stands; null before the canvas was first asked for.
    const QImage& picture() const;
    // While held, what is drawn shows at the display's rate rather than at once.
    void holdRepaints() { throttle_.hold(); }
    void releaseRepaints() { throttle_.release(); }

signals:
    void menuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<platform::RasterCanvas> canvas_;
    RepaintThrottle throttle_{this};
};
