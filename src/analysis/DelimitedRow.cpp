#include "analysis/DelimitedRow.h"

#include <algorithm>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

class RowSplitter {
public:
    RowSplitter(std::string_view line, int lineNumber, char delimiter)
        : line_(line), delimiter_(delimiter) {
        row_.line = lineNumber;
        // At most a field past each delimiter: room made once, not again and again as a
        // wide line's fields come.
        row_.fields.reserve(std::size_t(std::count(line.begin(), line.end(), delimiter)) + 1);
    }

    std::variant<Row, TextFault> split() {
        for (;;) {
            if (auto fault = nextField())
                return *fault;
            if (at_ >= line_.size()) {
                row_.endColumn = columnOf(line_.size());
                return std::move(row_);
            }
            ++at_; // past the delimiter
        }
    }

private:
    bool atDelimiter() const { return at_ < line_.size() && line_[at_] == delimiter_; }
    void skipBlanks() {
        while (at_ < line_.size() && !atDelimiter() && isBlank(line_[at_]))
            ++at_;
    }
    TextFault faultHere(const char* reason) { return {{row_.line, columnOf(at_)}, {reason, {}}}; }
    // The column of the byte at the offset, counted on from the last offset asked for: the
    // splitter asks in the order of the line, so a line costs one count however many fields
    // it has.
    int columnOf(std::size_t offset) {
        if (offset < countedTo_) {
            countedTo_ = 0;
            countedColumn_ = 1;
        }
        countedColumn_ +=
            columnAt(line_.substr(countedTo_, offset - countedTo_), offset - countedTo_) - 1;
        countedTo_ = offset;
        return countedColumn_;
    }

    // Reads the field that begins at the current place, up to its delimiter or the line's end.
    std::optional<TextFault> nextField() {
        const std::size_t begin = at_;
        skipBlanks();
        Field field{{}, columnOf(at_ < line_.size() && !atDelimiter() ? at_ : begin)};
        if (at_ < line_.size() && line_[at_] == '"') {
            if (auto fault = quoted(field.text))
                return fault;
            skipBlanks();
            if (at_ < line_.size() && !atDelimiter())
                return faultHere(QT_TRANSLATE_NOOP("Phrase", "Text follows the closing quote."));
        } else {
            const std::size_t start = at_;
            while (at_ < line_.size() && !atDelimiter())
                ++at_;
            std::size_t end = at_;
            while (end > start && isBlank(line_[end - 1]))
                --end;
            field.text = line_.substr(start, end - start);
        }
        row_.fields.push_back(std::move(field));
        return std::nullopt;
    }

    // The text between the quote at the current place and its closing quote.
    std::optional<TextFault> quoted(std::string& text) {
        const TextFault open = faultHere(QT_TRANSLATE_NOOP("Phrase", "The quote is not closed."));
        for (++at_; at_ < line_.size(); ++at_) {
            if (line_[at_] != '"') {
                text += line_[at_];
            } else if (at_ + 1 < line_.size() && line_[at_ + 1] == '"') {
                text += '"';
                ++at_;
            } else {
                ++at_;
                return std::nullopt;
            }
        }
        return open;
    }

    std::string_view line_;
    char delimiter_;
    std::size_t at_ = 0;
    std::size_t countedTo_ = 0;
    int countedColumn_ = 1;
    Row row_;
};

} // namespace

std::optional<char> delimiterOf(std::string_view line) {
    for (const char candidate : {'\t', ';', ','})
        if (line.find(candidate) != std::string_view::npos)
            return candidate;
    return std::nullopt;
}

std::variant<Row, TextFault> splitRow(std::string_view line, int lineNumber, char delimiter) {
    return RowSplitter(line, lineNumber, delimiter).split();
}
