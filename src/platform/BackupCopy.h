#pragma once

#include "platform/SaveRecord.h"

#include <QByteArray>

#include <sys/types.h>

struct stat;

namespace platform {

// The old contents of a file that is about to be rewritten in place, kept whole until the new
// ones are on the disk, so that neither a failed save nor a process killed halfway, nor a
// machine that loses its power, loses them. Before the first byte of the file changes:
//  - a copy is written and flushed while it has no name, so that a crash leaves none rather
//    than part of one, in the file's own folder or, where that takes no new file (a read-only
//    folder), in the user's state folder (StateFolder.h);
//  - the save's record, naming the file and the copy, is put in the state folder and flushed
//    (SaveRecord.h); the next save of the file puts the old contents back from it
//    (InterruptedSaves.h);
//  - the copy takes the first free name of an editor's copy, NAME~, or NAME.~1~, NAME.~2~, …,
//    so that no file of the user's is ever overwritten, and that name reaches the disk too.
// Once the file is saved, or its old contents are put back after a failed save, the copy goes
// and then the record; only a crash, or a failure that could not put them back, leaves them.
//
// A file that may be written but not read cannot be copied: it is written as before any copy
// existed, with its new length reserved first, which keeps it whole when the disk is full but
// not when the program is killed halfway. Anything else that keeps the copy or the record from
// being made (a disk too full for the copy, no state folder) fails the save before it writes.
class BackupCopy {
public:
    // Copies the file that path names, if it can be read.
    explicit BackupCopy(const QByteArray& path);
    // Removes the copy and the record unless they are kept.
    ~BackupCopy();
    BackupCopy(const BackupCopy&) = delete;
    BackupCopy& operator=(const BackupCopy&) = delete;

    // 0 where the copy is made, or the file cannot be read; otherwise why no copy could be made
    // (the system's error number, or NoPlaceForOldContents of Errors.h).
    int error() const { return error_; }
    bool made() const { return fd_ >= 0; }
    // Writes the old contents back into the file open as fd, with their old length and
    // flushed; 0 or the system's error number.
    int putBack(int fd) const;
    // Leaves the copy and the record where they are: the copy holds the only whole old
    // contents.
    void keep() { kept_ = true; }

private:
    int make(int old, const QByteArray& path);
    int createIn(const QByteArray& path);
    int fill(int old, const struct stat& status);
    int record(const QByteArray& path, int old);
    int name();
    void discard();

    // The folder of the state folder where the record goes.
    QByteArray stateFolder_;
    // The copy's temporary name where it has one, and the name it takes.
    QByteArray temporary_;
    QByteArray name_;
    bool named_ = false;
    int fd_ = -1;
    off_t size_ = 0;
    bool kept_ = false;
    int error_ = 0;
    SaveRecord record_;
};

} // namespace platform
