/*
 * Decides whether the lab may close, asking the user only when its present work differs from the
 * work last saved.
 */
#include "mainwindow/UnsavedLab.h"

#include "explorer/panels/LabFilesPanel.h"
#include "lab/SessionHost.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// Never instantiated: it lends the free functions here a translation context.
class UnsavedLab {
    Q_DECLARE_TR_FUNCTIONS(UnsavedLab)
};

QMessageBox::StandardButton askToSave(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Veltrane"),
                    UnsavedLab::tr("Save the lab's work as a session before closing?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(UnsavedLab::tr("The kept runs, the fit or the sweep have changed "
                                          "since a session was last saved or opened; closing "
                                          "without saving loses them."));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

bool labWorkUnsaved(ExplorerHost& host) {
    // A lab not shown counts as having nothing to save, and its work is then not gathered for
    // comparison.
    return host.labShown() && labWorkOf(host) != host.savedWork();
}

bool mayCloseLab(ExplorerHost& host, QWidget* parent) {
    if (!labWorkUnsaved(host))
        return true;
    switch (askToSave(parent)) {
    case QMessageBox::Save: {
        platform::SaveDialog dialog = sessionSaveDialog();
        // Choosing Save is not enough to close: a false from saveSessionAs refuses it.
        return saveSessionAs(host, dialog, parent);
    }
    case QMessageBox::Discard:
        return true;
    // Takes in Cancel, which Escape also gives.
    default:
        return false;
    }
}
