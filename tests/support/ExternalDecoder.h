#pragma once

// Reads saved picture files back with installed programs, independent of the writers.

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace sample {

// What a reader printed for a file: its output and its warnings.
struct ReaderOutput {
    QByteArray output;
    QByteArray warnings;
};

// Feeds a file's bytes to a program and reads what it prints. A program that is missing or
// fails fails the test and gives an empty output.
inline ReaderOutput readWith(const QString& program, const QStringList& arguments,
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
    const QByteArray warnings = process.readAllStandardError();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << warnings.toStdString();
        return {};
    }
    return {process.readAllStandardOutput(), warnings};
}

// Reads a picture file with a program that prints the picture as PPM. A program that is
// missing or fails fails the test and gives a null picture.
inline QImage decodeWith(const QString& program, const QStringList& arguments,
                         const QByteArray& file) {
    const ReaderOutput read = readWith(program, arguments, file);
    if (read.output.isEmpty())
        return {};
    QImage picture = QImage::fromData(read.output, "PPM");
    if (picture.isNull())
        ADD_FAILURE() << program.toStdString() << " printed no PPM picture";
    return picture;
}

} // namespace sample
