#pragma once

#include "analysis/DataSeriesReader.h"
#include "analysis/UserFile.h"

#include <string>

// Reads a series from a file (see DataSeriesReader.h), named by its path as the user gave
// it; the series takes the file's own name without its folders. A file that cannot be read
// is an error without a place, giving the system's reason; one over MaxDataFileBytes is
// refused before it is read, and so is anything but a plain file unless the kinds allow it.
DataSeriesReading readDataFile(const std::string& path, FileKinds kinds = FileKinds::PlainOnly);
