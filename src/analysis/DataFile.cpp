#include "analysis/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

DataError systemError(const std::string& path) {
    return {path, 0, 0, {QT_TRANSLATE_NOOP("Phrase", "%1."), {std::strerror(errno)}}};
}

// Closes the file however the reading ends.
class OpenFile {
public:
    explicit OpenFile(const std::string& path)
        : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0)
            close(descriptor_);
    }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// All the file's bytes, or at most one byte past the limit: enough to know it is too large
// whatever the file is, a pipe included.
bool readUpToLimit(int descriptor, std::string& bytes) {
    constexpr std::size_t Chunk = 1 << 16;
    for (;;) {
        const std::size_t room = std::min(Chunk, MaxDataFileBytes + 1 - bytes.size());
        if (room == 0)
            return true;
        const std::size_t before = bytes.size();
        bytes.resize(before + room);
        const ssize_t got = read(descriptor, bytes.data() + before, room);
        if (got < 0 && errno == EINTR) {
            bytes.resize(before);
            continue;
        }
        if (got < 0)
            return false;
        bytes.resize(before + std::size_t(got));
        if (got == 0)
            return true;
    }
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

DataSeriesReading readDataFile(const std::string& path) {
    const OpenFile file(path);
    if (file.descriptor() < 0)
        return systemError(path);
    struct stat status {};
    if (fstat(file.descriptor(), &status) != 0)
        return systemError(path);
    if (S_ISREG(status.st_mode) && std::size_t(status.st_size) > MaxDataFileBytes)
        return dataTooLarge(path);
    std::string bytes;
    if (S_ISREG(status.st_mode))
        bytes.reserve(std::size_t(status.st_size));
    if (!readUpToLimit(file.descriptor(), bytes))
        return systemError(path);
    DataSeriesReading reading = readDataSeries(bytes, path);
    if (auto* series = std::get_if<DataSeries>(&reading))
        series->name = baseName(path);
    return reading;
}
