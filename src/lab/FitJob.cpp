#include "lab/FitJob.h"

FitJob::FitJob(QObject* parent, Fit fit) : QObject(parent), fit_(std::move(fit)) {}

// The thread posts its reports to this object; it is stopped and joined before the object
// goes, and Qt drops the reports still waiting with it.
FitJob::~FitJob() {
    thread_.request_stop();
    if (thread_.joinable())
        thread_.join();
}

void FitJob::start(DataSeries series, FitOptions options) {
    // The thread before has reported its end, its last act.
    if (thread_.joinable())
        thread_.join();
    running_ = true;
    thread_ = std::jthread([this, series = std::move(series),
                            options = std::move(options)](std::stop_token stop) mutable {
        options.progress = [this, &stop](const FitProgress& progress) {
            if (stop.stop_requested())
                return false;
            QMetaObject::invokeMethod(
                this, [this, progress] { emit progressed(progress); }, Qt::QueuedConnection);
            return true;
        };
        try {
            const FitResult result = fit_(series, options);
            QMetaObject::invokeMethod(
                this,
                [this, result] {
                    running_ = false;
                    emit finished(result);
                },
                Qt::QueuedConnection);
        } catch (...) {
            QMetaObject::invokeMethod(
                this,
                [this, error = std::current_exception()] {
                    running_ = false;
                    emit failed(error);
                },
                Qt::QueuedConnection);
        }
    });
}

void FitJob::cancel() {
    thread_.request_stop();
}
