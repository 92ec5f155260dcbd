#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

struct stat;

namespace platform {

// A file saved without losing what a user would notice. A plain file is replaced by a new
// file renamed over it, so a failed save leaves the old one as it was and no temporary
// file behind. Where a new file would change the target's owner, group, mode or links,
// or where the folder takes no new file, the target is written in place instead, its new
// length reserved first so that a full disk changes none of its old bytes. Symbolic links
// keep pointing where they pointed; devices and FIFOs stay what they are.
// Each step gives 0 or the system's error number.
class SafeFile {
public:
    explicit SafeFile(const QString& path);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Chooses how the target is replaced, and refuses one the user may not write, before
    // anything is written.
    int open();
    // Puts the bytes in place of the target's contents.
    int commit(std::string_view bytes);

private:
    bool openTwin(const struct stat& target);
    int openInPlace(const struct stat& target);
    int createTemporary(int mode);
    int writeInPlace(std::string_view bytes);
    int writeAndRename(std::string_view bytes);
    void closeFile();

    QString path_;
    // The file the path names, its symbolic links followed.
    QByteArray target_;
    // The new file renamed over the target; empty when the target is written in place.
    QByteArray temporary_;
    int fd_ = -1;
    bool regular_ = false;
};

// Creates or replaces a picture file with the given bytes. Raises EFCreateError when the
// file cannot be created and EInOutError when writing it fails.
void savePictureFile(const QString& path, const QByteArray& bytes);

} // namespace platform
