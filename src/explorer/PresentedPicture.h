#pragma once

#include "explorer/Presented.h"
#include "lab/ExplorerHost.h"
#include "platform/RasterCanvas.h"

#include <QElapsedTimer>
#include <QPointer>

#include <cstdint>
#include <memory>

class PictureFrame;
class QWidget;

// One of the Explorer's pictures as the full-screen view shows it: what the Explorer shows,
// drawn whole at the screen's size whenever the Explorer shows it anew, and while the run goes
// on no more often than leaves the run most of the time.
class PresentedPicture : public Presented {
public:
    PresentedPicture(PictureFrame& frame, const ExplorerHost& host);

    QRegion bringUp(QSize size, qreal ratio, int scale) override;
    const QImage& picture() const override;
    // The phase plane and the time plot show the run, the sweep plot does not.
    bool showsRun() const override { return showsRun_; }
    QString name() const override;
    QString description() const override;

private:
    QPointer<PictureFrame> frame_;
    const ExplorerHost& host_;
    bool showsRun_;
    std::unique_ptr<platform::RasterCanvas> drawing_;
    std::uint64_t drawnChanges_ = 0;
    QSize drawnSize_;
    qreal drawnRatio_ = 0;
    int drawnScale_ = 0;
    // How long the last drawing took, and the time since it ended.
    qint64 drawingTime_ = 0;
    QElapsedTimer sinceDrawn_;
};

// The picture F11 shows full screen in a window of the Explorer's: the one that holds the
// focus, else the one under the pointer, else the uppermost one shown.
PictureFrame* pictureToPresent(QWidget& window);
