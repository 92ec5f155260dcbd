#pragma once

#include "analysis/Phrase.h"
#include "analysis/TableForm.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A finite number in plain or scientific notation, its decimal mark "." or ",", or why the
// text is none.
std::variant<double, Phrase> numberWithMark(std::string_view text, char mark);

// Whether the text is a finite number with either mark.
bool isNumberWithEitherMark(std::string_view text);

// The decimal mark of a data file, chosen by its first number with a "." or a "," in it, as
// the spreadsheet that wrote it put it: a German or Portuguese one writes "2,5", others
// "2.5". Every number after that takes the same mark.
class DecimalMarkChoice {
public:
    // The number in the field's text on the line, which chooses the mark where it is the
    // first to show one. One with the other mark is refused, naming the line that chose.
    std::variant<double, Phrase> read(const std::string& text, int line);

    std::optional<char> mark() const { return mark_; }
    // As TableForm keeps it.
    std::string doubtful() const { return groupsLikeThousands_ ? first_ : std::string(); }

private:
    std::optional<char> mark_;
    int chosenOn_ = 0;
    std::string first_;
    bool groupsLikeThousands_ = true;
};
