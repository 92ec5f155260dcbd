#pragma once

#include <QWidget>

#include <functional>

class Presented;

// The full-screen view's picture: paints what is presented as it stands, pixel for pixel,
// and says when its size changes so that it can be drawn anew. A full-screen picture is
// millions of pixels: it is painted from where it is drawn, never copied, and only where a
// frame changed it.
class PresentationPicture : public QWidget {
    Q_OBJECT
public:
    PresentationPicture(const Presented& presented, std::function<void()> resized, QWidget* parent);

    // The picture as it stands.
    const QImage& picture() const;
    // Repaints where the picture changed.
    void changed(const QRegion& region) { update(region); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const Presented& presented_;
    std::function<void()> resized_;
};
