#pragma once

// Reads saved picture files back with installed programs, independent of the writers.

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace sample {

// Feeds a file's bytes to a program that prints the picture as PPM, and reads that. A
// program that is missing or fails fails the test and gives a null picture.
inline QImage decodeWith(const QString& program, const QStringList& arguments,
                         const QByteArray& file) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << program.toStdString()
                      << " cannot be started; scripts/install-deps installs it";
        return {};
    }
    process.write(file);
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(60000);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    QImage picture = QImage::fromData(process.readAllStandardOutput(), "PPM");
    if (picture.isNull())
        ADD_FAILURE() << program.toStdString() << " printed no PPM picture";
    return picture;
}

} // namespace sample
