#include "widgets/IntegerField.h"

#include "platform/Beep.h"
#include "platform/Numbers.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

constexpr int DefaultWidth = 33;

bool isAcceptedCharacter(char16_t c) {
    // Backspace (8) and Enter (13) arrive as typed characters too, and would be refused with a
    // beep if they were not let through here.
    return c == 8 || c == 13 || c == u'+' || c == u'-' || (c >= u'0' && c <= u'9');
}

int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Length of the hexadecimal prefix at pos, or 0.
qsizetype hexPrefixLength(const QString& text, qsizetype pos) {
    const QStringView rest = QStringView(text).mid(pos);
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        return 2;
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        return 1;
    return 0;
}

} // namespace

// Takes the text from left to right: spaces, sign, prefix, digits. The digits gather in 64 bits
// without the sign, and the range is checked at the end by the rule of the base.
std::optional<std::int32_t> parseInt32(const QString& text) {
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    const qsizetype prefix = hexPrefixLength(text, pos);
    const int base = prefix > 0 ? 16 : 10;
    pos += prefix;
    // Nothing is left after the sign or prefix: "", "-" and "$" are no numbers.
    if (pos == text.size())
        return std::nullopt;

    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        // Letters count as digits in either base; the comparison with the base then refuses them
        // in decimal, where "a" gives 10.
        const int digit = hexDigitValue(text[pos]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the next multiplication by 16 at most cannot overflow the
        // 64 bits, however long the text is.
        if (magnitude > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    if (base == 16) {
        // "$FFFFFFFF" becomes -1 and "-$FFFFFFFF" becomes 1. The negation is done unsigned, since
        // negating the smallest 32-bit number as signed would overflow: "-$80000000" stays
        // -2147483648.
        const auto pattern = std::int32_t(std::uint32_t(magnitude));
        return negative ? std::int32_t(0u - std::uint32_t(pattern)) : pattern;
    }
    // The sign goes on before the range check, so that "-2147483648" is taken while "2147483648"
    // is refused.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return std::int32_t(value);
}

IntegerField::IntegerField(QWidget* parent) : QLineEdit(parent) {
    setText(QStringLiteral("0"));
    resize(DefaultWidth, height());
}

std::int64_t IntegerField::value() const {
    return parseInt32(text()).value_or(0);
}

void IntegerField::setValue(std::int64_t value) {
    const QString newText = QString::fromStdString(platform::intToText(value));
    if (newText != text())
        setText(newText);
    // Needed where the typed text already equals the value: setText, which clears the flag itself,
    // is skipped then.
    setModified(false);
    showStandInMark(false, {});
}

void IntegerField::setStandIn(std::int64_t value, const QString& note) {
    // setValue takes the mark off, so the mark must be set after it.
    setValue(value);
    showStandInMark(true, note);
}

// Set only where it changes, so that a field showing its value as it is keeps its look.
void IntegerField::showStandInMark(bool shown, const QString& note) {
    if (font().italic() != shown) {
        QFont marked = font();
        marked.setItalic(shown);
        setFont(marked);
    }
    if (toolTip() != note) {
        setToolTip(note);
        setAccessibleDescription(note);
    }
}

void IntegerField::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Keys that type no character (arrows, Home, End, Delete) keep their usual function.
    if (typed.isEmpty() || event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The whole text is checked before anything is emitted, so an event with several characters is
    // taken whole or refused whole.
    for (const QChar c : typed) {
        if (!isAcceptedCharacter(c.unicode())) {
            platform::MessageBeep();
            event->accept();
            return;
        }
    }
    for (const QChar c : typed)
        emit keyTyped(c.unicode());
    QLineEdit::keyPressEvent(event);
}

void IntegerField::focusOutEvent(QFocusEvent* event) {
    // The base class may report the edit as finished here, so handlers of that signal run before
    // those of exited().
    QLineEdit::focusOutEvent(event);
    // Another window taking over (a dialog, a context menu) is no exit from the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit exited();
}
