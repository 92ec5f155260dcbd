#pragma once

#include "simulation/ModelParameters.h"
#include "simulation/RunLength.h"
#include "widgets/ReadableNumberField.h"

#include <QGroupBox>

#include <array>

class Lab;
class FieldNote;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class WrappedText;
struct Lesson;

// The model the program runs, to read and to change: which model, with its two equations and
// a field for each of its parameters, the step width, the unit its time counts in, the method
// and the adaptive method's tolerance, the run length (steps or an end time), the start values
// the runs take, "Defaults" and "Lessons", and below them what follows at once, the
// equilibrium, the small-oscillation period and where the run ends. The numbers read to four
// significant digits, exactly in the hints and in a field being edited; the model keeps its
// exact values until a new one is typed. A value the model cannot take is refused beside its
// field, in its meaning's place (the run length's under it), with a short message that says
// the range, and nothing else changes; a value it takes is the host's model at once. Another
// model chosen comes with its own defaults. Defaults brings back the program's own run: its
// model, its start values and the full run. A lesson chosen is said by lessonChosen, for the
// Explorer to set; the note of the lesson chosen is the panel's, for the Explorer to place.
class ModelPanel : public QGroupBox {
    Q_OBJECT
public:
    ModelPanel(Lab& lab, QWidget* parent);

    // Shows the host's model, start values and run length where they changed; Lessons is
    // offered only where `lessonsOffered`.
    void follow(bool lessonsOffered = true);
    // Shows the lesson's note and what it sets.
    void showLesson(const Lesson& lesson);
    // Shows the model, the fields as it has them.
    void showModel(const ModelParameters& model);
    const ModelParameters& shownModel() const { return model_; }
    // The start values, as the runs from time 0 take them.
    WrappedText* startValues() const { return start_; }

    // Which model: choosing one gives it its own defaults, keeping step, method, tolerance,
    // time unit and run length.
    QComboBox* modelChoice() const { return modelChoice_; }
    // The chosen model's equations, as formulas.
    QLabel* equations() const { return equations_; }
    // The field of the parameter at that place in the model's table (a, b, c, d in
    // Lotka–Volterra); hidden at a place the model does not use.
    ReadableNumberField* coefficientField(int index) const {
        return coefficients_[std::size_t(index)];
    }
    ReadableNumberField* stepField() const { return step_; }
    QLineEdit* timeUnitField() const { return timeUnit_; }
    QComboBox* methodChoice() const { return method_; }
    ReadableNumberField* toleranceField() const { return tolerance_; }
    QLineEdit* runLengthField() const { return runLength_; }
    // Steps or time units, for the run length's field.
    QComboBox* runLengthUnit() const { return runLengthUnit_; }
    // Where the run ends: its steps and its end time.
    QLabel* runEnd() const { return runEnd_; }
    QPushButton* defaultsButton() const { return defaults_; }
    QPushButton* lessonsButton() const { return lessons_; }
    // The lessons, in lessons()'s order.
    QMenu* lessonsMenu() const { return lessonsMenu_; }
    // The note of the lesson chosen last; hidden before one is, and after Defaults.
    WrappedText* lessonNote() const { return lessonNote_; }
    // The message of the field refused last; empty once the model is shown again.
    const QString& refusal() const { return refusal_; }

signals:
    // The lesson at the index of lessons() was chosen.
    void lessonChosen(int index);

private:
    // A number field, or any field, with its label and its note beside it.
    QLabel* addNumberField(ReadableNumberField*& field, FieldNote*& note, const QString& caption,
                           const QString& meaning, int row);
    QLabel* addField(QLineEdit* field, FieldNote*& note, const QString& caption,
                     const QString& meaning, int row);
    void addModelChoice(int row);
    void addParameterFields(int row);
    // Another model, with its own defaults.
    void chooseModel(Model chosen);
    // The rows of the model's parameters, with their symbols and meanings, and its equations.
    void showParameters(const Coefficients& k);
    // The field's text as a number the check takes, or as a time unit's name, or the message
    // shown at it.
    void apply(QLineEdit* field);
    void addRunLength(int row);
    void applyRunLength();
    // The run length the same, given in the unit chosen.
    void convertRunLength();
    void addLessons();
    void choose(ModelParameters model);
    void restoreDefaults();
    void refuse(QLineEdit* field, const QString& message);
    void showDerived();
    void showRunEnd();
    void showStart(PhasePoint start);
    void showRunLength(const RunLength& length);

    Lab& lab_;
    ModelParameters model_;
    PhasePoint shownStart_;
    RunLength shownLength_;
    QComboBox* modelChoice_ = nullptr;
    QLabel* equations_ = nullptr;
    // At the places of the model's table.
    std::array<ReadableNumberField*, MostParameters> coefficients_{};
    std::array<FieldNote*, MostParameters> coefficientMessages_{};
    std::array<QLabel*, MostParameters> coefficientLabels_{};
    ReadableNumberField* step_ = nullptr;
    FieldNote* stepMessage_ = nullptr;
    QLineEdit* timeUnit_ = nullptr;
    FieldNote* timeUnitMessage_ = nullptr;
    QComboBox* method_ = nullptr;
    ReadableNumberField* tolerance_ = nullptr;
    FieldNote* toleranceMessage_ = nullptr;
    QLineEdit* runLength_ = nullptr;
    QComboBox* runLengthUnit_ = nullptr;
    FieldNote* runLengthMessage_ = nullptr;
    WrappedText* start_ = nullptr;
    QString startHint_;
    QPushButton* defaults_ = nullptr;
    QPushButton* lessons_ = nullptr;
    QMenu* lessonsMenu_ = nullptr;
    WrappedText* lessonNote_ = nullptr;
    QLabel* equilibrium_ = nullptr;
    QLabel* smallPeriod_ = nullptr;
    QLabel* runEnd_ = nullptr;
    QString refusal_;
};
