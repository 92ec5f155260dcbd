#pragma once

#include <QStyledItemDelegate>

#include <functional>

// A number too wide for its cell, shown to fewer significant digits until it fits, in
// scientific notation where that is shorter: 3.1415926535e+300 becomes 3.14e+300, never
// "3.14…", which would hide the exponent that gives its size. A text that is no number, or a
// number that does not fit even with one digit, is left as it is (and elided as any text).
QString numberToFit(const QString& text, const std::function<bool(const QString&)>& fits);

// Shows each cell of a table of numbers so: the model's own text, whole, stays what the
// cell's hint, a copy and a screen reader give.
class NumberCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The text the cell shows in the option's rectangle.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    // The option for the cell with the text it shows.
    QStyleOptionViewItem shownOption(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const;
};
