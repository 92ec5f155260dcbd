#pragma once

#include <QLineEdit>

// A field of a number that shows it to the digits a class reads (6.667e-05), and exactly
// (6.666666666666667e-05) once someone turns to it: a click, a key, or the keyboard focus
// moved there by Tab or a shortcut, not by a window opening. So a copy takes the exact value,
// and leaving the field untouched gives back the exact value, not its rounded text. Its hint
// is the meaning given, with the exact value.
class ReadableNumberField : public QLineEdit {
    Q_OBJECT
public:
    ReadableNumberField(const QString& meaning, QWidget* parent);

    // Shows the value, as the program sets it: not typed in.
    void setValue(double value);
    double value() const { return value_; }
    // The meaning its hint gives from the next value on.
    void setMeaning(const QString& meaning) { meaning_ = meaning; }
    // Whether the text was typed or pasted since the program last set the value.
    bool typedIn() const { return isModified(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showValue(bool exact);
    // The exact value in place of the rounded one, unless something was typed.
    void turnedTo();

    QString meaning_;
    double value_ = 0;
    bool exact_ = false;
};
