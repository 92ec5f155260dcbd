#include "platform/InterruptedSaves.h"

#include "platform/AllBytes.h"
#include "platform/SaveNotices.h"
#include "platform/SaveRecord.h"
#include "platform/SignalHold.h"
#include "platform/StateFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

void tellWhereKept(const SaveRecordContents& record) {
    tellOfSave(
        QCoreApplication::translate(
            "SaveNotices", "A save of \"%1\" was interrupted; its old contents are kept in \"%2\"")
            .arg(QFile::decodeName(record.target), QFile::decodeName(record.copy)));
}

// Whether this process has looked through the records already; a forked child has not.
bool lookedBefore() {
    static std::atomic<pid_t> lookedBy{0};
    return lookedBy.exchange(::getpid()) == ::getpid();
}

// Opens the copy the record names; ENOENT where it is gone or is not the copy that was made.
int openCopy(const SaveRecordContents& record, int& fd) {
    fd = ::open(record.copy.constData(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? ENOENT : errno;
    FileIdentity identity;
    struct stat status;
    if (identityOf(fd, identity) == 0 && identity == record.copyIdentity &&
        ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size == record.size)
        return 0;
    ::close(fd);
    fd = -1;
    return ENOENT;
}

int writeBack(int copy, const QByteArray& target, off_t size) {
    const int fd = ::open(target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int code = copyAll(copy, fd);
    if (code == 0 && (::ftruncate(fd, size) != 0 || ::fsync(fd) != 0))
        code = errno;
    ::close(fd);
    return code;
}

int putBack(SaveRecord& record, const QByteArray& target) {
    const SaveRecordContents& contents = record.contents();
    int copy = -1;
    if (const int code = openCopy(contents, copy)) {
        if (code == ENOENT)
            record.remove();
        return code == ENOENT ? 0 : code;
    }
    const SignalHold hold;
    const int code = writeBack(copy, target, contents.size);
    ::close(copy);
    if (code != 0) {
        tellWhereKept(contents);
        return code;
    }
    // The copy goes first: a record without its copy is forgotten, never put back.
    ::unlink(contents.copy.constData());
    record.remove();
    return 0;
}

std::vector<QByteArray> recordNamesIn(const QByteArray& folder) {
    std::vector<QByteArray> names;
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        if (isSaveRecordName(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    return names;
}

// Whether the copy the record names is still the one made; an error that leaves it unknown
// counts as yes, so that nothing is forgotten on a guess.
bool copyIsKept(const SaveRecordContents& record) {
    int copy = -1;
    const int code = openCopy(record, copy);
    if (copy >= 0)
        ::close(copy);
    return code != ENOENT;
}

// The record of a file that is gone: the copy is all that is left of it, and is the user's.
void forget(SaveRecord& record) {
    if (copyIsKept(record.contents()))
        tellWhereKept(record.contents());
    record.remove();
}

void tellOfRecord(const QByteArray& folder, const QByteArray& name) {
    SaveRecord record;
    const int code = record.take(folder + '/' + name);
    if (code == EINVAL)
        record.remove();
    if (code != 0)
        return;
    const SaveRecordContents& contents = record.contents();
    FileIdentity now;
    const int looked = identityAt(contents.target, now);
    if (looked == ENOENT || looked == ENOTDIR || (looked == 0 && now != contents.targetIdentity))
        forget(record);
    else if (looked != 0)
        return;
    else if (!copyIsKept(contents))
        record.remove();
    else
        tellWhereKept(contents);
}

} // namespace

int putBackInterruptedSave(const QByteArray& target) {
    const QByteArray folder = stateFolderPath();
    FileIdentity identity;
    if (folder.isEmpty() || identityAt(target, identity) != 0)
        return 0;
    SaveRecord record;
    const int code = record.take(saveRecordPath(folder, identity));
    switch (code) {
    case 0:
        break;
    case ENOENT:
    case ENOTDIR:
    case EACCES:
        return 0;
    case EINVAL:
        record.remove();
        return 0;
    default:
        return code;
    }
    // A record of the file that had this number before: its copy is all that is left of it.
    if (record.contents().targetIdentity != identity) {
        forget(record);
        return 0;
    }
    return putBack(record, target);
}

void tellOfInterruptedSaves() {
    if (lookedBefore())
        return;
    const QByteArray folder = stateFolderPath();
    if (folder.isEmpty())
        return;
    for (const QByteArray& name : recordNamesIn(folder))
        tellOfRecord(folder, name);
}

} // namespace platform
