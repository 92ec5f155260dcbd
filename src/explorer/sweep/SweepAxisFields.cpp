/*
 * Edits one axis of a sweep in a row of widgets and turns the row into a SweepAxis, or into a
 * refusal that names the field at fault. The quantities listed depend on the model, so the list is
 * filled for a model before an axis is shown in it or read from it. Edits are announced unchecked
 * through edited; the numbers are judged only when axis() is called.
 */
#include "explorer/sweep/SweepAxisFields.h"

#include "export/ParameterWords.h"
#include "platform/Numbers.h"
#include "simulation/Models.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <optional>

namespace {

// What a value of the quantity may be, in the words of the model panel's messages.
QString valuesOf(SweepQuantity quantity, Model model) {
    // These are only the words of a refusal. The test itself is acceptsValue, so a range changed
    // there has to be changed here too.
    switch (quantity) {
    case SweepQuantity::Rabbits:
    case SweepQuantity::Foxes:
        return SweepAxisFields::tr("A number from 0 to 1e300 is needed.");
    case SweepQuantity::Step:
        return SweepAxisFields::tr("A step from 0.001 to 50 time units is needed.");
    case SweepQuantity::Tolerance:
        return SweepAxisFields::tr("A tolerance from 1e-14 to 1e-2 is needed.");
    default: {
        // The model's own table decides between the two messages; a name it doesn't hold gets the
        // wider one, which allows 0.
        const std::optional<std::size_t> place = parameterIndex(model, nameOf(quantity));
        return place && entryOf(model).parameters[*place].aboveZero
                   ? SweepAxisFields::tr("A finite number above 0 is needed.")
                   : SweepAxisFields::tr("A finite number, 0 or more, is needed.");
    }
    }
}

QString numberText(double value) {
    return QString::fromStdString(platform::shortestText(value));
}

QLineEdit* numberField(QWidget* parent, const QString& name, const QString& hint) {
    auto* field = new QLineEdit(parent);
    field->setAccessibleName(name);
    field->setToolTip(hint);
    // Room for a short value in full; a longer one scrolls.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
    return field;
}

// What each quantity is, in the list, a parameter in its model's words; its name, as the
// command line and the table name it, stands beside.
QString quantityCaption(SweepQuantity quantity, Model model) {
    switch (quantity) {
    case SweepQuantity::Rabbits:
        return SweepAxisFields::tr("Rabbits at the start");
    case SweepQuantity::Foxes:
        return SweepAxisFields::tr("Foxes at the start");
    case SweepQuantity::Step:
        return SweepAxisFields::tr("Step");
    case SweepQuantity::Tolerance:
        return SweepAxisFields::tr("Tolerance");
    default:
        break;
    }
    // Only the first letter is raised, so capitals further on in the caption stay as the model has
    // them.
    const QString caption = parameterCaption(model, nameOf(quantity));
    return caption.left(1).toUpper() + caption.mid(1);
}

} // namespace

SweepAxisFields::SweepAxisFields(const QString& role, const SweepAxis& shown, Model model,
                                 QWidget* parent)
    : QWidget(parent) {
    quantity_ = new QComboBox(this);
    // The list must be filled before showAxis below, which selects the quantity by searching its
    // items.
    offerFor(model);
    quantity_->setAccessibleName(role);
    quantity_->setToolTip(
        SweepAxisFields::tr("The quantity to vary: the start values, a coefficient, "
                            "the step or the adaptive method's tolerance"));
    from_ = numberField(this, SweepAxisFields::tr("%1 from").arg(role),
                        SweepAxisFields::tr("The first value, in plain or scientific notation"));
    to_ = numberField(this, SweepAxisFields::tr("%1 to").arg(role),
                      SweepAxisFields::tr("The last value; it may be below the first"));
    count_ = new QSpinBox(this);
    // The box holds its value within this range, so axis() takes the count without a check, and a
    // larger count given to showAxis is cut to MostRuns.
    count_->setRange(1, MostRuns);
    count_->setAccessibleName(SweepAxisFields::tr("%1 runs").arg(role));
    // The keyboard's focus goes to the box's own editor, which a screen reader names too.
    count_->findChild<QLineEdit*>()->setAccessibleName(count_->accessibleName());
    count_->setToolTip(SweepAxisFields::tr("How many values, both ends included"));
    logarithmic_ = new QCheckBox(SweepAxisFields::tr("log"), this);
    logarithmic_->setAccessibleName(SweepAxisFields::tr("%1 spaced logarithmically").arg(role));
    logarithmic_->setToolTip(
        SweepAxisFields::tr("Space the values by equal ratios instead of equal "
                            "differences; both ends above 0"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(quantity_);
    row->addWidget(new QLabel(SweepAxisFields::tr("from"), this));
    row->addWidget(from_, 1);
    row->addWidget(new QLabel(SweepAxisFields::tr("to"), this));
    row->addWidget(to_, 1);
    row->addWidget(new QLabel(SweepAxisFields::tr("runs"), this));
    row->addWidget(count_);
    row->addWidget(logarithmic_);
    // Shown before the signals are connected, so that filling the row for the first time announces
    // no edit.
    showAxis(shown);

    // The list and the two text fields signal only what the user does. The count and the check box
    // signal changes made by code as well, so a later showAxis can emit edited, and at the count's
    // signal the check box still has its old state.
    connect(quantity_, &QComboBox::activated, this, &SweepAxisFields::edited);
    connect(from_, &QLineEdit::editingFinished, this, &SweepAxisFields::edited);
    connect(to_, &QLineEdit::editingFinished, this, &SweepAxisFields::edited);
    connect(count_, &QSpinBox::valueChanged, this, &SweepAxisFields::edited);
    connect(logarithmic_, &QCheckBox::toggled, this, &SweepAxisFields::edited);
}

void SweepAxisFields::offerFor(Model model) {
    if (offeredFor_ == model)
        return;
    offeredFor_ = model;
    // Read before clear(), which drops the selection with the items.
    const QVariant chosen = quantity_->currentData();
    quantity_->clear();
    // Each item carries its quantity as an int, which showAxis searches for and axis() reads back.
    // Row positions differ from model to model and can't stand for a quantity.
    for (const SweepQuantityName& entry : sweepQuantityNames())
        if (sweepsIn(entry.quantity, model))
            quantity_->addItem(
                QStringLiteral("%1 (%2)").arg(
                    quantityCaption(entry.quantity, model),
                    QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()))),
                int(entry.quantity));
    // A quantity that both models offer stays chosen; a coefficient the new model lacks gives way
    // to the step. Neither case emits edited, since setCurrentIndex doesn't trigger activated.
    const int kept = quantity_->findData(chosen);
    quantity_->setCurrentIndex(kept >= 0 ? kept : quantity_->findData(int(SweepQuantity::Step)));
}

void SweepAxisFields::showAxis(const SweepAxis& axis) {
    // The quantity has to be one offered for the current model: for another, findData gives -1,
    // which leaves the list with nothing selected.
    quantity_->setCurrentIndex(quantity_->findData(int(axis.quantity)));
    from_->setText(numberText(axis.from));
    to_->setText(numberText(axis.to));
    count_->setValue(axis.count);
    logarithmic_->setChecked(axis.logarithmic);
}

std::variant<SweepAxis, SweepAxisFields::Refusal> SweepAxisFields::axis() const {
    SweepAxis axis;
    axis.quantity = SweepQuantity(quantity_->currentData().toInt());
    axis.count = count_->value();
    axis.logarithmic = logarithmic_->isChecked();
    // The first end is checked before the last and the first failure returns, so with both wrong
    // the refusal names the first field. The order of the ends isn't checked: from 5 to 1 is a
    // valid axis.
    for (auto [field, end] : {std::pair{from_, &axis.from}, std::pair{to_, &axis.to}}) {
        const std::optional<double> number =
            platform::readNumber(field->text().trimmed().toStdString());
        if (!number || !acceptsValue(axis.quantity, *number))
            return Refusal{field, valuesOf(axis.quantity, *offeredFor_)};
        // Needed besides the quantity's own range: rabbits from 0 to 100 pass the check above, but
        // equal ratios can't start from 0, so with log checked the 0 is refused.
        if (axis.logarithmic && !(*number > 0))
            return Refusal{field, SweepAxisFields::tr("Logarithmic spacing needs values above 0.")};
        // -0 typed is the 0 it is, shown without a sign in the sweep's table.
        *end = *number + 0.0;
    }
    return axis;
}
