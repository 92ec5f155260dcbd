#include "platform/OpenDialog.h"

#include "platform/LastFolder.h"
#include "platform/NameOnlyIconProvider.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {

OpenDialog::OpenDialog(QString title, QStringList nameFilters)
    : Title(std::move(title)), NameFilters(std::move(nameFilters)) {}

bool OpenDialog::Execute(QWidget* parent) {
    // Outlives the dialog, whose folder listing asks it until the dialog is gone.
    NameOnlyIconProvider iconProvider;
    QFileDialog dialog(parent, Title, startFolder(InitialDir));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The toolkit's own dialog, as the save dialogs take: the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&iconProvider);
    dialog.setNameFilters(NameFilters);
    if (FilterIndex >= 1 && FilterIndex <= NameFilters.size())
        dialog.selectNameFilter(NameFilters[FilterIndex - 1]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QFileInfo chosen(dialog.selectedFiles().first());
    FileName = chosen.absoluteFilePath();
    setLastFolder(chosen.absolutePath());
    FilterIndex = int(NameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

} // namespace platform
