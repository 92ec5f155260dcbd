#pragma once

#include "platform/OpenDialog.h"
#include "platform/SaveDialog.h"
#include "shell/ExplorerHost.h"

#include <QWidget>

class QPushButton;

// The lab's files and help, a row of buttons under the Explorer's panels: "Open Session"
// brings back a saved afternoon's work, "Save Session" saves it, "Save Report" writes it as
// a PDF to hand in, and "Help" opens the help page. A session that cannot be read, or is
// refused, is reported with its place and reason, and nothing changes.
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
    platform::OpenDialog& openSessionDialog() { return openSessionDialog_; }
    platform::SaveDialog& saveSessionDialog() { return saveSessionDialog_; }
    platform::SaveDialog& saveReportDialog() { return saveReportDialog_; }

    void openSessionClicked();
    void saveSessionClicked();
    void saveReportClicked();

private:
    ExplorerHost& host_;
    QPushButton* openSession_;
    QPushButton* saveSession_;
    QPushButton* saveReport_;
    QPushButton* help_;
    platform::OpenDialog openSessionDialog_;
    platform::SaveDialog saveSessionDialog_;
    platform::SaveDialog saveReportDialog_;
};
