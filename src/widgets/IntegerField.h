#pragma once

#include <QLineEdit>

#include <cstdint>
#include <optional>

// Reads a text as a signed 32-bit integer: leading spaces, at most one sign, then decimal
// digits or a hexadecimal number after "$", "x", "X", "0x" or "0X", and nothing after.
// A hexadecimal bit pattern is taken as signed. Empty when the text is no such number.
std::optional<std::int32_t> parseInt32(const QString& text);

// A single-line field for whole numbers: refuses, with a warning beep, every typed
// character that cannot belong to a signed decimal number.
class IntegerField : public QLineEdit {
    Q_OBJECT
public:
    explicit IntegerField(QWidget* parent = nullptr);

    // The text read as a number; 0 when it is not one.
    std::int64_t value() const;
    // Shows the value in plain decimal, as the program sets it: not typed in, not marked.
    void setValue(std::int64_t value);
    // Shows a whole number standing in for a value the field cannot hold, marked as such: in
    // italics, with the note as its hint and its screen reader's description.
    void setStandIn(std::int64_t value, const QString& note);
    // Whether the text was typed or pasted since the program last set the value.
    bool typedIn() const { return isModified(); }

signals:
    // A typed character that passed the filter, before the field acts on it.
    void keyTyped(char16_t key);
    // The keyboard focus moved from the field to another control of the window.
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showStandInMark(bool shown, const QString& note);
};
