#pragma once

#include <QImage>

// Copies of a picture for a view to hold, made in two buffers that take turns: the view holds
// the last copy while the next is made in the other buffer, so a frame neither draws on a
// picture the view shares, which would copy it first, nor asks for new memory.
class AlternatingCopies {
public:
    // A copy of the picture, not shared, to draw on before the view is given it.
    QImage& of(const QImage& picture);

private:
    QImage buffers_[2];
    int next_ = 0;
};
