#pragma once

#include <QByteArray>

#include <optional>
#include <sys/types.h>

namespace platform {

// Which file a name stands for, however it is named: its device and number, and the moment
// it was made where the file system tells it, so that a number given to a newer file once the
// old one is gone does not pass for it.
struct FileIdentity {
    dev_t device = 0;
    ino_t number = 0;
    long long bornSeconds = 0;
    unsigned bornNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// 0 and the identity of the file open as fd, or the system's error number.
int identityOf(int fd, FileIdentity& identity);
// The same of the file a path names.
int identityAt(const QByteArray& path, FileIdentity& identity);

// What a save that writes a target in place records before the target's first byte changes:
// which file it writes, and where its old contents are kept, whole.
struct SaveRecordContents {
    QByteArray target;
    FileIdentity targetIdentity;
    QByteArray copy;
    FileIdentity copyIdentity;
    off_t size = 0;

    QByteArray text() const;
    static std::optional<SaveRecordContents> fromText(const QByteArray& text);
};

// The name, in the state folder (StateFolder.h), of the record of a save of the file.
QByteArray saveRecordPath(const QByteArray& folder, const FileIdentity& target);
// Whether a name in the state folder is that of a record.
bool isSaveRecordName(const QByteArray& name);

// The record of a save under way: a file in the state folder, locked for as long as the save
// runs, so that it is taken for an interrupted save only once its process is gone. It is whole
// and on the disk, name included, before create() returns; a process that ends, however it
// ends, leaves it behind unless it is removed.
class SaveRecord {
public:
    SaveRecord() = default;
    ~SaveRecord();
    SaveRecord(const SaveRecord&) = delete;
    SaveRecord& operator=(const SaveRecord&) = delete;

    // 0, EBUSY where another save of the same target is under way, or the system's error.
    int create(const QByteArray& folder, const SaveRecordContents& contents);
    // Takes the record of an ended save for putting right; EBUSY while its save is under way,
    // ENOENT where there is none.
    int take(const QByteArray& path);
    const SaveRecordContents& contents() const { return contents_; }
    // Removes the record from the disk: the save is over.
    void remove();

private:
    void close();

    QByteArray path_;
    int fd_ = -1;
    SaveRecordContents contents_;
};

} // namespace platform
