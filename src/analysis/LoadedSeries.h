#pragma once

#include "analysis/DataError.h"
#include "analysis/DataSeries.h"
#include "analysis/DataSeriesReader.h"
#include "analysis/UserFile.h"

#include <cstdint>
#include <optional>
#include <string>

// A series named the way the user names one: a built-in series by its key ("lynx-hare"),
// anything else as the path of a file. A file that happens to share a key's name is reached
// through a path with a folder, "./lynx-hare"; the kinds of file read are those of
// readUserFile (UserFile.h).
DataSeriesReading loadSeries(const std::string& source, FileKinds kinds = FileKinds::PlainOnly);

// The series the program holds, none at first. Loading another replaces it only once the
// new one has been read whole: a refused file leaves the one held before. It reads plain
// files only, for the window.
class LoadedSeries {
public:
    // Loads the series; the error, or nothing once it is held.
    std::optional<DataError> load(const std::string& source);
    // Holds a series read before, a session's.
    void hold(DataSeries series);
    void clear();

    const std::optional<DataSeries>& series() const { return series_; }
    // Goes up with every series loaded and every clearing, so that whoever shows the series
    // knows when to look again.
    std::uint64_t changes() const { return changes_; }

private:
    std::optional<DataSeries> series_;
    std::uint64_t changes_ = 0;
};
