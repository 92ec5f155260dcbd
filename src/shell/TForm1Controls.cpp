// The window's controls: each made at its place and size, in its font and colour, under
// its name. What they do is in TForm1.cpp.
#include "export/GraphFormats.h"
#include "platform/Color.h"
#include "shell/GraphImage.h"
#include "shell/GraphMenu.h"
#include "shell/NumEdit.h"
#include "shell/Pictures.h"
#include "shell/TForm1.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Maroon marks foxes and blue marks rabbits, in the start fields as in the read-outs and their
// captions.
const QColor Maroon = platform::toQColor(platform::clMaroon);
const QColor Blue = platform::toQColor(platform::clBlue);
const QColor Green = platform::toQColor(platform::clGreen);
const QColor Black = platform::toQColor(platform::clBlack);

// Hands the control back with its own type, so that creating, naming and assigning it fit in one
// expression.
template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// Sets two colour roles because labels paint their text with WindowText, while line edits and text
// edits use Text. Font and palette are changed as copies of the control's own, so their other
// attributes stay.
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

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption, QPoint position,
                  int pixelHeight, bool bold, const QColor& color) {
    auto* label = named(new QLabel(QString::fromLatin1(caption), parent), name);
    setControlFont(label, pixelHeight, bold, color);
    label->move(position);
    // The size follows from the font and the caption, so this comes after setControlFont();
    // earlier, the label would be sized for the inherited font and could cut its text off.
    label->adjustSize();
    return label;
}

// A null hint leaves the button without a tooltip, as for Restore Defaults.
QPushButton* makeButton(QWidget* parent, const char* name, const char* caption,
                        const QRect& geometry, const char* hint) {
    auto* button = named(new QPushButton(QString::fromLatin1(caption), parent), name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    if (hint)
        button->setToolTip(QString::fromLatin1(hint));
    return button;
}

// The desktop's light edge of 3-D elements: between the button face and the highlight,
// a tone lighter than the face.
QColor lightEdgeColor(const QPalette& palette) {
    // Each channel is the mean of the two, rounded down: a face of 240 and a highlight of 255 give
    // 495 / 2 = 247.
    const QColor face = palette.color(QPalette::Button);
    const QColor highlight = palette.color(QPalette::Light);
    return QColor((face.red() + highlight.red()) / 2, (face.green() + highlight.green()) / 2,
                  (face.blue() + highlight.blue()) / 2);
}

QLineEdit* makeReadout(QWidget* parent, const char* name, const char* spokenName, int top,
                       const QColor& color) {
    auto* readout = named(new QLineEdit(parent), name);
    readout->setGeometry(32, top, 81, 21);
    readout->setReadOnly(true);
    readout->setAccessibleName(QLatin1String(spokenName));
    QPalette palette = readout->palette();
    // This background sets the read-outs apart from the start fields, which keep the usual Base
    // colour. The mean is taken from the Button and Light roles, which this function leaves alone.
    palette.setColor(QPalette::Base, lightEdgeColor(palette));
    palette.setColor(QPalette::Text, color);
    readout->setPalette(palette);
    return readout;
}

TIntEdit* makeStartField(QWidget* parent, const char* name, const char* spokenName, int top,
                         const QColor& color) {
    auto* field = named(new TIntEdit(parent), name);
    // The field ends at x = 90 + 57 = 147, three pixels before the species label that
    // createStartValueGroup() puts at 150.
    field->setGeometry(90, top, 57, 21);
    field->setAccessibleName(QLatin1String(spokenName));
    setControlFont(field, 11, false, color);
    // Holds only until FormCreate() calls showStartValues(), which puts the model's start values
    // in.
    field->setText(QStringLiteral("0"));
    return field;
}

// A tool button that never takes the focus, showing the floppy disk; the hint says what it
// saves, and a screen reader reads the same words.
QToolButton* makeSaveButton(QWidget* parent, const char* name, int left, const char* hint) {
    auto* button = named(new QToolButton(parent), name);
    button->setGeometry(left, 13, 41, 20);
    button->setIcon(QIcon(QPixmap::fromImage(floppyDiskPicture())));
    // The picture's own size; a smaller default from the style would shrink it.
    button->setIconSize(QSize(15, 15));
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QString::fromLatin1(hint));
    button->setAccessibleName(QString::fromLatin1(hint));
    return button;
}

} // namespace

// population_ is declared before runControl_ and so exists when runControl_ takes it. Both are
// given this form before it has controls, so a call back into it from their constructors would
// reach unset pointers. In the body the order matters too: bindEvents() connects the controls that
// createControls() makes, and FormCreate() writes the start fields and ends in syncRunState(),
// which needs readouts_ and Image2.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      SaveDialog1(QStringLiteral("Save Numbers"),
                  {QStringLiteral("Text file (*.txt)"), QStringLiteral("CSV file (*.csv)")},
                  QStringLiteral("txt")),
      SavePictureDialog1(QStringLiteral("Save Graph"), graphFormatFilters(), QStringLiteral("emf")),
      population_(*this), runControl_(population_, *this) {
    createControls();
    bindEvents();
    FormCreate();
}

// The members go before the QWidget base deletes the child controls, so readouts_ never outlives
// its line edits. Its destructor calls the application object, which must therefore outlive the
// form.
TForm1::~TForm1() = default;

void TForm1::createControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Veltrane"));
    // CustomizeWindowHint drops the default title bar hints, so each wanted one is named. The
    // maximize button is left out, in keeping with the fixed size below.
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
    // Comes after createResultsPanel(), which makes the line edits. They go in as time, rabbits,
    // foxes, which is not their order on the panel, where Edit3 stands above Edit2. A QTimer
    // receives its own timer events, so the timer itself is the object the filter has to
    // recognise.
    readouts_ = std::make_unique<Readouts>(Edit1, Edit2, Edit3, &idleTimer_);
}

// The frame and the controls in it are siblings, placed in window coordinates. The frame is made
// first because later siblings lie on top; made last, it would cover the fields and take their
// clicks.
void TForm1::createStartValueGroup() {
    Bevel1 = named(new QFrame(this), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(2, 3, 215, 102);
    Label6 = makeLabel(this, "Label6", "Parameters", {32, 5}, 13, true, Black);
    Label14 = makeLabel(this, "Label14", "Start with", {30, 33}, 12, true, Black);
    IntEdit2 = makeStartField(this, "IntEdit2", "Foxes at the start", 30, Maroon);
    Label16 = makeLabel(this, "Label16", "Foxes", {150, 33}, 12, false, Maroon);
    IntEdit3 = makeStartField(this, "IntEdit3", "Rabbits at the start", 52, Blue);
    Label15 = makeLabel(this, "Label15", "Rabbits", {150, 55}, 12, false, Blue);
    Button1 = makeButton(this, "Button1", "Restore Defaults", {48, 78, 129, 17}, nullptr);
}

void TForm1::createRunButtons() {
    Startbutton =
        makeButton(this, "Startbutton", "Start", {240, 7, 50, 20}, "Start the development");
    Pauzebutton = makeButton(this, "Pauzebutton", "Pause", {239, 39, 50, 20}, "Pause the time");
    // Matches a model that is not running yet; from then on the run control switches both buttons
    // through setStartEnabled() and setPauseEnabled().
    Pauzebutton->setEnabled(false);
    Nummernieuwbutton = makeButton(this, "Nummernieuwbutton", "Return", {238, 71, 50, 21},
                                   "Return to the start (t=0)");
}

// Unlike the start-value group, these controls are children of their frame and placed relative to
// it: Edit1 at (32, 25) in a panel at (304, 3) lies at (336, 28) in the window. Moving the panel
// moves them along.
void TForm1::createResultsPanel() {
    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setGeometry(304, 3, 215, 102);
    Panel1->setAutoFillBackground(true);
    const QColor text = palette().color(QPalette::WindowText);
    Label5 = makeLabel(Panel1, "Label5", "Results", {44, 5}, 13, true, Black);
    // The rows are 24 pixels apart, at 25, 49 and 73, and each caption starts 3 pixels below the
    // top of its read-out.
    Edit1 = makeReadout(Panel1, "Edit1", "Time", 25, text);
    Label1 = makeLabel(Panel1, "Label1", "Time", {126, 28}, 12, false, text);
    Edit3 = makeReadout(Panel1, "Edit3", "Foxes", 49, Maroon);
    Label3 = makeLabel(Panel1, "Label3", "Foxes", {126, 52}, 12, false, Maroon);
    Edit2 = makeReadout(Panel1, "Edit2", "Rabbits", 73, Blue);
    Label2 = makeLabel(Panel1, "Label2", "Rabbits", {126, 76}, 12, false, Blue);
}

void TForm1::createSaveButtonsAndCredits() {
    const QColor text = palette().color(QPalette::WindowText);
    SpeedButton2 = makeSaveButton(this, "SpeedButton2", 554, "Save the numbers as a table");
    Label4 = makeLabel(this, "Label4", "Numbers", {554, 35}, 12, false, text);
    SpeedButton7 = makeSaveButton(this, "SpeedButton7", 610, "Save the graph");
    Label13 = makeLabel(this, "Label13", "Graph", {616, 35}, 12, false, text);

    RichEdit1 = named(new QTextEdit(this), "RichEdit1");
    RichEdit1->setGeometry(528, 64, 377, 41);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setTabChangesFocus(true);
    RichEdit1->setFocusPolicy(Qt::StrongFocus);
    // Must follow setReadOnly(), which installs interaction flags of its own and would replace
    // these.
    RichEdit1->setTextInteractionFlags(Qt::TextBrowserInteraction);
    RichEdit1->setAccessibleName(QStringLiteral("Credits"));
    setControlFont(RichEdit1, 11, false, Green);
    // Read back after setControlFont(), so that the green text colour is kept when the background
    // changes to the button face.
    QPalette palette = RichEdit1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    RichEdit1->setPalette(palette);
    // The literals are joined at compile time, so both macros must expand to string literals. The
    // text is plain here; FormCreate() has EnableLinkDetection() find the link in it and format
    // it, so it must be set before that.
    RichEdit1->setPlainText(QStringLiteral(VELTRANE_CREDIT " mailto:" VELTRANE_EMAIL));
}

void TForm1::createGraphArea() {
    ScrollBox1 = named(new QScrollArea(this), "ScrollBox1");
    ScrollBox1->setGeometry(0, 110, 913, 193);
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(2);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    Image2 = named(new GraphImage, "Image2");
    // Needs the frame style and line width set first, since they determine the contents: 913 x 193
    // less 2 pixels on each side leaves 909 x 189. The picture then fills the area exactly and
    // nothing is left to scroll.
    Image2->setFixedSize(ScrollBox1->contentsRect().size());
    Image2->setAccessibleName(QStringLiteral("Graph of the populations"));
    Image2->setAccessibleDescription(QStringLiteral(
        "Rabbits in blue, in thousands on the right scale, and foxes in maroon on the left "
        "scale, from time 0 to 160000. Its menu, on a right-click or the context-menu key or "
        "Shift+F10, copies the graph or the numbers, or opens the phase plane."));
    // A click gives it the focus for its menu's keys; Tab passes it by, as before.
    Image2->setFocusPolicy(Qt::ClickFocus);
    // The scroll area becomes the parent and owner of the graph, which was made without one.
    ScrollBox1->setWidget(Image2);
    PopupMenu1 = named(new GraphMenu(this), "PopupMenu1");
}

// Links neighbours from front to back, ten controls by nine calls, so the controls must exist
// already. The read-outs follow their order on the panel, Edit3 before Edit2. The save buttons and
// the graph are absent because their focus policies keep Tab away from them.
void TForm1::setTabOrder() {
    QWidget* const chain[] = {Startbutton, Nummernieuwbutton, Pauzebutton, Button1,
                              IntEdit2,    IntEdit3,          Edit1,       Edit3,
                              Edit2,       RichEdit1};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}
