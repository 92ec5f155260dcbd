#pragma once

#include <QLabel>

// A text that wraps, kept at least as high as its lines need at the narrowest it may be. A
// layout gives a plain wrapped label the height of its one-line size, and a window at its
// smallest then cuts off its second line.
class WrappedText : public QLabel {
    Q_OBJECT
public:
    WrappedText(int narrowestWidth, QWidget* parent);

    void setWrappedText(const QString& text);

private:
    int narrowest_;
};
