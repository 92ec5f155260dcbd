// Reads fuzzed bytes as a data file and checks what comes back: an accepted series is one the
// fit and the pictures can take, with the form it was read in; a refusal names a place inside
// the text and is one short line, however long the field it quotes and whatever characters
// that field holds.
#include "Failure.h"

#include "analysis/DataSeriesReader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The form read is one the reader takes, and a doubt names a number written with its mark.
void checkForm(const std::optional<TableForm>& form) {
    if (!form)
        fail("a series read from text without its form");
    if (form->separator != ',' && form->separator != ';' && form->separator != '\t')
        fail("the separator " + std::to_string(int(form->separator)));
    if (form->decimalMark && *form->decimalMark != '.' && *form->decimalMark != ',')
        fail("the decimal mark " + std::to_string(int(*form->decimalMark)));
    if (!form->doubtful.empty() &&
        (!form->decimalMark || form->doubtful.find(*form->decimalMark) == std::string::npos))
        fail("a doubt about \"" + form->doubtful + "\", which shows no decimal mark");
}

void checkSeries(const DataSeries& series) {
    checkForm(series.form);
    if (series.points.size() < 3)
        fail("a series of " + std::to_string(series.points.size()) + " points");
    if (series.timeUnit != "years" && series.timeUnit != "time units")
        fail("the time unit \"" + series.timeUnit + "\"");
    for (std::size_t i = 0; i < series.points.size(); ++i) {
        const DataPoint& point = series.points[i];
        if (!std::isfinite(point.time))
            fail("a time that is no finite number");
        if (i > 0 && !(point.time > series.points[i - 1].time))
            fail("times that do not increase at point " + std::to_string(i));
        if (!point.rabbits && !point.foxes)
            fail("a point without counts");
        for (const auto& count : {point.rabbits, point.foxes})
            if (count && !(std::isfinite(*count) && *count >= 0 && !std::signbit(*count)))
                fail("a count that is below zero or no finite number");
    }
}

// At most the characters of a line, counted as the reader counts them: every byte that
// does not continue a UTF-8 sequence.
std::size_t charactersOfLine(std::string_view text, int line) {
    std::size_t begin = 0;
    for (int i = 1; i < line; ++i)
        begin = text.find('\n', begin) + 1;
    const std::string_view rest = text.substr(begin, text.find('\n', begin) - begin);
    return std::size_t(std::count_if(rest.begin(), rest.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Longer than any reason with its quoted excerpts, each character of which an escape shows in
// at most six bytes.
constexpr std::size_t LongestReason = 160 + 2 * 6 * 41;

// Whether the text holds a control character or a character that breaks lines, in UTF-8.
bool breaksLines(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const auto third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
        if (byte < 0x20 || byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F) ||
            (byte == 0xE2 && next == 0x80 && (third == 0xA8 || third == 0xA9)))
            return true;
    }
    return false;
}

void checkError(const DataError& error, std::string_view text) {
    if (error.file != "fuzz.csv")
        fail("an error naming \"" + error.file + "\"");
    const std::string reason = error.reason.english();
    if (reason.empty() || reason.back() != '.')
        fail("a reason that is no sentence: \"" + reason + "\"");
    if (reason.size() > LongestReason)
        fail("a reason of " + std::to_string(reason.size()) + " bytes");
    if (breaksLines(reason))
        fail("a reason on more than one line, or with a control character");
    const int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
    if (error.line < 1 || error.line > lines)
        fail("line " + std::to_string(error.line) + " of " + std::to_string(lines));
    const std::size_t characters = charactersOfLine(text, error.line);
    if (error.column < 1 || std::size_t(error.column) > characters + 1)
        fail("column " + std::to_string(error.column) + " of a line of " +
             std::to_string(characters) + " characters");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DataSeriesReading reading = readDataSeries(text, "fuzz.csv");
    if (const auto* series = std::get_if<DataSeries>(&reading))
        checkSeries(*series);
    else
        checkError(std::get<DataError>(reading), text);
    return 0;
}
