#include "export/NumbersTable.h"

#include "export/FileExtension.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace {

std::string_view separator(TableFormat format) {
    return format == TableFormat::CommaSeparated ? "," : "\t";
}

std::string headerLine(TableFormat format) {
    const std::string_view between = separator(format);
    return "Time" + std::string(between) + "Rabbits" + std::string(between) + "Foxes";
}

std::string recordLine(const PopulationRecord& record, TableFormat format) {
    const std::string_view between = separator(format);
    std::string line = platform::intToText(platform::Round(record.time));
    line += between;
    line += platform::intToText(platform::Round(record.rabbits));
    line += between;
    line += platform::intToText(platform::Round(record.foxes));
    return line;
}

} // namespace

TableFormat tableFormatFor(const QString& fileName) {
    return fileExtension(fileName) == QLatin1String(".CSV") ? TableFormat::CommaSeparated
                                                            : TableFormat::TabSeparated;
}

void SaveNumbersTable(const QString& path, const PopulationLog& log, int stepCount,
                      TableFormat format) {
    platform::TextFile file(path);
    file.write(headerLine(format));
    file.endLine();
    // Every logged state, the newest included: the one the read-outs show.
    for (int i = 0; i <= stepCount; ++i) {
        file.write(recordLine(log[std::size_t(i)], format));
        file.endLine();
    }
    file.close();
}

QString numbersTableText(const PopulationLog& log, int stepCount) {
    std::string text = headerLine(TableFormat::TabSeparated) + '\n';
    for (int i = 0; i <= stepCount; ++i)
        text += recordLine(log[std::size_t(i)], TableFormat::TabSeparated) + '\n';
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
