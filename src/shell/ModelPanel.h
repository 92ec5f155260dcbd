#pragma once

#include "simulation/ModelParameters.h"

#include <QGroupBox>

#include <array>

class ExplorerHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WrappedText;

// The model the program runs, to read and to change: the four coefficients, the step width,
// the unit its time counts in, the method and the adaptive method's tolerance, the start
// values the runs take, exactly,
// "Defaults", and below them what follows at once, the equilibrium and the small-oscillation
// period. A value the model cannot take is refused at its field with a short message, and
// nothing else changes; a value it takes is the host's model at once. Defaults brings back
// the program's own run: its model and its start values.
class ModelPanel : public QGroupBox {
    Q_OBJECT
public:
    ModelPanel(ExplorerHost& host, QWidget* parent);

    // Shows the host's model and start values where they changed.
    void follow();
    // Shows the model, the fields as it has them.
    void showModel(const ModelParameters& model);
    const ModelParameters& shownModel() const { return model_; }
    // The start values, as the runs from time 0 take them.
    WrappedText* startValues() const { return start_; }

    QLineEdit* coefficientField(int index) const { return coefficients_[std::size_t(index)]; }
    QLineEdit* stepField() const { return step_; }
    QLineEdit* timeUnitField() const { return timeUnit_; }
    QComboBox* methodChoice() const { return method_; }
    QLineEdit* toleranceField() const { return tolerance_; }
    QPushButton* defaultsButton() const { return defaults_; }
    // The message of the field refused last; empty once the model is shown again.
    const QString& refusal() const { return refusal_; }

private:
    void addNumberField(QLineEdit*& field, WrappedText*& message, const QString& caption,
                        const QString& meaning, int row);
    // The field's text as a number the check takes, or as a time unit's name, or the message
    // shown at it.
    void apply(QLineEdit* field);
    void choose(ModelParameters model);
    void restoreDefaults();
    void refuse(QLineEdit* field, const QString& message);
    void showDerived();
    void showStart(PhasePoint start);

    ExplorerHost& host_;
    ModelParameters model_;
    PhasePoint shownStart_;
    // In CoefficientTable's order.
    std::array<QLineEdit*, CoefficientCount> coefficients_{};
    std::array<WrappedText*, CoefficientCount> coefficientMessages_{};
    QLineEdit* step_ = nullptr;
    WrappedText* stepMessage_ = nullptr;
    QLineEdit* timeUnit_ = nullptr;
    WrappedText* timeUnitMessage_ = nullptr;
    QComboBox* method_ = nullptr;
    QLineEdit* tolerance_ = nullptr;
    WrappedText* toleranceMessage_ = nullptr;
    WrappedText* start_ = nullptr;
    QPushButton* defaults_ = nullptr;
    QLabel* equilibrium_ = nullptr;
    QLabel* smallPeriod_ = nullptr;
    QString refusal_;
};
