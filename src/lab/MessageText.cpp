#include "lab/MessageText.h"

#include "analysis/QuotedText.h"

QString oneLine(const QString& text) {
    return QString::fromStdString(oneLine(text.toStdString()));
}

QString excerptOf(const QString& text) {
    // Enough of the text for the excerpt to see that more follows, whatever its characters
    // take in UTF-16.
    const QString beginning = text.left(qsizetype(2 * ExcerptCharacters + 2));
    return QString::fromStdString(excerpt(beginning.toStdString()));
}

QString quotedExcerpt(const QString& text) {
    return QLatin1Char('"') + excerptOf(text) + QLatin1Char('"');
}
