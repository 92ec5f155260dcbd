#pragma once

#include <QByteArray>

#include <sys/stat.h>

namespace platform {

// The steps every safe save by a file's name takes before it writes (SafeFile.h,
// StreamingFile.h), each giving 0, the system's error number, or a cause of Errors.h.

// What the name stands for: the file its symbolic links lead to, which need not exist yet.
struct ResolvedTarget {
    QByteArray path;
    bool exists = false;
    // The file's status, where it exists.
    struct stat status {};
};

// Checks the name, follows its links, and refuses a target the user may not write, or a
// FIFO or a socket where pipe targets are not allowed.
int resolveTarget(const QByteArray& native, ResolvedTarget& target);

// Gives a new file the owner, group and mode of the target it is to replace; false where
// the system does not let it take them all.
bool takeOwnerAndMode(int fd, const struct stat& target);

// Opens an existing file, a device or a FIFO with a reader, to be written from its start
// as it is; fd is the new descriptor, or −1.
int openToWriteInPlace(const QByteArray& path, int& fd);

// A name for a new file in the folder, short so that a target name close to the limit
// still fits, and unlikely to be taken: the caller creates it exclusively and asks again
// when it was.
QByteArray temporaryNameIn(const QByteArray& folder);

// A new file in the folder, open for reading and writing as fd: one without a name, which a
// process killed before it names it leaves nowhere, or, where the file system makes none,
// one with a temporary name, which is then `temporary`.
int createNewFileIn(const QByteArray& folder, int mode, int& fd, QByteArray& temporary);

// Gives the new file its name, never replacing a file of that name (EEXIST).
int nameNewFile(int fd, QByteArray& temporary, const QByteArray& name);

// Puts a complete new file, open as fd, in the target's place once it is flushed; `replacing`
// says whether the target existed. A new target takes the name at once; an existing one is
// replaced by a rename, which needs a name to rename from, so a process killed just between
// the two calls leaves that name behind.
int putNewFileInPlace(int fd, QByteArray& temporary, const QByteArray& target, bool replacing);

// Links a file without a name, open as fd, to the name; EEXIST where the name is taken.
int linkUnnamed(int fd, const QByteArray& name);

// Puts the folder's names on the disk, as a crash of the whole machine would otherwise lose
// the newest of them.
int syncFolder(const QByteArray& folder);

} // namespace platform
