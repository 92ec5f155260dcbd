#pragma once

#include <QString>

// Plain text as HTML in which every URL, a mail link included, is a link to itself: the
// scheme (mailto:, http:// or https://) and what follows it up to a space, a line break,
// '<', '>' or '"'. Everything else is escaped and shown as it stands.
QString htmlWithLinks(const QString& text);
