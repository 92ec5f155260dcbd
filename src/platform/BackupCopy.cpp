#include "platform/BackupCopy.h"

#include "platform/AllBytes.h"
#include "platform/Errors.h"
#include "platform/NativePath.h"
#include "platform/SaveSteps.h"
#include "platform/StateFolder.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Room left in a name for the longest suffix of an editor's copy that is ever tried.
constexpr qsizetype SuffixRoom = 16;

QByteArray copyName(const QByteArray& base, int attempt) {
    if (attempt == 0)
        return base + '~';
    return base + ".~" + QByteArray::number(attempt) + '~';
}

QByteArray baseName(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// A record outlives the folder the program ran in, so the names it holds are absolute.
QByteArray absolute(const QByteArray& path) {
    if (path.startsWith('/'))
        return path;
    char folder[PATH_MAX];
    return ::getcwd(folder, sizeof folder) ? QByteArray(folder) + '/' + path : QByteArray();
}

// The name of the file open as fd, as the system knows it: a name such as /dev/stdout stands
// for a file elsewhere, whose folder is the one to keep a copy in.
QByteArray nameOfOpenFile(int fd, const QByteArray& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    char name[PATH_MAX];
    const ssize_t size = ::readlink(self.c_str(), name, sizeof name);
    if (size <= 0 || size == ssize_t(sizeof name) || name[0] != '/')
        return absolute(path);
    return QByteArray(name, size);
}

// How a folder says that it takes no new file from this user.
bool takesNoNewFile(int code) {
    return code == EACCES || code == EPERM || code == EROFS;
}

} // namespace

BackupCopy::BackupCopy(const QByteArray& path) {
    const int old = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (old < 0) {
        if (errno != EACCES)
            error_ = errno;
        return;
    }
    error_ = make(old, nameOfOpenFile(old, path));
    if (error_ != 0)
        discard();
    ::close(old);
}

BackupCopy::~BackupCopy() {
    if (!kept_)
        discard();
    else if (fd_ >= 0)
        ::close(fd_);
}

int BackupCopy::putBack(int fd) const {
    if (::lseek(fd_, 0, SEEK_SET) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return errno;
    if (const int code = copyAll(fd_, fd))
        return code;
    if (::ftruncate(fd, size_) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

int BackupCopy::make(int old, const QByteArray& path) {
    struct stat status;
    if (::fstat(old, &status) != 0)
        return errno;
    if (const int code = createIn(path))
        return code;
    if (const int code = fill(old, status))
        return code;
    if (const int code = record(path, old))
        return code;
    return name();
}

// The copy goes beside the file where its folder takes it and its name leaves room for the
// suffix, and into the state folder otherwise.
int BackupCopy::createIn(const QByteArray& path) {
    if (baseName(path).size() + SuffixRoom <= NAME_MAX) {
        const int code = createNewFileIn(folderOf(path), S_IRUSR | S_IWUSR, fd_, temporary_);
        if (code == 0 || !takesNoNewFile(code)) {
            name_ = path;
            return code;
        }
    }
    if (makeStateFolder(stateFolder_) != 0)
        return NoPlaceForOldContents;
    name_ = stateFolder_ + '/' + baseName(path).left(NAME_MAX - SuffixRoom);
    return createNewFileIn(stateFolder_, S_IRUSR | S_IWUSR, fd_, temporary_);
}

// The copy is readable by whoever could read the file and by nobody else: it never has more
// permission bits than the file, and as root it keeps the file's owner and group (anyone
// else may not give a file away, and keeps the copy as their own).
int BackupCopy::fill(int old, const struct stat& status) {
    size_ = status.st_size;
    if (::fchown(fd_, status.st_uid, status.st_gid) != 0 && errno != EPERM)
        return errno;
    if (::fchmod(fd_, status.st_mode & 0666) != 0)
        return errno;
    if (const int code = copyAll(old, fd_))
        return code;
    return ::fsync(fd_) == 0 ? 0 : errno;
}

// The record names the copy by the first free name of an editor's copy, which the copy takes
// once the record is on the disk.
int BackupCopy::record(const QByteArray& path, int old) {
    if (stateFolder_.isEmpty() && makeStateFolder(stateFolder_) != 0)
        return NoPlaceForOldContents;
    for (int attempt = 0;; ++attempt) {
        const QByteArray name = copyName(name_, attempt);
        struct stat status;
        if (::lstat(name.constData(), &status) == 0)
            continue;
        if (errno != ENOENT)
            return errno;
        name_ = name;
        break;
    }
    SaveRecordContents contents;
    contents.target = path;
    contents.copy = absolute(name_);
    contents.size = size_;
    if (contents.target.isEmpty() || contents.copy.isEmpty())
        return ENAMETOOLONG;
    if (const int code = identityOf(old, contents.targetIdentity))
        return code;
    if (const int code = identityOf(fd_, contents.copyIdentity))
        return code;
    return record_.create(stateFolder_, contents);
}

// A name taken since the look is never replaced: the save then fails.
int BackupCopy::name() {
    if (const int code = nameNewFile(fd_, temporary_, name_))
        return code;
    named_ = true;
    return syncFolder(folderOf(name_));
}

// The copy goes before the record: a record whose copy is gone is forgotten, never put back.
void BackupCopy::discard() {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    if (!temporary_.isEmpty())
        ::unlink(std::exchange(temporary_, {}).constData());
    if (std::exchange(named_, false))
        ::unlink(name_.constData());
    record_.remove();
}

} // namespace platform
