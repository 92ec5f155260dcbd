/*
 * Lays out the lab's row of four buttons and carries out their clicks. Opening reads the chosen
 * file completely and hands the session to the host only if it was accepted; saving gathers the
 * host's state and writes it as a session or a PDF report. The three file clicks run inside
 * platform::runHandler, so they may throw to report a failure, while Help is connected directly.
 * The dialogs are members and keep their fields between clicks, which is why the save handlers
 * reset them.
 */
#include "shell/LabFilesPanel.h"

#include "export/DefaultExportName.h"
#include "export/LabReport.h"
#include "platform/ErrorReport.h"
#include "platform/SafeFile.h"
#include "shell/HelpWindow.h"
#include "shell/Language.h"
#include "shell/PanelButton.h"
#include "shell/SessionHost.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>

#include <stdexcept>

namespace {

QString sessionFilter() {
    return LabFilesPanel::tr("Veltrane session (*%1)").arg(QLatin1String(SessionExtension));
}

// Each button's click as a handler of the program.
template <typename Click> void bind(QPushButton* button, QObject* owner, Click click) {
    // The owner is the connection's context object, so the connection ends with it; the handler is
    // copied into the lambda and outlives this call.
    QObject::connect(button, &QPushButton::clicked, owner,
                     [click] { platform::runHandler(click); });
}

} // namespace

LabFilesPanel::LabFilesPanel(ExplorerHost& host, QWidget* parent)
    : QWidget(parent), host_(host),
      openSessionDialog_(tr("Open Session"), {sessionFilter(), tr("All files (*)")}),
      saveSessionDialog_(tr("Save Session"), {sessionFilter()}, QLatin1String(SessionExtension)),
      saveReportDialog_(tr("Save Report"), {tr("PDF document (*.pdf)")}, QStringLiteral("pdf")) {
    openSession_ = panelButton(this, tr("Open Sess&ion\u2026"),
                               tr("Bring back a saved session: the model, the start values, "
                                  "the kept runs, the data and the fit"));
    saveSession_ = panelButton(this, tr("Sa&ve Session\u2026"),
                               tr("Save this session's work to open again or send on"));
    saveReport_ = panelButton(this, tr("Save Rep&ort\u2026"),
                              tr("A PDF to hand in: the model, the pictures and the kept runs' "
                                 "figures"));
    help_ = panelButton(this, tr("&Help"), tr("What the model is and how to read the figures (F1)"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {openSession_, saveSession_, saveReport_, help_})
        row->addWidget(button);
    row->addStretch(1);

    bind(openSession_, this, [this] { openSessionClicked(); });
    bind(saveSession_, this, [this] { saveSessionClicked(); });
    bind(saveReport_, this, [this] { saveReportClicked(); });
    connect(help_, &QPushButton::clicked, this, [this] { showHelp(window()); });
}

void LabFilesPanel::follow(bool changeable) {
    // Only opening replaces the host's work, so only its button is switched; saving and reporting
    // stay available.
    openSession_->setEnabled(changeable);
}

void LabFilesPanel::openSessionClicked() {
    if (!openSessionDialog_.Execute(this))
        return;
    const QString& name = openSessionDialog_.FileName;
    const std::variant<Session, QString> read = readSessionFile(QFile::encodeName(name), name);
    // The result holds either a session or the text of a refusal. Throwing here leaves before
    // openSession is reached, so the host keeps what it had.
    if (const QString* refusal = std::get_if<QString>(&read))
        throw std::runtime_error(refusal->toStdString());
    openSession(host_, std::get<Session>(read));
}

void LabFilesPanel::saveSessionClicked() {
    // The dialog still holds the folder and name of its last use; each save starts from an empty
    // folder and a fresh default name.
    saveSessionDialog_.InitialDir.clear();
    saveSessionDialog_.FileName = DefaultExportName();
    if (!saveSessionDialog_.Execute(this))
        return;
    // The session is put together in full before saveWholeFile is entered, so a failure while
    // gathering it leaves the chosen file untouched.
    platform::saveWholeFile(saveSessionDialog_.FileName, sessionFile(sessionOf(host_)));
}

void LabFilesPanel::saveReportClicked() {
    saveReportDialog_.InitialDir.clear();
    saveReportDialog_.FileName = DefaultExportName();
    if (!saveReportDialog_.Execute(this))
        return;
    const LabState lab{host_.model(),        host_.startValues(),    host_.population(),
                       host_.graphPicture(), host_.archive().runs(), host_.data().series(),
                       host_.lastFit(),      MaxStepCount,           spokenLocale()};
    SaveLabReport(saveReportDialog_.FileName, lab);
}
