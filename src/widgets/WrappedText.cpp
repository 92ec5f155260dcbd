#include "widgets/WrappedText.h"

#include <algorithm>

WrappedText::WrappedText(int narrowestWidth, QWidget* parent)
    : QLabel(parent), narrowest_(narrowestWidth) {
    setWordWrap(true);
    setMinimumWidth(narrowest_);
}

void WrappedText::setWrappedText(const QString& text) {
    setText(text);
    // An empty text has no height for a width: it needs none.
    const int needed = std::max(0, heightForWidth(narrowest_));
    room_ = keepsRoom_ ? std::max(room_, needed) : needed;
    setMinimumHeight(room_);
}

void WrappedText::keepRoomFor(const QStringList& texts) {
    keepsRoom_ = true;
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    // A shorter text begins where the room begins.
    setAlignment((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    const QString said = text();
    for (const QString& other : texts)
        setWrappedText(other);
    setWrappedText(said);
}

int panelTextWidth(const QWidget& panel) {
    return panel.fontMetrics().horizontalAdvance(QStringLiteral("0")) * 40;
}
