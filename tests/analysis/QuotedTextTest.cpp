// Text from outside as messages quote it: on one line, and by its beginning.
#include "analysis/QuotedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuotedText, ControlCharactersAndLineBreaksAreShownAsEscapes) {
    const struct {
        std::string text;
        std::string line;
    } cases[] = {
        {"plain words, caf\u00e9 \U0001F98A", "plain words, caf\u00e9 \U0001F98A"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"\x1b[31mred\x7f", "\\x1B[31mred\\x7F"},
        {"next\u0085line\u2028and\u2029paragraph", "next\\u0085line\\u2028and\\u2029paragraph"},
        // Bytes that are no UTF-8 stay as they are; none of them breaks a line.
        {"bad\xff\xc3(\xe2\x82", "bad\xff\xc3(\xe2\x82"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(oneLine(c.text), c.line) << c.line;
        EXPECT_EQ(excerpt(c.text), c.line) << c.line;
    }
    EXPECT_EQ(oneLine(std::string(100'000, 'x')), std::string(100'000, 'x'));
}

// An excerpt counts characters, each escape as the one character it shows, and marks a cut.
TEST(QuotedText, AnExcerptIsTheFirstFortyCharacters) {
    std::string fortyOneFoxes;
    for (int i = 0; i < 41; ++i)
        fortyOneFoxes += "\U0001F98A";
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {std::string(40, 'x'), std::string(40, 'x')},
        {std::string(41, 'x'), std::string(40, 'x') + "\u2026"},
        {std::string(100'000'000, '7'), std::string(40, '7') + "\u2026"},
        {std::string(39, 'x') + "\n\n", std::string(39, 'x') + "\\n\u2026"},
        {fortyOneFoxes, fortyOneFoxes.substr(0, 160) + "\u2026"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(excerpt(c.text), c.shown) << c.shown;
}

} // namespace
