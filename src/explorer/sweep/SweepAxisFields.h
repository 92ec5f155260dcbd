#pragma once

#include "analysis/SweepPlan.h"

#include <QString>
#include <QWidget>

#include <variant>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// One swept quantity as the Sweep view takes it: which quantity, from, to, how many runs,
// and whether the values are spaced by equal ratios.
class SweepAxisFields : public QWidget {
    Q_OBJECT
public:
    // `role` names the fields to a screen reader: "First parameter". It offers the quantities
    // of the model.
    SweepAxisFields(const QString& role, const SweepAxis& shown, Model model, QWidget* parent);

    // A field's value the axis cannot take: the field and the message to show at it.
    struct Refusal {
        QWidget* field = nullptr;
        QString message;
    };
    // The axis the fields give, or why they give none.
    std::variant<SweepAxis, Refusal> axis() const;
    // Shows the axis in the fields.
    void showAxis(const SweepAxis& axis);
    // Offers the quantities a run of the model has: the start values, its parameters, the
    // step and the tolerance. A quantity chosen that the model lacks gives way to the step.
    void offerFor(Model model);

    QComboBox* quantityChoice() const { return quantity_; }
    QLineEdit* fromField() const { return from_; }
    QLineEdit* toField() const { return to_; }
    QSpinBox* countField() const { return count_; }
    QCheckBox* logarithmicBox() const { return logarithmic_; }

    // The most runs along one axis: a map of more cells than a picture has pixels shows no
    // more, and a grid of two such axes stays within a quarter of a million runs.
    static constexpr int MostRuns = 500;

signals:
    // A field was changed and left.
    void edited();

private:
    QComboBox* quantity_;
    QLineEdit* from_;
    QLineEdit* to_;
    QSpinBox* count_;
    QCheckBox* logarithmic_;
    std::optional<Model> offeredFor_;
};
