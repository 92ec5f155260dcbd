#include "widgets/ReadableNumberField.h"

#include "export/ReadableNumber.h"
#include "platform/Numbers.h"

#include <QFocusEvent>

ReadableNumberField::ReadableNumberField(const QString& meaning, QWidget* parent)
    : QLineEdit(parent), meaning_(meaning) {
    setToolTip(meaning_);
}

void ReadableNumberField::setValue(double value) {
    value_ = value;
    showValue(exact_ && hasFocus());
    setModified(false);
    setToolTip(meaning_ + QLatin1Char('\n') +
               tr("Exact value: %1").arg(QString::fromStdString(platform::shortestText(value))));
}

// The exact text is in place before the field selects its text on a Tab or places the
// cursor at a click.
void ReadableNumberField::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
        reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        turnedTo();
    QLineEdit::focusInEvent(event);
}

// Leaving the field finishes its editing first, which may set a new value.
void ReadableNumberField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!isModified())
        showValue(false);
}

void ReadableNumberField::keyPressEvent(QKeyEvent* event) {
    turnedTo();
    QLineEdit::keyPressEvent(event);
}

void ReadableNumberField::mousePressEvent(QMouseEvent* event) {
    turnedTo();
    QLineEdit::mousePressEvent(event);
}

// A text selected whole stays selected whole, so that what is typed next replaces it.
void ReadableNumberField::turnedTo() {
    if (exact_ || isModified())
        return;
    const bool whole = hasSelectedText() && selectedText() == text();
    showValue(true);
    if (whole)
        selectAll();
}

void ReadableNumberField::showValue(bool exact) {
    exact_ = exact;
    const QString text =
        QString::fromStdString(exact ? platform::shortestText(value_) : readableNumber(value_));
    if (text != this->text())
        setText(text);
}
