/*
 * Gives the lab's file work a row of buttons: opening and saving a session, saving a report, and
 * help, with a status line below. The panel keeps no lab state of its own but reads and changes it
 * through host_. Opening goes from the dialog through readSessionFile() to openSession(), which
 * can also be called with a session already read. Saving a session is done by free functions, so
 * it needs no panel.
 */
#include "explorer/panels/LabFilesPanel.h"

#include "app/HelpWindow.h"
#include "explorer/panels/ReportPartsDialog.h"
#include "explorer/panels/SessionOpening.h"
#include "export/DefaultExportName.h"
#include "export/LabReport.h"
#include "lab/Language.h"
#include "lab/SessionHost.h"
#include "platform/ErrorReport.h"
#include "platform/SafeFile.h"
#include "widgets/PanelButton.h"
#include "widgets/WrappedText.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Shared by the open and save dialogs, so both list the same files.
QString sessionFilter() {
    return LabFilesPanel::tr("Veltrane session (*%1)").arg(QLatin1String(SessionExtension));
}

// Each button's click as a handler of the program.
template <typename Click> void bind(QPushButton* button, QObject* owner, Click click) {
    // The click is copied into the connection, as it must outlast bind(), and the owner as context
    // ends the connection when the owner is destroyed.
    QObject::connect(button, &QPushButton::clicked, owner,
                     [click] { platform::runHandler(click); });
}

// One source for the words, since the constructor keeps room for exactly the text that
// openSession() later shows.
QString cancelledText() {
    return LabFilesPanel::tr("Opening the session was cancelled; the lab is as it was.");
}

} // namespace

platform::SaveDialog sessionSaveDialog() {
    return {LabFilesPanel::tr("Save Session"), {sessionFilter()}, QLatin1String(SessionExtension)};
}

// False means the dialog was not accepted: nothing is written and the host's saved work stays as
// noted.
bool saveSessionAs(ExplorerHost& host, platform::SaveDialog& dialog, QWidget* parent) {
    dialog.InitialDir.clear();
    dialog.FileName = DefaultExportName();
    if (!dialog.Execute(parent))
        return false;
    platform::saveWholeFile(dialog.FileName, sessionFile(sessionOf(host)));
    // Noted only once saveWholeFile() has returned, so an exception from it cannot leave unsaved
    // work marked as saved.
    host.savedWork() = labWorkOf(host);
    return true;
}

LabFilesPanel::LabFilesPanel(ExplorerHost& host, QWidget* parent)
    : QWidget(parent), host_(host),
      openSessionDialog_(tr("Open Session"), {sessionFilter(), tr("All files (*)")}),
      saveSessionDialog_(sessionSaveDialog()),
      saveReportDialog_(tr("Save Report"), {tr("PDF document (*.pdf)")}, QStringLiteral("pdf")) {
    openSession_ = panelButton(this, tr("Open Sess&ion\u2026"),
                               tr("Bring back a saved session: the model, the start values, "
                                  "the kept runs, the data and the fit"));
    saveSession_ = panelButton(this, tr("Sa&ve Session\u2026"),
                               tr("Save this session's work to open again or send on"));
    saveReport_ = panelButton(this, tr("Save Rep&ort\u2026"),
                              tr("A PDF to hand in: the model, then the parts you choose of the "
                                 "pictures, the runs shown with their figures, the fit and the "
                                 "sweep"));
    help_ =
        panelButton(this, tr("&Help"), tr("What the model is and how to read the figures (F1)"));
    status_ = new WrappedText(panelTextWidth(*this), this);
    // Plain text, so that a "<" in a message is not read as markup.
    status_->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {openSession_, saveSession_, saveReport_, help_})
        row->addWidget(button);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(status_);
    // Its room is kept while it says nothing: the buttons above stay where they are.
    status_->keepRoomFor({cancelledText()});
    status_->hide();

    bind(openSession_, this, [this] { openSessionClicked(); });
    bind(saveSession_, this, [this] { saveSessionClicked(); });
    bind(saveReport_, this, [this] { saveReportClicked(); });
    connect(help_, &QPushButton::clicked, this, [this] { showHelp(window()); });
}

// Only opening replaces the lab's work, so it alone is barred while the lab may not be changed;
// saving stays possible.
void LabFilesPanel::follow(bool changeable) {
    openSession_->setEnabled(changeable);
}

void LabFilesPanel::openSessionClicked() {
    if (!openSessionDialog_.Execute(this))
        return;
    const QString& name = openSessionDialog_.FileName;
    // The name goes in twice: as bytes in the file system's encoding and as text. What comes back
    // is either the session or the words of a refusal.
    const std::variant<Session, QString> read = readSessionFile(QFile::encodeName(name), name);
    // Thrown to the runHandler() that bind() put around the click; openSession() is not reached,
    // so the lab is left alone.
    if (const QString* refusal = std::get_if<QString>(&read))
        throw std::runtime_error(refusal->toStdString());
    openSession(std::get<Session>(read));
}

void LabFilesPanel::openSession(const Session& session) {
    // Clears what an earlier opening said before this one starts.
    say({});
    // The Explorer may go while the runs are made.
    const QPointer<LabFilesPanel> self = this;
    // The order matters: self is tested after the call, during which the panel may be destroyed.
    // QPointer is then null, and say(), which uses the panel's members, is skipped.
    if (!openSessionRemade(host_, session, this) && self)
        say(cancelledText());
}

// The status line shows only while it has something to say; its room stays.
void LabFilesPanel::say(const QString& text) {
    status_->setWrappedText(text);
    status_->setVisible(!text.isEmpty());
}

void LabFilesPanel::saveSessionClicked() {
    // The result is not needed here: a cancelled save calls for no message.
    saveSessionAs(host_, saveSessionDialog_, this);
}

void LabFilesPanel::saveReportClicked() {
    // The chooser starts from the parts chosen last and is told whether there is a fit and a sweep
    // to report.
    ReportPartsDialog chooser(host_.reportParts(), host_.lastFit().has_value(),
                              host_.sweep().job != nullptr, this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    // Kept before the file dialog, so the choice is offered again even if that dialog is
    // cancelled.
    host_.reportParts() = chooser.parts();
    saveReportDialog_.InitialDir.clear();
    saveReportDialog_.FileName = DefaultExportName();
    if (!saveReportDialog_.Execute(this))
        return;
    // Gathered after both dialogs, so the report has the lab as it is at saving, with the parts
    // just chosen. The values are matched by position and must keep the order LabState expects.
    const LabState lab{host_.model(),
                       host_.startValues(),
                       host_.population(),
                       host_.graphPicture(),
                       host_.archive().runs(),
                       host_.data().series(),
                       host_.lastFit(),
                       host_.population().plannedSteps(),
                       spokenLocale(),
                       host_.reportParts(),
                       labSweepState(host_.sweep())};
    SaveLabReport(saveReportDialog_.FileName, lab);
}
