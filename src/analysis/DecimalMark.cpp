/*
 * Reads numbers whose decimal mark is a point or a comma, and settles which one a file uses.
 * numberWithMark parses with a given mark; DecimalMarkChoice::read fixes the mark on the first
 * number that shows one and holds later numbers to it. Along the way it tracks whether the numbers
 * with that mark could all be whole ones with their thousands grouped.
 */
#include "analysis/DecimalMark.h"

#include "analysis/QuotedText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

char otherMark(char mark) {
    return mark == '.' ? ',' : '.';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "1.500", "30,000": one to three digits, the first not 0, the mark and three digits, as a
// whole number with its thousands grouped is written.
bool groupsLikeThousands(std::string_view text, char mark) {
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t at = text.find(mark);
    // "1.500" has its mark at 1 and a length of 1 + 4; "12,50" fails by its length, "0.500" by its
    // zero, "1.5e3" by its letter. Without a mark, at is npos and fails at <= 3.
    return at >= 1 && at <= 3 && text.size() == at + 4 && text[0] != '0' &&
           std::all_of(text.begin(), text.begin() + std::ptrdiff_t(at), isDigit) &&
           std::all_of(text.begin() + std::ptrdiff_t(at) + 1, text.end(), isDigit);
}

} // namespace

std::variant<double, Phrase> numberWithMark(std::string_view text, char mark) {
    // std::from_chars reads "." for the mark, whatever the locale: a number with a comma is
    // read from a copy with a point in its place.
    std::string withPoint;
    std::string_view plain = text;
    if (mark == ',' && text.find_first_of(".,") != std::string_view::npos) {
        if (text.find('.') == std::string_view::npos) {
            withPoint = text;
            std::replace(withPoint.begin(), withPoint.end(), ',', '.');
        }
        // A point in the text leaves withPoint empty, so with a comma as the mark "1.5" and
        // "1.000,5" are refused below as no numbers.
        plain = withPoint;
    }
    double value = 0;
    const char* const end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    if (plain.empty() || stop != end ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        return Phrase{QT_TRANSLATE_NOOP("Phrase", "\"%1\" is not a number."), {excerpt(text)}};
    if (error != std::errc() || !std::isfinite(value))
        return Phrase{QT_TRANSLATE_NOOP("Phrase", "\"%1\" is not a finite number."),
                      {excerpt(text)}};
    return value;
}

bool isNumberWithEitherMark(std::string_view text) {
    return std::holds_alternative<double>(numberWithMark(text, '.')) ||
           (text.find(',') != std::string_view::npos &&
            std::holds_alternative<double>(numberWithMark(text, ',')));
}

std::variant<double, Phrase> DecimalMarkChoice::read(const std::string& text, int line) {
    if (!mark_) {
        // A text with both, such as "1,234.5", takes the same way as one with neither: read with a
        // point it is refused at the comma, and no mark is chosen.
        const bool comma = text.find(',') != std::string::npos;
        const bool point = text.find('.') != std::string::npos;
        // A number without either mark chooses none: whole, or in scientific notation.
        if (comma == point)
            return numberWithMark(text, '.');
        const char shown = comma ? ',' : '.';
        auto number = numberWithMark(text, shown);
        if (std::holds_alternative<double>(number)) {
            mark_ = shown;
            chosenOn_ = line;
            first_ = text;
            groupsLikeThousands_ = groupsLikeThousands(text, shown);
        }
        return number;
    }
    auto number = numberWithMark(text, *mark_);
    if (std::holds_alternative<double>(number)) {
        // One number that cannot be grouped thousands clears the flag for good: after "1,500" a
        // "2,5" does so, while a "7" tells nothing.
        if (text.find(*mark_) != std::string::npos && !groupsLikeThousands(text, *mark_))
            groupsLikeThousands_ = false;
        return number;
    }
    // Only a text that the other mark would make a number gets this reason; "abc" keeps the plain
    // one.
    if (std::holds_alternative<double>(numberWithMark(text, otherMark(*mark_))))
        return Phrase{QT_TRANSLATE_NOOP("Phrase",
                                        "\"%1\" is not a number: the decimal mark is \"%2\", as "
                                        "on line %3."),
                      {excerpt(text), std::string(1, *mark_), std::to_string(chosenOn_)}};
    return number;
}
