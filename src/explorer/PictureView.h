#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

// Shows a picture drawn elsewhere, pixel for pixel, and says when its size changes so that
// the picture can be drawn anew at the new size.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(QSize preferredSize, std::function<void()> resized, QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // How many pictures it was given: whoever shows the same picture elsewhere knows by it
    // that there is a new one.
    std::uint64_t changes() const { return changes_; }

    QSize sizeHint() const override { return preferredSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize preferredSize_;
    std::function<void()> resized_;
    QImage picture_;
    std::uint64_t changes_ = 0;
};
