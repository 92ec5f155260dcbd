#pragma once

#include "analysis/StepAdvice.h"
#include "lab/ExplorerHost.h"

#include <QFrame>

#include <optional>
#include <span>

class QPushButton;
class WrappedText;

// Says when the window's run, or the run Run Now kept of its model, shows its step too large
// for the model: the run left the range (where, and why), or explicit Euler's orbit drifts by
// more than DriftBoundPerPeriod over one true period. It proposes a smaller step and the adaptive
// method, each a button that makes it the model. Hidden while the run goes on and while nothing is
// to be said, its room kept for the longest advice.
class StepAdvicePanel : public QFrame {
    Q_OBJECT
public:
    StepAdvicePanel(ExplorerHost& host, QWidget* parent);

    // Looks at the run again when it changed since last looked at.
    void follow();

    const std::optional<StepAdvice>& advice() const { return advice_; }
    WrappedText* message() const { return message_; }
    QPushButton* smallerStepButton() const { return smallerStep_; }
    QPushButton* adaptiveButton() const { return adaptive_; }

private:
    // What the advice was worked out for.
    struct Looked {
        ModelParameters parameters;
        PhasePoint start;
        int steps = -1;
        std::optional<int> leftRangeAt;
        // The kept run's number, 0 for the window's run.
        int keptNumber = 0;

        bool operator==(const Looked&) const = default;
    };
    // The run the advice is for, the window's or a kept one.
    struct Judged {
        ModelParameters parameters;
        PhasePoint start;
        std::span<const PopulationRecord> records;
        std::optional<int> leftRangeAt;
        std::optional<RangeExit> rangeExit;
        int keptNumber = 0;
    };

    Judged judgedRun() const;

    void showAdvice(const std::optional<StepAdvice>& advice);
    void applyStep();
    void applyAdaptive();

    ExplorerHost& host_;
    WrappedText* message_;
    QPushButton* smallerStep_;
    QPushButton* adaptive_;
    Looked looked_;
    // The true period through the start, worked out once per start and coefficients.
    PhasePoint periodStart_;
    Coefficients periodCoefficients_;
    std::optional<RunFigure> truePeriod_;
    std::optional<StepAdvice> advice_;
};
