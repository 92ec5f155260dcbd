#include "explorer/panels/SessionOpening.h"

#include "lab/KeptRunsJob.h"
#include "lab/SessionHost.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <climits>
#include <memory>

namespace {

class SessionOpening {
    Q_DECLARE_TR_FUNCTIONS(SessionOpening)
};

// Progress is shown at about the display's rate, however fast the steps come.
constexpr int RefreshIntervalMs = 16;

// Runs made within this keep the window waiting no longer than a frame or few, and show no
// progress: opening a light session looks as it always did.
constexpr std::chrono::milliseconds AtOnce{150};

// The dialog, modal from the start, so that nothing in the windows behind it changes the lab
// or closes its parent while the runs are made.
QProgressDialog* progressDialog(const KeptRunsJob& job, QWidget* parent) {
    auto* dialog = new QProgressDialog(parent);
    dialog->setWindowTitle(SessionOpening::tr("Open Session"));
    dialog->setLabelText(SessionOpening::tr("Making the session's kept runs anew…"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(INT_MAX);
    dialog->setRange(0, int(job.stepCount()));
    dialog->setValue(int(job.stepsDone()));
    return dialog;
}

// Shows the progress until the job ends, Cancel stopping it after the step under way.
void showProgress(KeptRunsJob& job, QWidget* parent) {
    QEventLoop loop;
    const std::unique_ptr<QProgressDialog> dialog(progressDialog(job, parent));
    QObject::connect(dialog.get(), &QProgressDialog::canceled, dialog.get(), [&] {
        job.cancel();
        dialog->setLabelText(SessionOpening::tr("Cancelling after the step under way…"));
        if (QPushButton* cancel = dialog->findChild<QPushButton*>())
            cancel->setEnabled(false);
    });
    QTimer refresh;
    refresh.setSingleShot(true);
    refresh.setInterval(RefreshIntervalMs);
    QObject::connect(&refresh, &QTimer::timeout, &loop, [&] {
        if (job.ended())
            return loop.quit();
        dialog->setValue(int(job.stepsDone()));
        job.heard();
    });
    QObject::connect(&job, &KeptRunsJob::progressed, &loop, [&] {
        if (job.ended())
            loop.quit();
        else if (!refresh.isActive())
            refresh.start();
    });
    dialog->show();
    job.heard();
    if (!job.ended())
        loop.exec();
}

} // namespace

bool openSessionRemade(ExplorerHost& host, const Session& session, QWidget* parent) {
    KeptRunsJob job(session.keptRuns);
    job.start();
    if (!job.waitFor(AtOnce))
        showProgress(job, parent);
    if (!job.ended())
        return false;
    if (const std::exception_ptr error = job.error())
        std::rethrow_exception(error);
    if (job.cancelled())
        return false;
    openSession(host, session, job.takeRuns());
    return true;
}
