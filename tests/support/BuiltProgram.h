#pragma once

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

// The built program run from its command line as a child process: for the tests of the
// command line and the windows, whose executables know where the program is
// (VELTRANE_PROGRAM).

struct ProgramResult {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

// The program's surroundings in a test: no display and not the platform the tests choose,
// English whatever the machine's locale, and the runtime folder Qt wants as root.
inline QProcessEnvironment programEnvironment(const QTemporaryDir& runtime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

// Runs the program in the folder, in the surroundings above; as root, Qt wants a runtime
// folder of the user's own.
inline ProgramResult veltrane(const QStringList& arguments, const QString& folder,
                              const ChildLimits& limits = {},
                              const QString& program = QStringLiteral(VELTRANE_PROGRAM)) {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (limits.unprivileged && geteuid() == 0 &&
        chown(QFile::encodeName(runtime.path()).constData(), 65534, 65534) != 0)
        ADD_FAILURE() << "cannot hand the runtime folder to nobody";
    QProcess process;
    process.setProcessEnvironment(programEnvironment(runtime));
    process.setWorkingDirectory(folder);
    process.setChildProcessModifier([limits] { applyChildLimits(limits); });
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "veltrane did not finish: " << process.errorString().toStdString();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

inline QStringList linesOf(const QByteArray& text) {
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
