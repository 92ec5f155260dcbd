#include "shell/WrappedText.h"

#include <algorithm>

WrappedText::WrappedText(int narrowestWidth, QWidget* parent)
    : QLabel(parent), narrowest_(narrowestWidth) {
    setWordWrap(true);
    setMinimumWidth(narrowest_);
}

void WrappedText::setWrappedText(const QString& text) {
    setText(text);
    // An empty text has no height for a width: it needs none.
    setMinimumHeight(std::max(0, heightForWidth(narrowest_)));
}

int panelTextWidth(const QWidget& panel) {
    return panel.fontMetrics().horizontalAdvance(QStringLiteral("0")) * 40;
}
