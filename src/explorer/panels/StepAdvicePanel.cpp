#include "explorer/panels/StepAdvicePanel.h"

#include "analysis/RangeExitPhrase.h"
#include "analysis/TruePeriod.h"
#include "export/FigureText.h"
#include "export/SpokenPhrase.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "simulation/PopulationLog.h"
#include "widgets/PanelButton.h"
#include "widgets/WrappedText.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// Hidden, it keeps its place, so that the panels beside it stay where they are while a run
// goes on.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QString numberText(double value) {
    return QString::fromStdString(platform::shortestText(value));
}

QString leftRangeText(const StepAdvice& advice, double step) {
    const int left = *advice.leftRangeAt;
    QString text = StepAdvicePanel::tr("The run left the range at step %1, time %2: %3.")
                       .arg(left)
                       .arg(numberText(double((long double)left * step)),
                            spoken(rangeExitPhrase(*advice.rangeExit)));
    if (advice.smallerStep && advice.adaptive)
        text += QLatin1Char(' ') +
                StepAdvicePanel::tr("A smaller step or the adaptive method may keep it in range.");
    else if (advice.smallerStep)
        text += QLatin1Char(' ') + StepAdvicePanel::tr("A smaller step may keep it in range.");
    else if (advice.adaptive)
        text += QLatin1Char(' ') + StepAdvicePanel::tr("The adaptive method may keep it in range.");
    return text;
}

QString driftText(const StepAdvice& advice, double step) {
    return StepAdvicePanel::tr("Euler's orbit drifts %1 over one true period of %2, more than %3 "
                               "%: the step of %4 is too large for the model.")
        .arg(QString::fromStdString(percentText(*advice.driftPerPeriod)),
             QString::fromStdString(timeText(advice.truePeriod)),
             numberText(double(DriftBoundPerPeriod * 100)), numberText(step));
}

// The longest advice it may give: a run that left the range for each reason at its last step,
// or a drift, both proposals made, in numbers of many digits. Its room is kept from the
// start, so that neither the lesson's note above it nor the buttons below it move when it
// comes.
QStringList longestAdvice() {
    constexpr double Step = 1.2345678901234567;
    QStringList said;
    StepAdvice left{MaxStepCount, {}, {}, 0, Step / 10, true};
    for (const RangeExit why :
         {RangeExit::BeyondLargest, RangeExit::RabbitsBelowZero, RangeExit::FoxesBelowZero,
          RangeExit::StepUnresolved, RangeExit::TooManyInternalSteps}) {
        left.rangeExit = why;
        said << leftRangeText(left, Step);
    }
    said << driftText({{}, {}, 12.345678901234567L, 123456.78901234567L, Step / 10, true}, Step);
    return said;
}

} // namespace

StepAdvicePanel::StepAdvicePanel(ExplorerHost& host, QWidget* parent)
    : QFrame(parent), host_(host) {
    setFrameShape(QFrame::StyledPanel);
    message_ = new WrappedText(panelTextWidth(*this), this);
    message_->setTextFormat(Qt::PlainText);
    message_->keepRoomFor(longestAdvice());
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    message_->setPalette(palette);
    smallerStep_ = panelButton(this, QString(),
                               StepAdvicePanel::tr("Make this step the model's; the run begins "
                                                   "anew with it"));
    adaptive_ = panelButton(this, StepAdvicePanel::tr("Use the Adaptive Method"),
                            StepAdvicePanel::tr("Make the adaptive method the model's, which "
                                                "sizes its own internal steps; the run begins "
                                                "anew with it"));
    // The button whose caption stays the same comes first: the other's caption names the step.
    auto* grid = new QGridLayout(this);
    grid->addWidget(message_, 0, 0, 1, 3);
    grid->addWidget(adaptive_, 1, 0);
    grid->addWidget(smallerStep_, 1, 1);
    grid->setColumnStretch(2, 1);
    for (QWidget* part : {static_cast<QWidget*>(this), static_cast<QWidget*>(smallerStep_),
                          static_cast<QWidget*>(adaptive_)})
        keepPlaceWhenHidden(part);
    // Its message wraps at the width the panels beside it give it, never widening them.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    setSizePolicy(policy);
    connect(smallerStep_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { applyStep(); }); });
    connect(adaptive_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { applyAdaptive(); }); });
    hide();
}

// The run judged is the window's once it has taken a step; before, it is the newest run
// kept of the same model from the same start, as Run Now makes it, so that a run left
// standing at time 0 hides no advice.
void StepAdvicePanel::follow() {
    if (host_.running()) {
        setVisible(false);
        return;
    }
    const Judged judged = judgedRun();
    const Looked now{judged.parameters, judged.start, int(judged.records.size()) - 1,
                     judged.leftRangeAt, judged.keptNumber};
    if (now == looked_)
        return;
    looked_ = now;
    const Coefficients& k = now.parameters.coefficients;
    if (!truePeriod_ || judged.start != periodStart_ || k != periodCoefficients_) {
        truePeriod_ = truePeriod(k, judged.start);
        periodStart_ = judged.start;
        periodCoefficients_ = k;
    }
    showAdvice(stepAdvice(now.parameters, judged.records, judged.leftRangeAt, judged.rangeExit,
                          *truePeriod_));
}

StepAdvicePanel::Judged StepAdvicePanel::judgedRun() const {
    const Population& run = host_.population();
    const PhasePoint start{run.first().rabbits, run.first().foxes};
    const Judged live{run.parameters(),  start,           run.records(),
                      run.leftRangeAt(), run.rangeExit(), 0};
    if (run.stepCount() > 0 || host_.archive().runs().empty())
        return live;
    const KeptRun& newest = host_.archive().runs().back();
    if (newest.parameters != run.parameters() || newest.start() != start)
        return live;
    return {newest.parameters, start,        newest.records, newest.leftRangeAt,
            newest.rangeExit,  newest.number};
}

void StepAdvicePanel::showAdvice(const std::optional<StepAdvice>& advice) {
    advice_ = advice;
    if (!advice) {
        setVisible(false);
        return;
    }
    const double step = looked_.parameters.step;
    message_->setWrappedText(advice->leftRangeAt ? leftRangeText(*advice, step)
                                                 : driftText(*advice, step));
    if (advice->smallerStep) {
        smallerStep_->setText(
            StepAdvicePanel::tr("Use Step %1").arg(numberText(*advice->smallerStep)));
        smallerStep_->setAccessibleName(smallerStep_->text());
    }
    smallerStep_->setVisible(advice->smallerStep.has_value());
    adaptive_->setVisible(advice->adaptive);
    setVisible(true);
}

void StepAdvicePanel::applyStep() {
    if (!advice_ || !advice_->smallerStep)
        return;
    ModelParameters model = host_.model();
    model.step = *advice_->smallerStep;
    host_.setModel(model);
}

void StepAdvicePanel::applyAdaptive() {
    if (!advice_ || !advice_->adaptive)
        return;
    ModelParameters model = host_.model();
    model.method = Method::Rk45;
    host_.setModel(model);
}
