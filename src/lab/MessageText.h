#pragma once

#include <QString>

// Text from outside as the program's messages show it, as analysis/QuotedText.h does for
// the plain core: on one line, and a refused value by its beginning only.

QString oneLine(const QString& text);

// The value's beginning, on one line, "…" marking the cut.
QString excerptOf(const QString& text);
// The same in double quotes.
QString quotedExcerpt(const QString& text);
