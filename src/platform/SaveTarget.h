#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Where a save goes: a file's name, or standard output. A name is kept as the bytes the file
// system stores: a name typed in a dialog is encoded as the system encodes names, and a name
// from the command line may be taken byte for byte, so that a name that is no valid text
// still names the file it was given for. Standard output is whatever the program's output
// goes to, written from where that output stands.
class SaveTarget {
public:
    // Every name the window has is text; it converts silently so that those callers stay as
    // they are.
    SaveTarget(const QString& name);
    static SaveTarget fromNative(const QByteArray& bytes);
    static SaveTarget standardOutput();

    const QByteArray& native() const { return native_; }
    bool isStandardOutput() const { return standardOutput_; }
    // Whether saving writes the very file standard output is open on: standard output, or a
    // name such as /dev/stdout, /dev/fd/1 or the file the output was sent to. A name whose
    // file does not exist yet is none, and the null device, which keeps nothing, is none.
    bool writesStandardOutput() const;
    // The name as messages show it.
    const QString& shown() const { return shown_; }

private:
    SaveTarget(QByteArray native, QString shown, bool standardOutput);

    QByteArray native_;
    QString shown_;
    bool standardOutput_ = false;
};

} // namespace platform
