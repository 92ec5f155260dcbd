#pragma once

#include "analysis/StepAdvice.h"
#include "shell/ExplorerHost.h"

#include <QFrame>

#include <optional>

class QPushButton;
class WrappedText;

// Says when the window's run shows its step too large for the model: the run left the range
// (where, and why), or explicit Euler's orbit drifts by more than DriftBoundPerPeriod over one
// true period. It proposes a smaller step and the adaptive method, each a button that makes
// it the model. Hidden while the run goes on and while nothing is to be said.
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

        bool operator==(const Looked&) const = default;
    };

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
