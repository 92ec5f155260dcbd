#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A temporary folder that an unprivileged child may use too, with small file helpers.
class TempFolder {
public:
    TempFolder() { QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7777)); }

    QString path() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    // Names of the files in the folder, to see that no temporary file stayed behind.
    QStringList entries() const;

private:
    QTemporaryDir dir_;
};
