#include "export/CanvasText.h"

#include <QList>
#include <QString>

namespace {

// The longest name a picture shows whole: a legend's entry is laid out by its characters,
// and a longer one would run out of the picture.
constexpr qsizetype LongestName = 40;
constexpr QLatin1String Ellipsis("...");

// The canvas draws UTF-8 text within the Latin-1 letters the metafiles' fonts hold: the
// typographic dashes and quotes of a name become their plain forms, any other character
// beyond Latin-1, a control character (which no font draws and no vector file can hold), or
// a byte that is no UTF-8, a question mark.
char latin1Of(char32_t c) {
    switch (c) {
    case U'\u2010': // hyphen
    case U'\u2011': // non-breaking hyphen
    case U'\u2012': // figure dash
    case U'\u2013': // en dash
    case U'\u2014': // em dash
    case U'\u2212': // minus sign
        return '-';
    case U'\u2018':
    case U'\u2019':
        return '\'';
    case U'\u201C':
    case U'\u201D':
        return '"';
    default:
        return c <= 0xFF && QChar::category(c) != QChar::Other_Control ? char(c) : '?';
    }
}

} // namespace

std::string canvasText(const std::string& utf8) {
    return canvasText(utf8, std::size_t(LongestName));
}

// Only the beginning of a long name is read: four bytes at most make a character.
std::string canvasText(const std::string& utf8, std::size_t longest) {
    const std::string_view beginning = std::string_view(utf8).substr(0, 4 * (longest + 1));
    QList<uint> characters =
        QString::fromUtf8(beginning.data(), qsizetype(beginning.size())).toUcs4();
    const bool cut = characters.size() > qsizetype(longest);
    if (cut)
        characters.resize(qsizetype(longest) - Ellipsis.size());
    QString text;
    for (const char32_t c : characters)
        text += QChar::fromLatin1(latin1Of(c));
    if (cut)
        text += Ellipsis;
    return text.toStdString();
}
