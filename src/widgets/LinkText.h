#pragma once

#include <QList>
#include <QStringView>

// Where a URL lies in plain text. Every URL, a mail link included, is a link to itself: the
// scheme (mailto:, http:// or https://) and what follows it up to a space, a line break,
// '<', '>' or '"'.
struct TextLink {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextLink&, const TextLink&) = default;
};

// Every link in the text, in order.
QList<TextLink> linksIn(QStringView text);
