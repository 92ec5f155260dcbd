#include "analysis/UserFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the file however the reading ends.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags)) {}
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

FileRefusal systemRefusal() {
    return {FileRefusal::Cause::System, errno};
}

// All the file's bytes, or at most one byte past the limit: enough to know it is too large
// whatever the file is, a pipe included.
bool readUpToLimit(int descriptor, std::size_t limit, std::string& bytes) {
    constexpr std::size_t Chunk = 1 << 16;
    for (;;) {
        const std::size_t room = std::min(Chunk, limit + 1 - bytes.size());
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

} // namespace

std::variant<std::string, FileRefusal> readUserFile(const std::string& path, std::size_t limit,
                                                    FileKinds kinds) {
    // Opening a FIFO waits for its writer unless it is opened without waiting; a plain file
    // reads the same either way.
    const int waiting = kinds == FileKinds::PlainOnly ? O_NONBLOCK : 0;
    const OpenFile file(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | waiting);
    if (file.descriptor() < 0)
        return systemRefusal();
    struct stat status {};
    if (fstat(file.descriptor(), &status) != 0)
        return systemRefusal();
    if (S_ISDIR(status.st_mode))
        return FileRefusal{FileRefusal::Cause::System, EISDIR};
    const bool plain = S_ISREG(status.st_mode);
    if (!plain && kinds == FileKinds::PlainOnly)
        return FileRefusal{FileRefusal::Cause::NotAPlainFile};
    if (plain && std::size_t(status.st_size) > limit)
        return FileRefusal{FileRefusal::Cause::TooLarge};
    std::string bytes;
    if (plain)
        bytes.reserve(std::size_t(status.st_size));
    if (!readUpToLimit(file.descriptor(), limit, bytes))
        return systemRefusal();
    if (bytes.size() > limit)
        return FileRefusal{FileRefusal::Cause::TooLarge};
    return bytes;
}
