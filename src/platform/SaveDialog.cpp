#include "platform/SaveDialog.h"

#include "platform/FileNameCheck.h"
#include "platform/LastFolder.h"
#include "platform/NameOnlyIconProvider.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <climits>

namespace platform {

namespace {

// The extension a file type gives a name typed without one: "bmp" for "Bitmap (*.bmp)";
// empty when its pattern names no extension.
QString typeExtension(const QString& nameFilter) {
    static const QRegularExpression pattern(QStringLiteral(R"(\(\*\.([^*?\s;)]+))"));
    return pattern.match(nameFilter).captured(1);
}

QString fileNameProblemText(FileNameProblem problem) {
    switch (problem) {
    case FileNameProblem::None:
        break;
    case FileNameProblem::ControlCharacter:
        return QCoreApplication::translate(
            "SaveDialog", "The name holds a line break, a tab or another control character, "
                          "which a file name cannot hold. Remove it and try again.");
    case FileNameProblem::NameTooLong:
        return QCoreApplication::translate(
                   "SaveDialog", "A file or folder name in it is longer than the %1 bytes the "
                                 "system takes. Choose a shorter name.")
            .arg(NAME_MAX);
    case FileNameProblem::PathTooLong:
        return QCoreApplication::translate(
                   "SaveDialog", "The whole path is longer than the %1 bytes the system takes. "
                                 "Choose a shorter name or a folder nearer the top.")
            .arg(PATH_MAX - 1);
    }
    return {};
}

// The save dialog that refuses, with a message saying why, a name the file system cannot
// take or a folder that does not exist.
class CheckedSaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The toolkit greys out Save, without a word, for a name over 255 characters; Save
    // stays available for every refused name so that pressing it explains the refusal.
    void explainRefusedNames() {
        auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        if (!nameEdit || !save)
            return;
        connect(nameEdit, &QLineEdit::textChanged, save, [this, save] {
            const QStringList files = selectedFiles();
            if (!files.isEmpty() && fileNameProblem(files.first()) != FileNameProblem::None)
                save->setEnabled(true);
        });
    }

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !refused(files.first()))
            QFileDialog::accept();
    }

private:
    bool refused(const QString& file) {
        const QFileInfo chosen(file);
        if (const FileNameProblem problem = fileNameProblem(chosen.absoluteFilePath());
            problem != FileNameProblem::None) {
            QMessageBox::warning(this, windowTitle(), fileNameProblemText(problem));
            return true;
        }
        if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QCoreApplication::translate(
                                     "SaveDialog", "%1\nThe folder does not exist. Check the "
                                                   "path and try again.")
                                     .arg(QDir::toNativeSeparators(chosen.absolutePath())));
            return true;
        }
        return false;
    }
};

} // namespace

SaveDialog::SaveDialog(QString title, QStringList nameFilters, QString defaultExt)
    : Title(std::move(title)), NameFilters(std::move(nameFilters)),
      DefaultExt(std::move(defaultExt)) {}

bool SaveDialog::Execute(QWidget* parent) {
    // Outlives the dialog, whose folder listing asks it until the dialog is gone.
    NameOnlyIconProvider iconProvider;
    CheckedSaveDialog dialog(parent, Title, startFolder(InitialDir));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The toolkit's own dialog behaves the same on every desktop, and the checks above
    // need it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&iconProvider);
    dialog.explainRefusedNames();
    dialog.setNameFilters(NameFilters);
    if (FilterIndex >= 1 && FilterIndex <= NameFilters.size())
        dialog.selectNameFilter(NameFilters[FilterIndex - 1]);
    // A name accepted without an extension takes the one of the file type chosen.
    const auto useTypeExtension = [&](const QString& nameFilter) {
        const QString extension = typeExtension(nameFilter);
        dialog.setDefaultSuffix(extension.isEmpty() ? DefaultExt : extension);
    };
    useTypeExtension(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, useTypeExtension);
    dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QFileInfo chosen(dialog.selectedFiles().first());
    FileName = chosen.absoluteFilePath();
    setLastFolder(chosen.absolutePath());
    FilterIndex = int(NameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

} // namespace platform
