#include "export/NumbersTable.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <charconv>
#include <memory>
#include <string_view>

namespace {

// The most characters one row can take: three 64-bit integers, two tabs and the line end.
constexpr std::size_t LongestRow = 3 * 20 + 2 + 2;

char* putField(char* at, double value) {
    return std::to_chars(at, at + 20, platform::Round(value)).ptr;
}

// Writes the rows of the logged states 0 to stepCount, formatted straight into one buffer.
void writeRows(platform::TextFile& file, const PopulationLog& log, int stepCount) {
    const auto rows =
        std::make_unique_for_overwrite<char[]>(LongestRow * std::size_t(stepCount + 1));
    char* at = rows.get();
    for (int i = 0; i <= stepCount; ++i) {
        const PopulationRecord& record = log[std::size_t(i)];
        at = putField(at, record.time);
        *at++ = '\t';
        at = putField(at, record.rabbits);
        *at++ = '\t';
        at = putField(at, record.foxes);
        *at++ = '\r';
        *at++ = '\n';
    }
    file.write(std::string_view(rows.get(), std::size_t(at - rows.get())));
}

} // namespace

void SaveNumbersTable(const QString& path, const PopulationLog& log, int stepCount) {
    platform::TextFile file(path);
    file.write("Time\tRabbits\tFoxes");
    file.endLine();
    // Every logged state, the newest included: the one the read-outs show.
    writeRows(file, log, stepCount);
    file.close();
}
