#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// A modal dialog that chooses an existing file to read, the counterpart of SaveDialog: it
// takes only a file that exists, tells file types by their names, and can be resized. Its
// settings are read before each showing; the chosen name is read back after it, and its
// folder becomes the one dialogs open in (LastFolder.h).
class OpenDialog {
public:
    OpenDialog(QString title, QStringList nameFilters);

    QString Title;
    // "Description (*.ext *.ext2)" entries; FilterIndex counts them from 1.
    QStringList NameFilters;
    int FilterIndex = 1;
    // Empty: the dialog opens in the folder last used, or one of its own choice.
    QString InitialDir;
    // The file chosen last.
    QString FileName;

    // True when the user chose a file, which FileName then holds as a full path.
    bool Execute(QWidget* parent);
};

} // namespace platform
