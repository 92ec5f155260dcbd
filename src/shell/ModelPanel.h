#pragma once

#include "shell/ReadableNumberField.h"
#include "simulation/ModelParameters.h"

#include <QGroupBox>

#include <array>

class ExplorerHost;
class QComboBox;
class QLabel;
class QPushButton;
class WrappedText;

// The model the program runs, to read and to change: the four coefficients, the step width,
// the method and the adaptive method's tolerance, the start values the runs take, "Defaults",
// and below them what follows at once, the equilibrium and the small-oscillation period. The
// numbers read to four significant digits, exactly in the hints and in a field being edited;
// the model keeps its exact values until a new one is typed. A value the model cannot take is
// refused at its field with a short message, and nothing else changes; a value it takes is
// the host's model at once. Defaults brings back the program's own run: its model and its
// start values.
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

    ReadableNumberField* coefficientField(int index) const {
        return coefficients_[std::size_t(index)];
    }
    ReadableNumberField* stepField() const { return step_; }
    QComboBox* methodChoice() const { return method_; }
    ReadableNumberField* toleranceField() const { return tolerance_; }
    QPushButton* defaultsButton() const { return defaults_; }
    // The message of the field refused last; empty once the model is shown again.
    const QString& refusal() const { return refusal_; }

private:
    void addNumberField(ReadableNumberField*& field, WrappedText*& message, const QString& caption,
                        const QString& meaning, int row);
    // The field's text as a number the check takes, or the message shown at it.
    void apply(ReadableNumberField* field);
    void choose(ModelParameters model);
    void restoreDefaults();
    void refuse(ReadableNumberField* field, const QString& message);
    void showDerived();
    void showStart(PhasePoint start);

    ExplorerHost& host_;
    ModelParameters model_;
    PhasePoint shownStart_;
    // In CoefficientTable's order.
    std::array<ReadableNumberField*, CoefficientCount> coefficients_{};
    std::array<WrappedText*, CoefficientCount> coefficientMessages_{};
    ReadableNumberField* step_ = nullptr;
    WrappedText* stepMessage_ = nullptr;
    QComboBox* method_ = nullptr;
    ReadableNumberField* tolerance_ = nullptr;
    WrappedText* toleranceMessage_ = nullptr;
    WrappedText* start_ = nullptr;
    QString startHint_;
    QPushButton* defaults_ = nullptr;
    QLabel* equilibrium_ = nullptr;
    QLabel* smallPeriod_ = nullptr;
    QString refusal_;
};
