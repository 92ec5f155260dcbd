#include "export/NumbersTable.h"

#include "export/FileExtension.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <memory>
#include <string_view>

namespace {

// The most characters one line can take: three whole numbers of any double's size, two
// separators and a line end; the header's line is shorter. Only what is written is touched.
constexpr std::size_t LongestLine = 3 * platform::LongestWholeNumber + 2 + 2;

char separator(TableFormat format) {
    return format == TableFormat::CommaSeparated ? ',' : '\t';
}

char* put(char* at, std::string_view text) {
    return std::copy(text.begin(), text.end(), at);
}

// One or two characters, written without a call per line.
char* putLineEnd(char* at, std::string_view lineEnd) {
    at[0] = lineEnd[0];
    if (lineEnd.size() > 1)
        at[1] = lineEnd[1];
    return at + lineEnd.size();
}

char* putField(char* at, double value) {
    return platform::putWholeNumber(at, value);
}

// The most characters a table of these states can take.
std::size_t longestTable(int stepCount) {
    return LongestLine * std::size_t(stepCount + 2);
}

// The whole table from `at` on, and where it ends: the header, then every logged state,
// the newest included (the one the read-outs show).
char* putTable(char* at, const PopulationLog& log, int stepCount, char between,
               std::string_view lineEnd) {
    for (const std::string_view title : {"Time", "Rabbits", "Foxes"}) {
        if (title != "Time")
            *at++ = between;
        at = put(at, title);
    }
    at = put(at, lineEnd);
    for (int i = 0; i <= stepCount; ++i) {
        const PopulationRecord& record = log[std::size_t(i)];
        at = putField(at, record.time);
        *at++ = between;
        at = putField(at, record.rabbits);
        *at++ = between;
        at = putField(at, record.foxes);
        at = putLineEnd(at, lineEnd);
    }
    return at;
}

} // namespace

TableFormat tableFormatFor(const QString& fileName) {
    return tableFormatOfExtension(fileExtension(fileName));
}

TableFormat tableFormatOfExtension(const QString& extension) {
    return extension == QLatin1String(".CSV") ? TableFormat::CommaSeparated
                                              : TableFormat::TabSeparated;
}

void SaveNumbersTable(const platform::SaveTarget& target, const PopulationLog& log, int stepCount,
                      TableFormat format) {
    platform::TextFile file(target);
    file.writeFormatted(longestTable(stepCount), [&](char* at) {
        return putTable(at, log, stepCount, separator(format), "\r\n");
    });
    file.close();
}

QString numbersTableText(const PopulationLog& log, int stepCount) {
    const auto text = std::make_unique_for_overwrite<char[]>(longestTable(stepCount));
    const char* const end = putTable(text.get(), log, stepCount, '\t', "\n");
    return QString::fromLatin1(text.get(), end - text.get());
}
