/*
 * Puts into words how a table was read: its separator and decimal mark, then any doubt about one
 * number. tableFormText adds the sentence of tableFormDoubt only when that is not empty.
 */
#include "export/TableFormText.h"

#include "analysis/DecimalMark.h"
#include "analysis/QuotedText.h"
#include "platform/Numbers.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

class TableFormWords {
    // Gives the tr calls a translation context of their own without a QObject.
    Q_DECLARE_TR_FUNCTIONS(TableFormWords)
};

QString separatorText(char separator) {
    switch (separator) {
    case '\t':
        return TableFormWords::tr("Tabs between fields");
    case ';':
        return TableFormWords::tr("Semicolons between fields");
    default:
        return TableFormWords::tr("Commas between fields");
    }
}

QString markText(const std::optional<char>& mark) {
    if (!mark)
        return TableFormWords::tr("no decimal marks");
    return *mark == ',' ? TableFormWords::tr("decimal commas")
                        : TableFormWords::tr("decimal points");
}

// A text that does not read as a number with this mark is shown as an excerpt, so the sentence can
// be formed either way.
QString numberText(std::string_view text, char mark) {
    const auto number = numberWithMark(text, mark);
    return QString::fromStdString(std::holds_alternative<double>(number)
                                      ? platform::shortestText(std::get<double>(number))
                                      : excerpt(text));
}

} // namespace

QString tableFormText(const TableForm& form) {
    const QString read = TableFormWords::tr("%1, %2.").arg(separatorText(form.separator),
                                                           markText(form.decimalMark));
    const QString doubt = tableFormDoubt(form);
    return doubt.isEmpty() ? read : read + QLatin1Char(' ') + doubt;
}

QString tableFormDoubt(const TableForm& form) {
    if (form.doubtful.empty() || !form.decimalMark)
        return {};
    const char mark = *form.decimalMark;
    std::string grouped = form.doubtful;
    // Without its marks the text gives the other reading: with a decimal comma, "1,234" is read as
    // 1.234, and "1234" is left here.
    grouped.erase(std::remove(grouped.begin(), grouped.end(), mark), grouped.end());
    // One arg call fills all four places at once, so a "%2" within the file's own text is not
    // taken for a place to fill.
    return TableFormWords::tr("\"%1\" is read as %2: should \"%3\" group thousands in this file, "
                              "it means %4.")
        .arg(QString::fromStdString(excerpt(form.doubtful)), numberText(form.doubtful, mark),
             QString(QLatin1Char(mark)), numberText(grouped, '.'));
}
