/*
 * Looks a phrase's sentence up in the translations first and puts its values in afterwards, so the
 * lookup never depends on the values.
 */
#include "export/SpokenPhrase.h"

#include "analysis/QuotedText.h"

#include <QCoreApplication>

QString spoken(const Phrase& phrase) {
    const QString sentence = QCoreApplication::translate("Phrase", phrase.words);
    return QString::fromStdString(withValues(sentence.toStdString(), phrase.values));
}

QString spoken(const DataError& error) {
    const QString file = QString::fromStdString(oneLine(error.file));
    const QString place =
        error.line == 0 ? QString() : QStringLiteral(":%1:%2").arg(error.line).arg(error.column);
    return file + place + QStringLiteral(": ") + spoken(error.reason);
}
