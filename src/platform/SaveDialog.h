#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// A modal save-file dialog that asks before replacing an existing file, insists on a
// folder that exists and a name the file system can take, and can be resized. A name
// accepted without an extension takes the one of the chosen file type. The dialog never
// reads a listed file: it tells file types by their names. Its settings are read before
// each showing; the chosen name and file type are read back after it, and the name's folder
// becomes the one dialogs open in (LastFolder.h).
class SaveDialog {
public:
    SaveDialog(QString title, QStringList nameFilters, QString defaultExt);

    QString Title;
    // "Description (*.ext)" entries; FilterIndex counts them from 1.
    QStringList NameFilters;
    int FilterIndex = 1;
    // Added to a name typed without an extension when the chosen file type names none;
    // a leading dot is allowed.
    QString DefaultExt;
    // Empty: the dialog opens in the folder last used, or one of its own choice.
    QString InitialDir;
    QString FileName;

    // True when the user accepted a name, which FileName then holds as a full path.
    bool Execute(QWidget* parent);
};

} // namespace platform
