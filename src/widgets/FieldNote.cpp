/*
 * Switches one wrapped label between a field's meaning and a refusal by setting palette and text
 * together, always from the colours saved at construction.
 */
#include "widgets/FieldNote.h"

#include <QFontMetrics>

namespace {

// As narrow as thirty digits of the note's font.
int narrowestFor(const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(QStringLiteral("0")) * 30;
}

} // namespace

FieldNote::FieldNote(const QString& meaning, const QStringList& refusals, const QFont& font,
                     QWidget* parent)
    : WrappedText(narrowestFor(font), parent), meaning_(meaning) {
    setFont(font);
    // Saved before any refusal recolours the note, so that showMeaning can bring the ordinary
    // colours back.
    meaningColours_ = palette();
    setWrappedText(meaning_);
    keepRoomFor(refusals);
}

void FieldNote::showMeaning() {
    setPalette(meaningColours_);
    setWrappedText(meaning_);
}

void FieldNote::setMeaning(const QString& meaning) {
    meaning_ = meaning;
    showMeaning();
}

void FieldNote::showRefusal(const QString& refusal) {
    // A copy with only the text's colour changed: the saved palette itself stays as it was.
    QPalette colours = meaningColours_;
    colours.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    setPalette(colours);
    setWrappedText(refusal);
}
