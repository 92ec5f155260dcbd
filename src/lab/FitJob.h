#pragma once

#include "analysis/DataSeries.h"
#include "analysis/ModelFit.h"

#include <QObject>

#include <exception>
#include <functional>
#include <thread>

// A fit made on a thread of its own, so that the window goes on while it runs: each of the
// solver's iterations and the fit's end are reported on the window's thread, through its
// event loop. Cancelled, the fit stops after the iteration under way. Destroyed while a fit
// runs, it stops the fit and waits for its thread, whose reports then go nowhere. An error
// that stops the fit is its end too, told by `failed` instead of `finished`.
class FitJob : public QObject {
    Q_OBJECT
public:
    using Fit = std::function<FitResult(const DataSeries&, const FitOptions&)>;
    // Fits with fitModel unless told another way.
    explicit FitJob(QObject* parent, Fit fit = fitModel);
    ~FitJob() override;

    // Fits the model to a copy of the series; the options' progress is the job's own.
    void start(DataSeries series, FitOptions options);
    // Asks the fit under way to stop; it still reports its end.
    void cancel();
    // From start until the end is reported.
    bool running() const { return running_; }

signals:
    void progressed(const FitProgress& progress);
    void finished(const FitResult& result);
    void failed(std::exception_ptr error);

private:
    Fit fit_;
    std::jthread thread_;
    bool running_ = false;
};
