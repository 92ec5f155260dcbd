#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace platform {

// A file written safely: into a temporary file beside the target that replaces the target
// only when everything was written, so a failed export leaves an existing file as it was
// and no temporary file behind. Each step gives 0 or the system's error number.
class SafeFile {
public:
    explicit SafeFile(const QString& path);
    ~SafeFile();

    // Refuses an existing target that the user may not write before anything is written.
    int open();
    int write(const char* data, qint64 size);
    // Flushes, closes and renames over the target.
    int commit();

private:
    int failure(int fallback) const;

    QString path_;
    QSaveFile file_;
};

// Creates or replaces a picture file with the given bytes. Raises EFCreateError when the
// file cannot be created and EInOutError when writing it fails.
void savePictureFile(const QString& path, const QByteArray& bytes);

} // namespace platform
