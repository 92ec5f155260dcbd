#include "shell/LinkText.h"

#include <QLatin1StringView>
#include <QStringView>

namespace {

// Where a link found in the text starts and how long it is; empty when there is none.
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
};

bool endsLink(QChar c) {
    return c.isSpace() || c == u'<' || c == u'>' || c == u'"';
}

// The link starting at this position, if a scheme stands there with something after it.
// A plain scan rather than a regular expression: the credits line is laid out at start-up,
// and the expression engine would be loaded and compiled for this one line.
Span linkAt(QStringView text, qsizetype start) {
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

Span nextLink(QStringView text, qsizetype from) {
    for (qsizetype start = from; start < text.size(); ++start) {
        const Span link = linkAt(text, start);
        if (link.length > 0)
            return link;
    }
    return {text.size(), 0};
}

} // namespace

QString htmlWithLinks(const QString& text) {
    QString html;
    qsizetype done = 0;
    while (done < text.size()) {
        const Span link = nextLink(text, done);
        html += text.mid(done, link.start - done).toHtmlEscaped();
        if (link.length == 0)
            break;
        const QString target = text.mid(link.start, link.length).toHtmlEscaped();
        html += QStringLiteral("<a href=\"%1\">%1</a>").arg(target);
        done = link.start + link.length;
    }
    return html;
}
