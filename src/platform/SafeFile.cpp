#include "platform/SafeFile.h"

#include "platform/AllBytes.h"
#include "platform/BackupCopy.h"
#include "platform/Errors.h"
#include "platform/InterruptedSaves.h"
#include "platform/NativePath.h"
#include "platform/SaveSteps.h"
#include "platform/StandardStreams.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr int NewFileMode = 0666;

// Reserves the new length before the first byte changes: a full disk then fails the save
// while the file still holds all its old contents.
int rewrite(int fd, std::string_view bytes) {
    if (!bytes.empty()) {
        const int code = ::posix_fallocate(fd, 0, off_t(bytes.size()));
        // A file system that cannot reserve space is written all the same.
        if (code != 0 && code != EOPNOTSUPP)
            return code;
    }
    if (const int code = writeAll(fd, bytes))
        return code;
    if (::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

} // namespace

SafeFile::SafeFile(const SaveTarget& name) : name_(name), target_(name.native()) {}

SafeFile::~SafeFile() {
    discardNewFile();
}

int SafeFile::open() {
    return name_.isStandardOutput() ? openStandardOutput() : openNamed();
}

int SafeFile::commit(std::string_view bytes) {
    int code = 0;
    if (name_.isStandardOutput())
        code = writeToStandardOutput(bytes);
    else
        code = newFile_ ? writeAndRename(bytes) : writeInPlace(bytes);
    closeFile();
    return code;
}

// Renaming a new file over the target is atomic, but the new file is a different file:
// it has one name, our owner and our mode. So a target is replaced that way only when
// nobody could tell: a plain file with a single name whose owner, group and permission
// bits the new file can take over, in a folder that takes a new file. Every other target
// is written in place, which keeps its links, owner and mode, and keeps a device a device.
int SafeFile::openNamed() {
    hold_.emplace();
    ResolvedTarget target;
    int code = resolveTarget(name_.native(), target);
    target_ = target.path;
    if (code == 0 && target.exists && S_ISREG(target.status.st_mode))
        code = putBackInterruptedSave(target_);
    if (code != 0)
        return code;
    tellOfInterruptedSaves();
    if (!target.exists)
        return createTemporary(NewFileMode);
    if (S_ISREG(target.status.st_mode) && target.status.st_nlink == 1 && openTwin(target.status))
        return 0;
    return openInPlace(target.status);
}

// A descriptor of its own, so that closing it leaves standard output open.
int SafeFile::openStandardOutput() {
    fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    return fd_ < 0 ? errno : 0;
}

// A new file beside the target that owns what the target owns and has its mode.
bool SafeFile::openTwin(const struct stat& target) {
    if (createTemporary(S_IRUSR | S_IWUSR) != 0)
        return false;
    if (takeOwnerAndMode(fd_, target)) {
        replacing_ = true;
        return true;
    }
    discardNewFile();
    return false;
}

// A device or a FIFO is written as the bytes come, and holds no request to end the program: a
// reader that stops reading must not keep the program alive.
int SafeFile::openInPlace(const struct stat& target) {
    regular_ = S_ISREG(target.st_mode);
    if (!regular_)
        hold_.reset();
    return openToWriteInPlace(target_, fd_);
}

// Without a name until it is complete, where the file system allows, so that even a process
// killed meanwhile leaves nothing beside the target.
int SafeFile::createTemporary(int mode) {
    const int code = createNewFileIn(folderOf(target_), mode, fd_, temporary_);
    newFile_ = code == 0;
    return code;
}

// A plain file keeps its old contents in a copy until the new ones are flushed; a save that
// fails puts them back, and keeps the copy only when that fails too. A file that cannot be
// read, and so not copied, is written with its new length reserved only (see BackupCopy.h).
int SafeFile::writeInPlace(std::string_view bytes) {
    if (!regular_)
        return writeAll(fd_, bytes);
    BackupCopy copy(target_);
    if (const int code = copy.error())
        return code;
    const int code = rewrite(fd_, bytes);
    if (code != 0 && copy.made() && copy.putBack(fd_) != 0)
        copy.keep();
    return code;
}

int SafeFile::writeAndRename(std::string_view bytes) {
    if (const int code = writeAll(fd_, bytes))
        return code;
    return putNewFileInPlace(fd_, temporary_, target_, replacing_);
}

// What the program printed before through the C library's buffer comes first.
int SafeFile::writeToStandardOutput(std::string_view bytes) {
    if (std::fflush(stdout) != 0)
        return standardOutputFailure(errno);
    return standardOutputFailure(writeAll(fd_, bytes));
}

void SafeFile::discardNewFile() {
    closeFile();
    if (!temporary_.isEmpty())
        ::unlink(std::exchange(temporary_, {}).constData());
    newFile_ = false;
}

void SafeFile::closeFile() {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
}

void saveWholeFile(const SaveTarget& name, const QByteArray& bytes) {
    SafeFile file(name);
    if (const int code = file.open())
        throw EFCreateError(name.shown().toStdString(), code);
    if (const int code = file.commit(std::string_view(bytes.constData(), bytes.size())))
        throw EInOutError(code);
}

} // namespace platform
