#include "platform/StreamingFile.h"

#include "platform/AllBytes.h"
#include "platform/BackupCopy.h"
#include "platform/InterruptedSaves.h"
#include "platform/NativePath.h"
#include "platform/SaveSteps.h"
#include "platform/StandardStreams.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr int NewFileMode = 0666;
constexpr int PrivateMode = S_IRUSR | S_IWUSR;
// Bytes gathered before they are written: few calls, and little held.
constexpr std::size_t PieceSize = 1 << 16;

// Where a new file goes when the target's folder takes none, as the C library's tmpfile().
QByteArray temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? QByteArray(folder) : QByteArray(P_tmpdir);
}

// The target's new contents from the new file: their length reserved before the first byte
// changes, so that a full disk fails the save while the target holds all its old contents.
int rewriteFrom(int from, int to, off_t size) {
    if (size > 0) {
        const int code = ::posix_fallocate(to, 0, size);
        // A file system that cannot reserve space is written all the same.
        if (code != 0 && code != EOPNOTSUPP)
            return code;
    }
    if (::lseek(from, 0, SEEK_SET) != 0)
        return errno;
    if (const int code = copyAll(from, to))
        return code;
    if (::ftruncate(to, size) != 0 || ::fsync(to) != 0)
        return errno;
    return 0;
}

} // namespace

StreamingFile::StreamingFile(const SaveTarget& name) : name_(name), target_(name.native()) {}

StreamingFile::~StreamingFile() {
    discardNewFile();
}

int StreamingFile::open() {
    if (!name_.isStandardOutput())
        return openNamed();
    // What the program printed before through the C library's buffer comes first; a
    // descriptor of its own leaves standard output open once the file is closed.
    if (std::fflush(stdout) != 0)
        return standardOutputFailure(errno);
    fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    return fd_ < 0 ? errno : 0;
}

int StreamingFile::write(std::string_view bytes) {
    pending_.append(bytes);
    return pending_.size() >= PieceSize ? flush() : 0;
}

// A request to end the program ends the save, which a named new file would otherwise hold up
// for as long as the rows take to come.
int StreamingFile::flush() {
    if (hold_ && SignalHold::signalWaiting())
        return EINTR;
    const int code = writeAll(fd_, pending_);
    pending_.clear();
    return name_.isStandardOutput() ? standardOutputFailure(code) : code;
}

// The target is written, or the new file named, whole before a request to end the program is
// let through, and a new file that failed is gone by then. Bytes that go straight to a pipe or
// a device are held by nothing: a reader that stops reading must not keep the program alive.
int StreamingFile::commit() {
    std::optional<SignalHold> hold;
    if (way_ != Way::Directly)
        hold.emplace();
    int code = flush();
    if (code == 0 && way_ == Way::NewFile)
        code = nameNewFile();
    else if (code == 0 && way_ == Way::InPlace)
        code = copyIntoTarget();
    if (code == 0)
        closeFiles();
    else
        discardNewFile();
    return code;
}

// The choice SafeFile makes, for the same reasons: a new file replaces only a plain file
// with a single name whose owner, group and mode it can take over.
int StreamingFile::openNamed() {
    ResolvedTarget target;
    int code = resolveTarget(name_.native(), target);
    target_ = target.path;
    if (code == 0 && target.exists && S_ISREG(target.status.st_mode))
        code = putBackInterruptedSave(target_);
    if (code != 0)
        return code;
    tellOfInterruptedSaves();
    if (!target.exists)
        return openNewFile(NewFileMode);
    const struct stat& status = target.status;
    if (!S_ISREG(status.st_mode))
        return openToWriteInPlace(target_, fd_);
    if (status.st_nlink == 1 && openNewFile(PrivateMode) == 0 && takeOwnerAndMode(fd_, status)) {
        replacing_ = true;
        return 0;
    }
    discardNewFile();
    return openForInPlace();
}

int StreamingFile::openNewFile(int mode) {
    way_ = Way::NewFile;
    return createNewFile(folderOf(target_), mode);
}

// The new contents wait in a file of their own until they are complete. A folder that takes
// no new file (a read-only one) leaves the system's folder for temporary files.
int StreamingFile::openForInPlace() {
    way_ = Way::InPlace;
    if (const int code = openToWriteInPlace(target_, targetFd_))
        return code;
    const int code = createNewFile(folderOf(target_), PrivateMode);
    if (code == 0 || createNewFile(temporaryFolder(), PrivateMode) == 0)
        return 0;
    return code;
}

// A new file with a name of its own is removed before the program ends on a request to.
int StreamingFile::createNewFile(const QByteArray& folder, int mode) {
    const int code = createNewFileIn(folder, mode, fd_, temporary_);
    if (code == 0 && !temporary_.isEmpty())
        hold_.emplace();
    return code;
}

int StreamingFile::nameNewFile() {
    return putNewFileInPlace(fd_, temporary_, target_, replacing_);
}

// As SafeFile writes a file in place: a copy of the old contents puts them back should the
// copy fail, and stays only when that fails too.
int StreamingFile::copyIntoTarget() {
    const off_t size = ::lseek(fd_, 0, SEEK_CUR);
    if (size < 0)
        return errno;
    BackupCopy copy(target_);
    if (const int code = copy.error())
        return code;
    const int code = rewriteFrom(fd_, targetFd_, size);
    if (code != 0 && copy.made() && copy.putBack(targetFd_) != 0)
        copy.keep();
    return code;
}

void StreamingFile::discardNewFile() {
    closeFiles();
    if (!temporary_.isEmpty())
        ::unlink(std::exchange(temporary_, {}).constData());
}

void StreamingFile::closeFiles() {
    for (int* fd : {&fd_, &targetFd_})
        if (*fd >= 0)
            ::close(std::exchange(*fd, -1));
}

} // namespace platform
