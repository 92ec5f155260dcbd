#include "widgets/LinkText.h"

#include <QLatin1StringView>

namespace {

bool endsLink(QChar c) {
    return c.isSpace() || c == u'<' || c == u'>' || c == u'"';
}

// The link starting at this position, if a scheme stands there with something after it.
// A plain scan rather than a regular expression: the credits line is laid out at start-up,
// and the expression engine would be loaded and compiled for this one line.
TextLink linkAt(QStringView text, qsizetype start) {
    static constexpr QLatin1StringView schemes[] = {
        QLatin1StringView("mailto:"), QLatin1StringView("http://"), QLatin1StringView("https://")};
    for (const QLatin1StringView scheme : schemes) {
        if (!text.sliced(start).startsWith(scheme))
            continue;
        qsizetype end = start + scheme.size();
        while (end < text.size() && !endsLink(text[end]))
            ++end;
        if (end > start + scheme.size())
            return {start, end - start};
    }
    return {};
}

TextLink nextLink(QStringView text, qsizetype from) {
    for (qsizetype start = from; start < text.size(); ++start) {
        const TextLink link = linkAt(text, start);
        if (link.length > 0)
            return link;
    }
    return {text.size(), 0};
}

} // namespace

QList<TextLink> linksIn(QStringView text) {
    QList<TextLink> links;
    for (TextLink link = nextLink(text, 0); link.length > 0;
         link = nextLink(text, link.start + link.length))
        links.append(link);
    return links;
}
