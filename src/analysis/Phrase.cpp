/*
 * Puts values into numbered sentences in a single left-to-right scan.
 */
#include "analysis/Phrase.h"

std::string Phrase::english() const {
    return withValues(words, values);
}

std::string withValues(std::string_view sentence, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(sentence.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const bool marked = sentence[i] == '%' && i + 1 < sentence.size() &&
                            sentence[i + 1] >= '1' && sentence[i + 1] <= '9';
        // A mark without a value stays as written: %3 with two values is copied. Only one digit
        // counts, so %12 is the first value followed by "2".
        if (marked && std::size_t(sentence[i + 1] - '1') < values.size()) {
            text += values[std::size_t(sentence[i + 1] - '1')];
            ++i;
        } else {
            text += sentence[i];
        }
    }
    return text;
}
