#pragma once

#include "lab/ExplorerHost.h"
#include "lab/Session.h"
#include "platform/OpenDialog.h"
#include "platform/SaveDialog.h"
#include "widgets/WrappedText.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The dialog that asks where to save a session.
platform::SaveDialog sessionSaveDialog();
// Asks through the dialog where to save the lab's work as a session, and saves it there;
// the lab's work is then saved. Whether it was.
bool saveSessionAs(ExplorerHost& host, platform::SaveDialog& dialog, QWidget* parent);

// The lab's files and help, a row of buttons under the Explorer's panels: "Open Session"
// brings back a saved afternoon's work, "Save Session" saves it, "Save Report" writes it as
// a PDF to hand in, holding the parts chosen before it is saved, and "Help" opens the help
// page. A session that cannot be read, or is
// refused, is reported with its place and reason, and nothing changes; one whose opening is
// cancelled is said so under the buttons.
class LabFilesPanel : public QWidget {
    Q_OBJECT
public:
    LabFilesPanel(ExplorerHost& host, QWidget* parent);

    // A session opens only where `changeable`: not while a fit of the data held runs.
    void follow(bool changeable);

    QPushButton* openSessionButton() const { return openSession_; }
    QPushButton* saveSessionButton() const { return saveSession_; }
    QPushButton* saveReportButton() const { return saveReport_; }
    QPushButton* helpButton() const { return help_; }
    QLabel* status() const { return status_; }
    platform::OpenDialog& openSessionDialog() { return openSessionDialog_; }
    platform::SaveDialog& saveSessionDialog() { return saveSessionDialog_; }
    platform::SaveDialog& saveReportDialog() { return saveReportDialog_; }

    void openSessionClicked();
    // Opens the session, its kept runs made anew; a cancelled opening is said.
    void openSession(const Session& session);
    void saveSessionClicked();
    void saveReportClicked();

private:
    void say(const QString& text);

    ExplorerHost& host_;
    QPushButton* openSession_;
    QPushButton* saveSession_;
    QPushButton* saveReport_;
    QPushButton* help_;
    WrappedText* status_;
    platform::OpenDialog openSessionDialog_;
    platform::SaveDialog saveSessionDialog_;
    platform::SaveDialog saveReportDialog_;
};
