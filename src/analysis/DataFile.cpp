/*
 * Turns a path into a series by handing the bytes from readUserFile to readDataSeries, and gives a
 * refusal by either step as the same DataError.
 */
#include "analysis/DataFile.h"

#include <cstring>

namespace {

DataError refused(const std::string& path, const FileRefusal& refusal) {
    // System alone leaves the switch, as its reason comes from refusal.error.
    switch (refusal.cause) {
    case FileRefusal::Cause::System:
        break;
    case FileRefusal::Cause::NotAPlainFile:
        return {path,
                0,
                0,
                {QT_TRANSLATE_NOOP("Phrase", "Is a pipe, a socket or a device, not a file."), {}}};
    case FileRefusal::Cause::TooLarge:
        return dataTooLarge(path);
    }
    return {path, 0, 0, {QT_TRANSLATE_NOOP("Phrase", "%1."), {std::strerror(refusal.error)}}};
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

DataSeriesReading readDataFile(const std::string& path, FileKinds kinds) {
    const auto bytes = readUserFile(path, MaxDataFileBytes, kinds);
    if (const auto* refusal = std::get_if<FileRefusal>(&bytes))
        return refused(path, *refusal);
    // The path serves as the name while parsing, so an error gives it in full; only a series that
    // was read is cut to its base name.
    DataSeriesReading reading = readDataSeries(std::get<std::string>(bytes), path);
    if (auto* series = std::get_if<DataSeries>(&reading))
        series->name = baseName(path);
    return reading;
}
