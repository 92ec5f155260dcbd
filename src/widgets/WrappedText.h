#pragma once

#include <QLabel>
#include <QStringList>

// A text that wraps, kept at least as high as its lines need at the narrowest it may be. A
// layout gives a plain wrapped label the height of its one-line size, and a window at its
// smallest then cuts off its second line. It asks no layout for a height at its width: a
// column of panels that does gives each panel the height its parts would like at that width,
// not the least they need, and squeezes the others' rows together to make up for it.
class WrappedText : public QLabel {
    Q_OBJECT
public:
    WrappedText(int narrowestWidth, QWidget* parent);

    void setWrappedText(const QString& text);
    // From now on it keeps the room of the tallest of these texts and of every text it says,
    // shown or hidden: a message that comes, grows, shrinks or goes then moves nothing below.
    void keepRoomFor(const QStringList& texts);
    bool hasHeightForWidth() const override { return false; }

private:
    int narrowest_;
    bool keepsRoom_ = false;
    int room_ = 0;
};

// The narrowest a text across one of the Explorer's panels may be, in the panel's font.
int panelTextWidth(const QWidget& panel);
