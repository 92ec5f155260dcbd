// The window's controls: each made at its place and size, in its font and colour, under
// its name. What they do is in MainWindow.cpp.
#include "app/Pictures.h"
#include "explorer/ExplorerWindow.h"
#include "export/GraphFormats.h"
#include "mainwindow/GraphImage.h"
#include "mainwindow/GraphMenu.h"
#include "mainwindow/MainWindow.h"
#include "platform/Color.h"
#include "widgets/IntegerField.h"
#include "widgets/QuietControls.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Maroon marks the foxes and blue the rabbits, in the fields, the read-outs and their labels
// alike; green is for the credits.
const QColor Maroon = platform::toQColor(platform::clMaroon);
const QColor Blue = platform::toQColor(platform::clBlue);
const QColor Green = platform::toQColor(platform::clGreen);
const QColor Black = platform::toQColor(platform::clBlack);

// Returns the pointer it was given, so a control can be made, named and stored in one expression
// with its own type kept.
template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// The size is in pixels, not points, because the controls sit at fixed pixel positions and text
// that grew with the screen's resolution would run into its neighbours. Labels draw with the
// WindowText role and edit fields with Text, so setting both lets one function serve either kind.
void setControlFont(QWidget* control, int pixelHeight, bool bold, const QColor& color) {
    QFont font = control->font();
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    control->setFont(font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    control->setPalette(palette);
}

// The callers wrap the caption in QT_TR_NOOP, which only marks it for translation; the lookup
// happens here, under MainWindow's context.
QLabel* makeLabel(QWidget* parent, const char* name, const char* caption, QPoint position,
                  int pixelHeight, bool bold, const QColor& color) {
    auto* label = named(new QLabel(MainWindow::tr(caption), parent), name);
    setControlFont(label, pixelHeight, bold, color);
    label->move(position);
    // Comes after the font is set, since the size is measured from it. No layout manages these
    // labels, so nothing else would fit them to a longer translated caption.
    label->adjustSize();
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption,
                        const QRect& geometry, const char* hint) {
    auto* button = named(new QPushButton(MainWindow::tr(caption), parent), name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    // A null hint means no tool tip, as for Restore Defaults.
    if (hint)
        button->setToolTip(MainWindow::tr(hint));
    return button;
}

// The desktop's light edge of 3-D elements: between the button face and the highlight,
// a tone lighter than the face.
QColor lightEdgeColor(const QPalette& palette) {
    // Halfway between the two in each channel, rounded down: a face of 240 and a highlight of 255
    // give 495 / 2 = 247.
    const QColor face = palette.color(QPalette::Button);
    const QColor highlight = palette.color(QPalette::Light);
    return QColor((face.red() + highlight.red()) / 2, (face.green() + highlight.green()) / 2,
                  (face.blue() + highlight.blue()) / 2);
}

// The position is relative to the parent, the results panel. Callers space the tops 24 apart,
// which leaves 3 pixels between boxes 21 high.
QLineEdit* makeReadout(QWidget* parent, const char* name, const char* spokenName, int top,
                       const QColor& color) {
    auto* readout = named(new QLineEdit(parent), name);
    readout->setGeometry(32, top, 81, 21);
    // Read-only rather than disabled, so the number can still be focused, selected and copied.
    readout->setReadOnly(true);
    readout->setAccessibleName(MainWindow::tr(spokenName));
    QPalette palette = readout->palette();
    palette.setColor(QPalette::Base, lightEdgeColor(palette));
    palette.setColor(QPalette::Text, color);
    readout->setPalette(palette);
    return readout;
}

// The box ends at 90 + 57 = 147, and the label beside it starts at 150. The two fields' tops, 30
// and 52, leave one pixel between them.
IntegerField* makeStartField(QWidget* parent, const char* name, const char* spokenName, int top,
                             const QColor& color) {
    auto* field = named(new IntegerField(parent), name);
    field->setGeometry(90, top, 57, 21);
    field->setAccessibleName(MainWindow::tr(spokenName));
    setControlFont(field, 11, false, color);
    // The field holds a valid number from the moment it is made.
    field->setText(QStringLiteral("0"));
    return field;
}

// A tool button that never takes the focus, showing the floppy disk; the hint says what it
// saves, and a screen reader reads the same words.
QToolButton* makeSaveButton(QWidget* parent, const char* name, int left, const char* hint) {
    auto* button = named(new QToolButton(parent), name);
    button->setGeometry(left, 13, 41, 20);
    button->setIcon(QIcon(QPixmap::fromImage(floppyDiskPicture())));
    button->setIconSize(QSize(15, 15));
    // A click on a save button thus leaves the focus where it was, and a field being edited is not
    // exited by it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(MainWindow::tr(hint));
    button->setAccessibleName(MainWindow::tr(hint));
    return button;
}

} // namespace

// Members are built in the order the class declares them, whatever the order here. population_
// must stay declared before runControl_, which is given it.
MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent),
      saveNumbersDialog_(tr("Save Numbers"), {tr("Text file (*.txt)"), tr("CSV file (*.csv)")},
                         QStringLiteral("txt")),
      saveGraphDialog_(tr("Save Graph"), graphFormatFilters(), QStringLiteral("emf")),
      runControl_(population_) {
    // The control pointers have no value until createControls has run, so it must come before the
    // steps that connect and fill the controls.
    createControls();
    bindEvents();
    startUp();
}

// The Explorer shows and sets this window's run and model: it goes before they do.
MainWindow::~MainWindow() {
    // Goes first, so that no handler returning during the teardown syncs the state of a window
    // half gone.
    afterHandlers_.reset();
    // Left to QWidget's own destructor, these children would be deleted only after this class's
    // members, and would outlive the population and the run control they refer to.
    qDeleteAll(findChildren<ExplorerWindow*>(Qt::FindDirectChildrenOnly));
    quietenControls(*this);
}

// The tab order and the read-outs come last, because they take pointers that the earlier steps
// set.
void MainWindow::createControls() {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Veltrane"));
    // CustomizeWindowHint drops the default title bar, so just the parts listed appear. There is
    // no maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(913, 303);
    createStartValueGroup();
    createRunButtons();
    createResultsPanel();
    createSaveButtonsAndCredits();
    createGraphArea();
    setTabOrder();
    readouts_ =
        std::make_unique<Readouts>(timeReadout_, rabbitsReadout_, foxesReadout_, &idleTimer_);
}

void MainWindow::createStartValueGroup() {
    // The group's controls are children of the window, not of this frame, so their positions are
    // the window's. The frame is made first to lie beneath them; made later, it would be stacked
    // on top.
    startValueFrame_ = named(new QFrame(this), "startValueFrame");
    startValueFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    startValueFrame_->setGeometry(2, 3, 215, 102);
    parametersTitle_ =
        makeLabel(this, "parametersTitle", QT_TR_NOOP("Parameters"), {32, 5}, 13, true, Black);
    startWithLabel_ =
        makeLabel(this, "startWithLabel", QT_TR_NOOP("Start with"), {30, 33}, 12, true, Black);
    foxesField_ = makeStartField(this, "foxesField", QT_TR_NOOP("Foxes at the start"), 30, Maroon);
    foxesFieldLabel_ =
        makeLabel(this, "foxesFieldLabel", QT_TR_NOOP("Foxes"), {150, 33}, 12, false, Maroon);
    rabbitsField_ =
        makeStartField(this, "rabbitsField", QT_TR_NOOP("Rabbits at the start"), 52, Blue);
    rabbitsFieldLabel_ =
        makeLabel(this, "rabbitsFieldLabel", QT_TR_NOOP("Rabbits"), {150, 55}, 12, false, Blue);
    restoreDefaultsButton_ = makeButton(this, "restoreDefaultsButton",
                                        QT_TR_NOOP("Restore Defaults"), {48, 78, 129, 17}, nullptr);
}

void MainWindow::createRunButtons() {
    startButton_ = makeButton(this, "startButton", QT_TR_NOOP("Start"), {240, 7, 50, 20},
                              QT_TR_NOOP("Start the development"));
    pauseButton_ = makeButton(this, "pauseButton", QT_TR_NOOP("Pause"), {239, 39, 50, 20},
                              QT_TR_NOOP("Pause the time"));
    // Start is enabled as made, so this sets up the rule that exactly one of the two is enabled.
    pauseButton_->setEnabled(false);
    returnButton_ = makeButton(this, "returnButton", QT_TR_NOOP("Return"), {238, 71, 50, 21},
                               QT_TR_NOOP("Return to the start (t=0)"));
}

void MainWindow::createResultsPanel() {
    // Unlike the start values, the results are children of their panel and are placed relative to
    // its corner: a read-out at 32 stands at 304 + 32 = 336 in the window.
    resultsPanel_ = named(new QFrame(this), "resultsPanel");
    resultsPanel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    resultsPanel_->setGeometry(304, 3, 215, 102);
    resultsPanel_->setAutoFillBackground(true);
    // Time belongs to neither population, so it takes the desktop's text colour instead of a fixed
    // one.
    const QColor text = palette().color(QPalette::WindowText);
    resultsTitle_ =
        makeLabel(resultsPanel_, "resultsTitle", QT_TR_NOOP("Results"), {44, 5}, 13, true, Black);
    timeReadout_ = makeReadout(resultsPanel_, "timeReadout", QT_TR_NOOP("Time"), 25, text);
    timeLabel_ =
        makeLabel(resultsPanel_, "timeLabel", QT_TR_NOOP("Time"), {126, 28}, 12, false, text);
    foxesReadout_ = makeReadout(resultsPanel_, "foxesReadout", QT_TR_NOOP("Foxes"), 49, Maroon);
    foxesReadoutLabel_ = makeLabel(resultsPanel_, "foxesReadoutLabel", QT_TR_NOOP("Foxes"),
                                   {126, 52}, 12, false, Maroon);
    rabbitsReadout_ = makeReadout(resultsPanel_, "rabbitsReadout", QT_TR_NOOP("Rabbits"), 73, Blue);
    rabbitsReadoutLabel_ = makeLabel(resultsPanel_, "rabbitsReadoutLabel", QT_TR_NOOP("Rabbits"),
                                     {126, 76}, 12, false, Blue);
}

void MainWindow::createSaveButtonsAndCredits() {
    const QColor text = palette().color(QPalette::WindowText);
    saveNumbersButton_ =
        makeSaveButton(this, "saveNumbersButton", 554, QT_TR_NOOP("Save the numbers as a table"));
    numbersCaption_ =
        makeLabel(this, "numbersCaption", QT_TR_NOOP("Numbers"), {554, 35}, 12, false, text);
    saveGraphButton_ = makeSaveButton(this, "saveGraphButton", 610, QT_TR_NOOP("Save the graph"));
    graphCaption_ =
        makeLabel(this, "graphCaption", QT_TR_NOOP("Graph"), {616, 35}, 12, false, text);

    creditsLine_ = named(new QTextEdit(this), "creditsLine");
    creditsLine_->setGeometry(528, 64, 377, 41);
    creditsLine_->setReadOnly(true);
    creditsLine_->setFrameShape(QFrame::NoFrame);
    // Without wrapping or scroll bars the credits keep to their line, and no bar takes room from a
    // box 41 pixels high.
    creditsLine_->setLineWrapMode(QTextEdit::NoWrap);
    creditsLine_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    creditsLine_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    creditsLine_->setTabChangesFocus(true);
    creditsLine_->setFocusPolicy(Qt::StrongFocus);
    // Must follow setReadOnly, which replaces these flags with its own. Text can then be selected,
    // and links reached by mouse or keyboard.
    creditsLine_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    creditsLine_->setAccessibleName(tr("Credits"));
    setControlFont(creditsLine_, 11, false, Green);
    // Fetched after setControlFont, so the green set there is kept while the background takes the
    // button face's colour.
    QPalette palette = creditsLine_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    creditsLine_->setPalette(palette);
    // Both macros must expand to string literals, since the neighbouring pieces are joined at
    // compile time. As plain text, the address carries no link of its own here.
    creditsLine_->setPlainText(QStringLiteral(VELTRANE_CREDIT " mailto:" VELTRANE_EMAIL));
}

void MainWindow::createGraphArea() {
    graphFrame_ = named(new QScrollArea(this), "graphFrame");
    // The band starts at 110 and is 193 high, so it ends at 303, the window's bottom edge.
    graphFrame_->setGeometry(0, 110, 913, 193);
    graphFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    graphFrame_->setLineWidth(2);
    graphFrame_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphFrame_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphFrame_->setFocusPolicy(Qt::NoFocus);
    graph_ = named(new GraphImage, "graph");
    // Read once the geometry and the line width are set: the 2-pixel frame on each side leaves 909
    // x 189, so the graph fills the view with nothing to scroll.
    graph_->setFixedSize(graphFrame_->contentsRect().size());
    graph_->setAccessibleName(tr("Graph of the populations"));
    graph_->setAccessibleDescription(
        tr("Rabbits in blue, in thousands on the right scale, and foxes in maroon on the left "
           "scale, from time 0 to 160000. Its menu, on a right-click or the context-menu key or "
           "Shift+F10, copies the graph or the numbers, or opens the Explorer."));
    // A click gives it the focus for its menu's keys; Tab passes it by, as before.
    graph_->setFocusPolicy(Qt::ClickFocus);
    // The graph was made without a parent; from here the scroll area owns and deletes it.
    graphFrame_->setWidget(graph_);
    graphMenu_ = named(new GraphMenu(this), "graphMenu");
}

void MainWindow::setTabOrder() {
    // Tab skips disabled controls, so Pause takes its turn only while it is enabled.
    QWidget* const chain[] = {startButton_,    returnButton_, pauseButton_, restoreDefaultsButton_,
                              foxesField_,     rabbitsField_, timeReadout_, foxesReadout_,
                              rabbitsReadout_, creditsLine_};
    // Each call puts the second control right after the first, so the pairs must go from front to
    // back. Ten controls make nine pairs, and the bound i + 1 stops before reading past the last.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}
