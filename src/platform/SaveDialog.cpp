#include "platform/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace platform {

namespace {

// The save dialog that refuses a name in a folder that does not exist.
class PathMustExistDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo chosen(files.first());
            if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nThe folder does not exist. Check the "
                                                    "path and try again.")
                                         .arg(QDir::toNativeSeparators(chosen.absolutePath())));
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

SaveDialog::SaveDialog(QString title, QStringList nameFilters, QString defaultExt)
    : Title(std::move(title)), NameFilters(std::move(nameFilters)),
      DefaultExt(std::move(defaultExt)) {}

bool SaveDialog::Execute(QWidget* parent) {
    PathMustExistDialog dialog(parent, Title, InitialDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The toolkit's own dialog behaves the same on every desktop, and the folder check
    // above needs it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(NameFilters);
    if (FilterIndex >= 1 && FilterIndex <= NameFilters.size())
        dialog.selectNameFilter(NameFilters[FilterIndex - 1]);
    dialog.setDefaultSuffix(DefaultExt);
    dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
    FilterIndex = int(NameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

} // namespace platform
