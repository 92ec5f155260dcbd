/*
 * Swaps the page box inside finished PDF bytes: finds the single box, reads its top, builds the
 * new box down from there and overwrites the old. The overwrite comes last, so any throw leaves
 * the document unchanged.
 */
#include "formats/PdfPageBox.h"

#include <QByteArrayList>

#include <array>
#include <charconv>
#include <stdexcept>

namespace formats {

namespace {

constexpr char BoxKey[] = "/MediaBox [";

// A PDF number: plain decimal, never an exponent.
QByteArray pdfNumber(double value) {
    std::array<char, 32> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return QByteArray(text.data(), result.ptr - text.data());
}

[[noreturn]] void cannotFit() {
    throw std::runtime_error("The PDF document's page cannot be given the picture's size");
}

// The top of the box the toolkit wrote, "0 0 width top".
double roundedTop(const QByteArray& box) {
    const QByteArrayList numbers = box.simplified().split(' ');
    bool isNumber = false;
    const double top = numbers.size() == 4 ? numbers[3].toDouble(&isNumber) : 0;
    // With other than four numbers isNumber stays false, so this test stops before indexing the
    // list.
    if (!isNumber || numbers[0] != "0" || numbers[1] != "0")
        cannotFit();
    return top;
}

} // namespace

void setExactPageBox(QByteArray& pdf, QSizeF points) {
    const qsizetype start = pdf.indexOf(BoxKey);
    // A second box would mean it is unclear which one to rewrite.
    if (start < 0 || pdf.indexOf(BoxKey, start + 1) >= 0)
        cannotFit();
    const qsizetype first = start + qsizetype(sizeof BoxKey) - 1;
    const qsizetype end = pdf.indexOf(']', first);
    if (end < 0)
        cannotFit();
    const qsizetype length = end - first;
    const double top = roundedTop(pdf.mid(first, length));
    // A top of 101 and a height of 100.5 give a bottom of 0.5.
    QByteArray exact = "0 " + pdfNumber(top - points.height()) + ' ' + pdfNumber(points.width()) +
                       ' ' + pdfNumber(top);
    if (exact.size() > length)
        cannotFit();
    // Trailing spaces fill the old length; PDF ignores them inside an array.
    pdf.replace(first, length, exact.leftJustified(length, ' '));
}

} // namespace formats
