#include "shell/WrappedText.h"

WrappedText::WrappedText(int narrowestWidth, QWidget* parent)
    : QLabel(parent), narrowest_(narrowestWidth) {
    setWordWrap(true);
    setMinimumWidth(narrowest_);
}

void WrappedText::setWrappedText(const QString& text) {
    setText(text);
    setMinimumHeight(heightForWidth(narrowest_));
}
