/*
 * Shortens a cell's number to the room the style leaves for it. Painting and shownText both go
 * through shownOption, which fills the option from the model, measures the room and lets
 * numberToFit choose the text, so both give the same result. The model's data is not touched.
 */
#include "widgets/NumberCellDelegate.h"

#include "platform/Numbers.h"

#include <QApplication>
#include <QPainter>

#include <charconv>

namespace {

// A double's shortest text has 17 significant digits at most.
constexpr int MostDigits = 17;

QString withDigits(double value, int digits) {
    char text[32];
    // The buffer holds the longest result: sign, 17 digits, point and an exponent such as e-308
    // make 24 characters.
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    return QString::fromLatin1(text, written.ptr - text);
}

const QStyle* styleOf(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

QString numberToFit(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text))
        return text;
    const std::optional<double> value = platform::readNumber(text.toStdString());
    if (!value)
        return text;
    // Every count is tried in turn, because fewer digits can give a longer text: 123456 becomes
    // 1.23e+05 at three digits, and only 1e+05 at one is shorter than the original.
    for (int digits = MostDigits; digits > 1; --digits)
        if (const QString shorter = withDigits(*value, digits); fits(shorter))
            return shorter;
    return withDigits(*value, 1);
}

QStyleOptionViewItem NumberCellDelegate::shownOption(const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const {
    QStyleOptionViewItem shown = option;
    // Fills in the text, font and icon, on which the measurements below depend.
    initStyleOption(&shown, index);
    const QStyle* style = styleOf(shown);
    // The room the style elides the text to: the text's rectangle inside its margins.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, shown.widget) + 1;
    const int room =
        style->subElementRect(QStyle::SE_ItemViewItemText, &shown, shown.widget).width() -
        2 * margin;
    shown.text = numberToFit(shown.text, [&](const QString& text) {
        return shown.fontMetrics.horizontalAdvance(text) <= room;
    });
    return shown;
}

QString NumberCellDelegate::shownText(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    return shownOption(option, index).text;
}

void NumberCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QStyleOptionViewItem shown = shownOption(option, index);
    // Drawn through the style directly: the base class's paint would fill the option from the
    // model again and bring back the unshortened text.
    styleOf(shown)->drawControl(QStyle::CE_ItemViewItem, &shown, painter, shown.widget);
}
