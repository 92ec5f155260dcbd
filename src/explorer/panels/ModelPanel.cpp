/*
 * Lets the user edit the model, its time unit, integration method, start-up defaults and run
 * length, and shows what follows from them. An edit goes from a widget's signal through a check to
 * either refuse(), which leaves the lab untouched, or a show method followed by a lab setter. The
 * panel keeps copies of what it last showed (model_, shownStart_, shownLength_), and follow()
 * compares the lab with them to redraw what changed elsewhere. The show methods write widgets
 * without setting the lab, and the model and run length ones end in showDerived(), so the
 * equilibrium, period and run end match the copies. All widgets must exist before the first show
 * call.
 */
#include "explorer/panels/ModelPanel.h"

#include "analysis/ConservedQuantity.h"
#include "analysis/Equilibrium.h"
#include "analysis/RunFigures.h"
#include "export/FigureText.h"
#include "export/ParameterWords.h"
#include "export/ReadableNumber.h"
#include "export/TimeUnitWords.h"
#include "lab/Lab.h"
#include "lab/Lessons.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "simulation/Models.h"
#include "widgets/FieldNote.h"
#include "widgets/PanelButton.h"
#include "widgets/ReadableNumberField.h"
#include "widgets/WrappedText.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace {

// What each method is, in the list and in its hint.
QString methodCaption(Method method) {
    // There is no default case, so a compiler that checks enum switches can point out a method
    // added without a caption. A value outside the enum gets an empty caption.
    switch (method) {
    case Method::Euler:
        return ModelPanel::tr("Explicit Euler (euler)");
    case Method::SemiImplicit:
        return ModelPanel::tr("Semi-implicit Euler (semi-implicit)");
    case Method::Heun:
        return ModelPanel::tr("Heun, second order (heun)");
    case Method::Rk4:
        return ModelPanel::tr("Runge-Kutta, fourth order (rk4)");
    case Method::Rk45:
        return ModelPanel::tr("Adaptive Dormand-Prince (rk45)");
    }
    return {};
}

// For places where the value must be exact; countText() is its readable counterpart for labels.
QString numberText(double value) {
    return QString::fromStdString(platform::shortestText(value));
}

QString countText(double value) {
    return QString::fromStdString(readableCount(value));
}

// A run length exactly as the run takes it, to edit: a whole one written whole, 100000 and
// not 1e+05.
QString exactAmountText(double value) {
    // Below 1e15 every whole number is exactly a double (that holds up to 2^53, about 9e15), so
    // the digits written are the value's own. Infinity fails the size test and NaN the equality,
    // and both fall through to numberText(), as does 0.5.
    constexpr double LargestWritten = 1e15;
    if (value == std::trunc(value) && std::fabs(value) < LargestWritten)
        return QString::fromStdString(platform::wholeNumberText(value));
    return numberText(value);
}

QString coefficientRefusal() {
    return ModelPanel::tr("A finite number, 0 or more, is needed.");
}

QString aboveZeroRefusal() {
    return ModelPanel::tr("A finite number above 0 is needed.");
}

// Picks the refusal by the same flag that parameterNote() uses for its "above 0" or "0 or more",
// so the note and the refusal agree on whether 0 is taken.
QString parameterRefusal(const ParameterEntry& entry) {
    return entry.aboveZero ? aboveZeroRefusal() : coefficientRefusal();
}

// A parameter's meaning beside its field and in its hint: its caption, what it is, and the
// values it takes.
QString parameterNote(Model model, const ParameterEntry& entry) {
    QString caption = parameterCaption(model, entry.symbol);
    // Indexing an empty string is not allowed, so a symbol without a caption skips the capital.
    if (!caption.isEmpty())
        caption[0] = caption[0].toUpper();
    // The three texts go in with one arg() call, which replaces all places in a single pass: a
    // percent sign inside a caption or meaning is not taken for another place.
    return ModelPanel::tr("%1: %2; %3")
        .arg(caption, parameterMeaning(model, entry.symbol),
             entry.aboveZero ? ModelPanel::tr("above 0") : ModelPanel::tr("0 or more"));
}

// The model's two equations as formulas: the populations in italics, a square raised.
QString equationsText(Model model) {
    // Matches each capital R or F wherever it stands, inside a word too, so the equations must use
    // these letters for the populations alone. It is static so that the pattern is compiled once.
    static const QRegularExpression population(QStringLiteral("([RF])"));
    QStringList lines;
    // Escaping comes before the tags are put in; the other way round the tags would show as text.
    // R² becomes an italic R followed by a raised 2.
    for (const std::string_view equation : entryOf(model).equations)
        lines << QString::fromUtf8(equation.data(), qsizetype(equation.size()))
                     .toHtmlEscaped()
                     .replace(population, QStringLiteral("<i>\\1</i>"))
                     .replace(QStringLiteral("\u00B2"), QStringLiteral("<sup>2</sup>"));
    return lines.join(QStringLiteral("<br>"));
}

// The range is written out in words here while isStep() decides, so a change to one needs the
// other, and the step field's meaning in the constructor as well.
QString stepRefusal() {
    return ModelPanel::tr("A step from 0.001 to 50 time units is needed.");
}

// Like the step's range, these limits are words only: isTolerance() decides, and the tolerance
// field's meaning repeats them.
QString toleranceRefusal() {
    return ModelPanel::tr("A tolerance from 1e-14 to 1e-2 is needed.");
}

// The upper length comes from LongestTimeUnit, so this text follows a change of that limit by
// itself.
QString timeUnitRefusal() {
    return ModelPanel::tr("A name of 1 to %1 characters on one line is needed.")
        .arg(LongestTimeUnit);
}

QString stepsRefusal() {
    return ModelPanel::tr("A whole number of steps from 1 to 32000 is needed.");
}

// The largest end time is the most steps times the largest step: 32000 x 50 = 1600000.
QString endTimeRefusal() {
    return ModelPanel::tr("An end time above 0, up to 1600000 time units, is needed.");
}

// The notes beside the fields, a tenth smaller than the panel's own text.
QFont noteFont(QFont font) {
    // A font sized in points reports a pixel size of -1, and one sized in pixels reports a point
    // size of -1, so only the size that was set may be scaled. Pixels are whole numbers and round
    // down: 15 becomes 13, while 10 points become 9.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 9 / 10);
    else
        font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

// The start values as long as the runs may take them, a fit's or a session's in full.
QString longestStart() {
    // The number has a minus sign, 17 digits and a three-digit exponent, about as long as a
    // double's shortest text gets. The sentence around it must stay the one showStart() writes, or
    // the room kept would be for another text.
    const QString count = QString::fromStdString(platform::shortestText(-1.2345678901234567e-300));
    return ModelPanel::tr("Start values: %1 rabbits, %2 foxes").arg(count, count);
}

} // namespace

// Builds the grid from top to bottom, with row as the next free row, then connects the choices and
// shows the lab's state. Labels stand in column 0, fields in column 1, and notes in column 2,
// which takes the spare width. addParameterFields() must come before addRunLength() and
// addLessons(), which read the width of the first coefficient field.
ModelPanel::ModelPanel(Lab& lab, QWidget* parent)
    : QGroupBox(ModelPanel::tr("Model"), parent), lab_(lab), model_(lab.model()),
      shownStart_(lab.startValues()) {
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(2, 1);
    int row = 0;
    addModelChoice(row);
    // The model's choice takes the first of these two rows, and addParameterFields() puts the
    // equations into the second.
    row += 2;
    addParameterFields(row);
    row += 2 * int(MostParameters);
    addNumberField(step_, stepMessage_, ModelPanel::tr("&Step"),
                   ModelPanel::tr("Time units between two logged states, 0.001 to 50"), row);
    row += 2;
    timeUnit_ = new QLineEdit(this);
    const QString timeUnitMeaning =
        ModelPanel::tr("What the model's time counts in, as the axes and figures name it; a "
                       "fit's Use These takes the data's");
    timeUnit_->setToolTip(timeUnitMeaning);
    addField(timeUnit_, timeUnitMessage_, ModelPanel::tr("Time unit"), timeUnitMeaning, row);
    row += 2;

    method_ = new QComboBox(this);
    // Each item carries its enum value as data, and the code finds and reads items by that data,
    // so the order and wording of the list can change freely.
    for (const MethodName& entry : methodNames())
        method_->addItem(methodCaption(entry.method), int(entry.method));
    method_->setAccessibleName(ModelPanel::tr("Integration method"));
    method_->setToolTip(ModelPanel::tr("How each step is computed"));
    auto* methodLabel = new QLabel(ModelPanel::tr("&Method"), this);
    methodLabel->setBuddy(method_);
    grid->addWidget(methodLabel, row, 0);
    grid->addWidget(method_, row, 1, 1, 2);
    ++row;
    addNumberField(tolerance_, toleranceMessage_, ModelPanel::tr("&Tolerance"),
                   ModelPanel::tr("Relative tolerance of the adaptive method, 1e-14 to 1e-2"), row);
    row += 2;
    addRunLength(row);
    row += 2;

    // Wrapped: a start set by a fit or a session may be written in many digits, and its room
    // is kept for them.
    start_ = new WrappedText(panelTextWidth(*this), this);
    start_->keepRoomFor({longestStart()});
    start_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    startHint_ = ModelPanel::tr(
        "The start values of every run from time 0, Run Now's and the sweeps' too: set in the "
        "main window's fields, by a fit's Use These, by a run chosen from a sweep or by a "
        "session.");
    grid->addWidget(start_, row++, 0, 1, 3);

    defaults_ = new QPushButton(ModelPanel::tr("&Defaults"), this);
    // In a dialog, an auto-default button is pressed by Enter, the same key that finishes an edit
    // in the fields.
    defaults_->setAutoDefault(false);
    const QString defaultsSays =
        ModelPanel::tr(
            "The program's own run: its coefficients, explicit Euler steps of 5 time units, and "
            "its start values, %1 rabbits and %2 foxes")
            .arg(countText(DefaultStart.rabbits), countText(DefaultStart.foxes));
    defaults_->setToolTip(defaultsSays);
    defaults_->setAccessibleDescription(defaultsSays);
    addLessons();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults_);
    buttons->addWidget(lessons_);
    buttons->addStretch(1);
    grid->addLayout(buttons, row++, 0, 1, 3);
    equilibrium_ = new QLabel(this);
    smallPeriod_ = new QLabel(this);
    smallPeriod_->setToolTip(ModelPanel::tr("The period of the true system's small orbits around "
                                            "the equilibrium, 2\u03C0/\u221A(ad)."));
    runEnd_ = new QLabel(this);
    runEnd_->setToolTip(ModelPanel::tr("The steps a run from time 0 takes, and the time it ends "
                                       "at: the window's run, Run Now's and the sweeps'."));
    grid->addWidget(equilibrium_, row++, 0, 1, 3);
    grid->addWidget(smallPeriod_, row++, 0, 1, 3);
    grid->addWidget(runEnd_, row++, 0, 1, 3);

    // The activated signal comes only from the user's choice, not from setCurrentIndex(), so the
    // show methods can set the boxes without starting another change. It also comes when the
    // current item is chosen again, which the handlers have to allow for.
    connect(modelChoice_, &QComboBox::activated, this, [this] {
        platform::runHandler([this] { chooseModel(Model(modelChoice_->currentData().toInt())); });
    });
    connect(method_, &QComboBox::activated, this, [this] {
        platform::runHandler([this] {
            ModelParameters model = model_;
            model.method = Method(method_->currentData().toInt());
            choose(model);
        });
    });
    connect(defaults_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { restoreDefaults(); }); });
    // The first show calls come last because showModel() already writes to the run length's unit
    // box and the run end label. The run end it writes is replaced once showRunLength() has the
    // lab's length.
    showModel(model_);
    showStart(shownStart_);
    showRunLength(lab_.runLength());
}

// Takes over what was changed in the lab from outside the panel. Each part is redrawn only when it
// differs from the copy last shown, so text being typed is not overwritten while the lab stays the
// same.
void ModelPanel::follow(bool lessonsOffered) {
    if (lab_.model() != model_)
        showModel(lab_.model());
    if (lab_.startValues() != shownStart_)
        showStart(lab_.startValues());
    if (lab_.runLength() != shownLength_)
        showRunLength(lab_.runLength());
    lessons_->setEnabled(lessonsOffered);
}

void ModelPanel::showLesson(const Lesson& lesson) {
    // The note is rich text, so the lesson's own words are escaped and only the tags written here
    // act as markup.
    lessonNote_->setWrappedText(QStringLiteral("<b>%1</b> %2<br><i>%3</i>")
                                    .arg(lessonTitle(lesson).toHtmlEscaped(),
                                         ::lessonNote(lesson).toHtmlEscaped(),
                                         lessonSettings(lesson).toHtmlEscaped()));
    lessonNote_->show();
}

// Lays out the run length over two rows. Column 2 beside the field holds the unit box, so the
// refusal goes into the row below, unlike the other fields' notes.
void ModelPanel::addRunLength(int row) {
    // The cast relies on the panel's layout being the grid made at the start of the constructor;
    // the other add methods rely on it too.
    auto* grid = static_cast<QGridLayout*>(layout());
    runLength_ = new QLineEdit(this);
    runLength_->setMinimumWidth(coefficients_[0]->minimumWidth());
    const QString meaning = ModelPanel::tr(
        "How long a run from time 0 goes: a number of steps, up to 32000, or an end time, which "
        "it reaches in as many steps as that takes");
    runLength_->setToolTip(meaning);
    runLength_->setAccessibleName(ModelPanel::tr("Run length: ") + meaning);
    auto* label = new QLabel(ModelPanel::tr("Run len&gth"), this);
    label->setBuddy(runLength_);
    runLengthUnit_ = new QComboBox(this);
    // The unit travels as the item's data. showModel() renames the second item to the model's time
    // unit, so nothing may look an item up by its text.
    runLengthUnit_->addItem(ModelPanel::tr("steps"), int(RunLength::Unit::Steps));
    runLengthUnit_->addItem(ModelPanel::tr("time units"), int(RunLength::Unit::EndTime));
    runLengthUnit_->setAccessibleName(ModelPanel::tr("Run length in"));
    runLengthUnit_->setToolTip(
        ModelPanel::tr("Steps, or an end time in time units; the run stays as long"));
    grid->addWidget(label, row, 0);
    grid->addWidget(runLength_, row, 1);
    grid->addWidget(runLengthUnit_, row, 2, Qt::AlignLeft);
    // Its refusal, under it, keeps its room: nothing below moves when it comes.
    runLengthMessage_ =
        new FieldNote({}, {stepsRefusal(), endTimeRefusal()}, noteFont(font()), this);
    grid->addWidget(runLengthMessage_, row + 1, 1, 1, 2);
    connect(runLength_, &QLineEdit::editingFinished, this,
            [this] { platform::runHandler([this] { applyRunLength(); }); });
    connect(runLengthUnit_, &QComboBox::activated, this,
            [this] { platform::runHandler([this] { convertRunLength(); }); });
}

// Checks the typed amount together with the chosen unit, since the limits differ: 40000 is too
// many steps but a possible end time. An accepted length is shown first and then given to the lab.
void ModelPanel::applyRunLength() {
    const std::optional<double> number =
        platform::readNumber(runLength_->text().trimmed().toStdString());
    // Text that is no number becomes NaN, so that the one check by isRunLength() covers both
    // unreadable and out-of-range input. That check must therefore go on refusing NaN.
    const RunLength length{RunLength::Unit(runLengthUnit_->currentData().toInt()),
                           number.value_or(std::nan(""))};
    if (!isRunLength(length))
        return refuse(runLength_,
                      length.unit == RunLength::Unit::Steps ? stepsRefusal() : endTimeRefusal());
    // Leaving the field unchanged changes nothing, as for the model's fields.
    if (length == shownLength_)
        return showRunLength(shownLength_);
    showRunLength(length);
    lab_.setRunLength(length);
}

// Rewrites the last accepted length in the newly chosen unit. It starts from shownLength_ and not
// from the field's text, so a refused entry is replaced by the converted length.
void ModelPanel::convertRunLength() {
    const auto unit = RunLength::Unit(runLengthUnit_->currentData().toInt());
    if (unit == shownLength_.unit)
        return;
    // Both directions go through the planned number of steps, so the result is a whole number of
    // steps: 100 steps at a step of 5 become an end time of 500. An end time between two steps
    // does not come back as it was typed.
    const int steps = plannedSteps(shownLength_, model_.step);
    // The product is formed in long double and rounded to double once, the same way showRunEnd()
    // computes the end, so the two give the same time.
    const RunLength length = unit == RunLength::Unit::Steps
                                 ? RunLength{unit, double(steps)}
                                 : RunLength{unit, double((long double)steps * model_.step)};
    showRunLength(length);
    lab_.setRunLength(length);
}

void ModelPanel::addLessons() {
    lessons_ = panelButton(this, ModelPanel::tr("Lessons"),
                           ModelPanel::tr("Textbook scenarios ready to go: each sets the model, "
                                          "the start values, the method and step, the run "
                                          "length and the data, with a note for the class"));
    // setMenu() does not take ownership of a menu; the button as parent is what deletes it.
    lessonsMenu_ = new QMenu(lessons_);
    const std::span<const Lesson> all = lessons();
    // Each action reports its lesson's index in lessons(), captured by value because the loop
    // variable is gone when the action is triggered. Whoever receives the signal has to look it up
    // in the same list.
    for (std::size_t i = 0; i < all.size(); ++i)
        connect(lessonsMenu_->addAction(lessonTitle(all[i])), &QAction::triggered, this,
                [this, i] { emit lessonChosen(int(i)); });
    lessons_->setMenu(lessonsMenu_);
    // As wide at its narrowest as a field with its meaning beside it, which the panel is.
    lessonNote_ = new WrappedText(coefficients_[0]->minimumWidth() + panelTextWidth(*this), this);
    lessonNote_->setTextFormat(Qt::RichText);
    lessonNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Placed by the Explorer, under the panels; the room of the notes shown is kept.
    lessonNote_->keepRoomFor({});
    // Stays hidden until showLesson() fills it; restoreDefaults() hides it again.
    lessonNote_->hide();
}

void ModelPanel::addModelChoice(int row) {
    auto* grid = static_cast<QGridLayout*>(layout());
    modelChoice_ = new QComboBox(this);
    for (const ModelEntry& entry : modelTable())
        modelChoice_->addItem(modelCaption(entry.model), int(entry.model));
    modelChoice_->setAccessibleName(ModelPanel::tr("Model"));
    modelChoice_->setToolTip(
        ModelPanel::tr("The model the runs integrate; choosing one gives it its own parameter "
                       "values, and keeps the step, the method and the run length"));
    auto* label = new QLabel(ModelPanel::tr("M&odel"), this);
    label->setBuddy(modelChoice_);
    grid->addWidget(label, row, 0);
    grid->addWidget(modelChoice_, row, 1, 1, 2);
}

// A row for every place a model's table may have; each model shows its own. Under the
// model's choice, its equations, as high as the tallest model's.
void ModelPanel::addParameterFields(int row) {
    auto* grid = static_cast<QGridLayout*>(layout());
    // Fields are made once for the largest model and reused. Their captions and meanings are empty
    // here and filled by showParameters() when a model is shown.
    for (std::size_t i = 0; i < MostParameters; ++i) {
        coefficientLabels_[i] =
            addNumberField(coefficients_[i], coefficientMessages_[i], {}, {}, row + 2 * int(i));
        // Collects what this place means in each model that has it, so the note keeps room for the
        // longest and the panel does not shift when the model changes.
        QStringList meanings;
        for (const ModelEntry& entry : modelTable())
            if (i < entry.parameters.size())
                meanings << parameterNote(entry.model, entry.parameters[i]);
        coefficientMessages_[i]->keepRoomFor(meanings);
        // A place the model does not use takes no room.
        QSizePolicy policy = coefficientMessages_[i]->sizePolicy();
        policy.setRetainSizeWhenHidden(false);
        coefficientMessages_[i]->setSizePolicy(policy);
    }
    equations_ = new WrappedText(coefficients_[0]->minimumWidth() + panelTextWidth(*this), this);
    auto* equations = static_cast<WrappedText*>(equations_);
    equations->setTextFormat(Qt::RichText);
    QStringList all;
    for (const ModelEntry& entry : modelTable())
        all << equationsText(entry.model);
    equations->keepRoomFor(all);
    // Uses the row above the first parameter, which the caller must have left free: with row 2 the
    // equations stand in row 1.
    grid->addWidget(equations_, row - 1, 0, 1, 3);
}

// Creates the field and its note into the members passed by reference, and returns the label so
// that addParameterFields() can keep it for renaming.
QLabel* ModelPanel::addNumberField(ReadableNumberField*& field, FieldNote*& note,
                                   const QString& caption, const QString& meaning, int row) {
    field = new ReadableNumberField(meaning, this);
    return addField(field, note, caption, meaning, row);
}

// Places a field that already exists, with its label and note, and connects it to apply(). The
// field's address is its identity from then on: apply() and refuse() compare it with the members.
QLabel* ModelPanel::addField(QLineEdit* field, FieldNote*& note, const QString& caption,
                             const QString& meaning, int row) {
    auto* grid = static_cast<QGridLayout*>(layout());
    // Room for a coefficient in full, 6.666666666666667e-05, as it is edited.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 24);
    // The ampersand only marks the shortcut letter and must not be read out by a screen reader.
    field->setAccessibleName(QString(caption).remove(QLatin1Char('&')) + QStringLiteral(": ") +
                             meaning);
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    // A refusal takes the meaning's place beside the field.
    note = new FieldNote(meaning,
                         {coefficientRefusal(), aboveZeroRefusal(), stepRefusal(),
                          timeUnitRefusal(), toleranceRefusal()},
                         noteFont(font()), this);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(note, row, 2);
    connect(field, &QLineEdit::editingFinished, this,
            [this, field] { platform::runHandler([this, field] { apply(field); }); });
    return label;
}

// Turns a finished edit into a changed copy of the model, and passes it to choose() only if the
// value is accepted and differs. model_ itself stays as it was until then, so a refusal has
// nothing to undo. A new field needs a branch here and one in refuse().
void ModelPanel::apply(QLineEdit* field) {
    if (field == timeUnit_) {
        ModelParameters model = model_;
        // The time unit is text, so it is handled before any number is read. Its refusal also
        // leaves the typed words in the field.
        model.timeUnit = timeUnitTyped(field->text());
        if (!isTimeUnit(model.timeUnit))
            return refuse(field, timeUnitRefusal());
        return model == model_ ? showModel(model_) : choose(model);
    }
    // A field left as the program set it holds the model's value, whatever it shows.
    if (!field->isModified())
        return showModel(model_);
    // Text that is no number gives an empty optional, and each branch below tests for it before
    // using the value.
    const std::optional<double> number =
        platform::readNumber(field->text().trimmed().toStdString());
    ModelParameters model = model_;
    // Only the places the current model uses are searched, and the same index serves the table,
    // the fields and the values, so their orders must agree.
    const std::span<const ParameterEntry> parameters = entryOf(model.coefficients.model).parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (field != coefficients_[i])
            continue;
        if (!number || !isParameterValue(parameters[i], *number))
            return refuse(field, parameterRefusal(parameters[i]));
        // -0 is the value 0, shown without a sign.
        model.coefficients.values[i] = *number + 0.0;
    }
    if (field == step_) {
        if (!number || !isStep(*number))
            return refuse(field, stepRefusal());
        model.step = *number;
    }
    if (field == tolerance_) {
        if (!number || !isTolerance(*number))
            return refuse(field, toleranceRefusal());
        model.tolerance = *number;
    }
    // Leaving a field unchanged changes nothing: the run goes on as it was.
    if (model == model_)
        return showModel(model_);
    choose(model);
}

// Shows why an entry was not taken and leaves the typed text in place to be corrected. The message
// goes to the field's note, to its accessible description for screen readers, and to refusal_,
// which the next showModel() or showRunLength() clears. The field must be one of the panel's own,
// since no note belongs to another.
void ModelPanel::refuse(QLineEdit* field, const QString& message) {
    FieldNote* note = field == step_        ? stepMessage_
                      : field == timeUnit_  ? timeUnitMessage_
                      : field == tolerance_ ? toleranceMessage_
                      : field == runLength_ ? runLengthMessage_
                                            : nullptr;
    for (std::size_t i = 0; i < coefficients_.size(); ++i)
        if (field == coefficients_[i])
            note = coefficientMessages_[i];
    note->showRefusal(message);
    field->setAccessibleDescription(message);
    refusal_ = message;
}

// Choosing the current model again keeps its edited values. Any other choice starts from that
// model's defaults, so going to another model and back does not restore earlier edits; step,
// method, tolerance and time unit carry over.
void ModelPanel::chooseModel(Model chosen) {
    if (chosen == model_.coefficients.model)
        return;
    ModelParameters model = model_;
    model.coefficients = defaultCoefficients(chosen);
    choose(model);
}

// The common way for a new model to reach the lab. showModel() stores it in model_ first, so a
// later follow() finds the lab and the panel equal and does not redraw.
void ModelPanel::choose(ModelParameters model) {
    showModel(model);
    lab_.setModel(model_);
}

// The model and the start values go back together: Use These and a sweep's run set both, and
// the program's model from other start values would be no run of the program's.
void ModelPanel::restoreDefaults() {
    choose(defaultParameters());
    lab_.setStartValues(DefaultStart);
    lab_.setRunLength(FullRun);
    // Start values and run length are read back from the lab, so the copies that follow() compares
    // are the ones the lab holds.
    showStart(lab_.startValues());
    showRunLength(lab_.runLength());
    // After the defaults the settings are no longer those the lesson's note describes.
    lessonNote_->hide();
}

// Shows a length as accepted and takes back any refusal beside it. setText() does not send
// editingFinished, so applyRunLength() is not called again from here. The copy is stored first
// because showDerived() reads it for the run's end.
void ModelPanel::showRunLength(const RunLength& length) {
    shownLength_ = length;
    runLength_->setText(exactAmountText(length.amount));
    runLengthUnit_->setCurrentIndex(runLengthUnit_->findData(int(length.unit)));
    runLengthMessage_->showMeaning();
    runLength_->setAccessibleDescription({});
    refusal_.clear();
    showDerived();
}

// The label gives rounded, readable counts, while the hint gives the same values in full, since a
// fit's start may have many digits.
void ModelPanel::showStart(PhasePoint start) {
    shownStart_ = start;
    start_->setWrappedText(ModelPanel::tr("Start values: %1 rabbits, %2 foxes")
                               .arg(countText(start.rabbits), countText(start.foxes)));
    start_->setToolTip(startHint_ + QLatin1Char('\n') +
                       ModelPanel::tr("Exactly %1 rabbits and %2 foxes.")
                           .arg(numberText(start.rabbits), numberText(start.foxes)));
}

// Puts all the model's fields back to the given values and takes back their refusals, which is why
// apply() also calls it for an unchanged edit. model_ is set first because showDerived() reads it.
void ModelPanel::showModel(const ModelParameters& model) {
    model_ = model;
    refusal_.clear();
    showParameters(model.coefficients);
    step_->setValue(model.step);
    stepMessage_->showMeaning();
    timeUnit_->setText(spokenTimeUnit(model.timeUnit));
    timeUnitMessage_->showMeaning();
    // An end time counts in the model's time unit.
    runLengthUnit_->setItemText(runLengthUnit_->findData(int(RunLength::Unit::EndTime)),
                                spokenTimeUnit(model.timeUnit));
    tolerance_->setValue(model.tolerance);
    toleranceMessage_->showMeaning();
    // Only the adaptive method uses the tolerance. With the others the field is disabled but keeps
    // its value for a return to rk45.
    tolerance_->setEnabled(model.method == Method::Rk45);
    method_->setCurrentIndex(method_->findData(int(model.method)));
    showDerived();
}

// Fits the fixed set of fields to one model: places beyond its table are hidden and skipped, the
// others get that model's symbol, meaning and value.
void ModelPanel::showParameters(const Coefficients& k) {
    modelChoice_->setCurrentIndex(modelChoice_->findData(int(k.model)));
    equations_->setText(equationsText(k.model));
    const std::span<const ParameterEntry> parameters = entryOf(k.model).parameters;
    for (std::size_t i = 0; i < MostParameters; ++i) {
        const bool used = i < parameters.size();
        coefficientLabels_[i]->setVisible(used);
        coefficients_[i]->setVisible(used);
        coefficientMessages_[i]->setVisible(used);
        if (!used)
            continue;
        // A string_view need not end in a zero byte, so its length is passed along.
        const QString symbol =
            QString::fromUtf8(parameters[i].symbol.data(), qsizetype(parameters[i].symbol.size()));
        const QString meaning = parameterNote(k.model, parameters[i]);
        // The ampersand makes the symbol's first letter the shortcut to its field, as the label is
        // the field's buddy.
        coefficientLabels_[i]->setText(QLatin1Char('&') + symbol);
        coefficients_[i]->setMeaning(meaning);
        coefficients_[i]->setValue(k.values[i]);
        coefficients_[i]->setAccessibleName(symbol + QStringLiteral(": ") + meaning);
        coefficients_[i]->setAccessibleDescription({});
        coefficientMessages_[i]->setMeaning(meaning);
    }
}

// Recomputes everything that follows from the model and the run length. For the Lotka-Volterra
// model with a = 0.1, b = 0.01, c = 0.01 and d = 0.4, the equilibrium is d/c = 40 rabbits and a/b
// = 10 foxes, and the period is 2π/√0.04, about 31.4 time units.
void ModelPanel::showDerived() {
    const Coefficients& k = model_.coefficients;
    if (hasClosedOrbits(k)) {
        const PhasePoint rest = equilibrium(k);
        equilibrium_->setText(ModelPanel::tr("Equilibrium: %1 rabbits, %2 foxes")
                                  .arg(QString::fromStdString(roundedText(rest.rabbits)),
                                       QString::fromStdString(roundedText(rest.foxes))));
    } else if (k.model == Model::LotkaVolterra) {
        // Reached only when this model has no closed orbits, which the text puts down to a zero
        // coefficient. The other models are judged below by whether their equilibrium is finite.
        equilibrium_->setText(ModelPanel::tr("Equilibrium: none (a coefficient is 0)"));
    } else if (const PhasePoint rest = equilibrium(k);
               std::isfinite(rest.rabbits) && std::isfinite(rest.foxes)) {
        equilibrium_->setText(ModelPanel::tr("Equilibrium: %1 rabbits, %2 foxes")
                                  .arg(QString::fromStdString(roundedText(rest.rabbits)),
                                       QString::fromStdString(roundedText(rest.foxes))));
    } else {
        equilibrium_->setText(ModelPanel::tr("Equilibrium: none with both rabbits and foxes"));
    }
    equilibrium_->setToolTip(
        k.model == Model::LotkaVolterra
            ? ModelPanel::tr("The populations at which neither changes: d/c rabbits and a/b foxes.")
            : ModelPanel::tr("The populations at which neither changes, both above zero."));
    // An empty text means there is no period to show, and a dash stands in its place without a
    // unit.
    const std::string period = periodText(smallOscillationPeriod(k));
    smallPeriod_->setText(ModelPanel::tr("Small-oscillation period: %1")
                              .arg(period.empty()
                                       ? QStringLiteral("\u2014")
                                       : QString::fromStdString(period) + QLatin1Char(' ') +
                                             spokenTimeUnit(model_.timeUnit)));
    showRunEnd();
}

// Shows where the run really ends, which need not be the end time asked for, as a run is made of
// whole steps. It depends on both shownLength_ and the model's step, so a change of either has to
// come through here.
void ModelPanel::showRunEnd() {
    const int steps = plannedSteps(shownLength_, model_.step);
    const double end = double((long double)steps * model_.step);
    QString text = ModelPanel::tr("Run: %1 steps, to time %2").arg(steps).arg(countText(end));
    // An end time beyond the log's reach at this step: the run stops at its last record.
    if (shownLength_.unit == RunLength::Unit::EndTime && end < shownLength_.amount)
        text += ModelPanel::tr(", short of %1: a run holds at most %2 steps")
                    .arg(countText(shownLength_.amount))
                    .arg(MaxStepCount);
    runEnd_->setText(text);
}
