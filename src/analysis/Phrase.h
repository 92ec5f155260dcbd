#pragma once

#include <string>
#include <vector>

// The translation tools find a phrase's words where they are written, by this mark; here,
// where no translator is, the words are plain text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, words) words
#endif

// Words for a user, kept apart from the values they name so that the windows and the
// command line can say them in the language they speak: an English sentence with %1, %2 …
// standing for its values, marked QT_TRANSLATE_NOOP("Phrase", …) where it is written.
struct Phrase {
    const char* words = "";
    std::vector<std::string> values;

    // The sentence in English with its values put in.
    std::string english() const;
};

// The sentence with each %N replaced by the N-th value, in one pass: a value that holds
// "%2" stays as it is.
std::string withValues(std::string_view sentence, const std::vector<std::string>& values);
