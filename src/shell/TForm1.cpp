#include "shell/TForm1.h"

#include "export/DefaultExportName.h"
#include "export/GraphExport.h"
#include "export/NumbersTable.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "platform/UrlOpener.h"
#include "shell/ApplicationSetup.h"
#include "shell/GraphImage.h"
#include "shell/NumEdit.h"
#include "shell/Pictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>

namespace {

const QColor Maroon(128, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);
const QColor Black(0, 0, 0);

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

QLabel* makeLabel(QWidget* parent, const char* caption, int left, int top, int pixelHeight,
                  bool bold, const QColor& color) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    setControlFont(label, pixelHeight, bold, color);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* caption, const QRect& geometry,
                        const char* hint) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    if (hint)
        button->setToolTip(QString::fromLatin1(hint));
    return button;
}

QLineEdit* makeReadout(QWidget* parent, int top, const QColor& color) {
    auto* readout = new QLineEdit(parent);
    readout->setGeometry(32, top, 81, 21);
    readout->setReadOnly(true);
    QPalette palette = readout->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Midlight));
    palette.setColor(QPalette::Text, color);
    readout->setPalette(palette);
    // A read-out takes new digits on every step of a run; shaping them is most of a step's
    // cost, and digits and a space need no shaping.
    QFont font = readout->font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    readout->setFont(font);
    return readout;
}

TIntEdit* makeStartField(QWidget* parent, int top, const QColor& color) {
    auto* field = new TIntEdit(parent);
    field->setGeometry(90, top, 57, 21);
    setControlFont(field, 11, false, color);
    field->setText(QStringLiteral("0"));
    return field;
}

QToolButton* makeSaveButton(QWidget* parent, int left, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setGeometry(left, 13, 41, 20);
    button->setIcon(QIcon(QPixmap::fromImage(floppyDiskPicture())));
    button->setIconSize(QSize(15, 15));
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QString::fromLatin1(hint));
    return button;
}

// A read-out whose text stays is left alone: laying out its text again is what a step
// would spend most of its time on.
void showReadout(QLineEdit* readout, const std::string& text) {
    const QString newText = QString::fromStdString(text);
    if (readout->text() != newText)
        readout->setText(newText);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), SaveDialog1(QStringLiteral("Save Numbers"),
                                   {QStringLiteral("Text file (*.txt)")}, QStringLiteral("txt")),
      SavePictureDialog1(QStringLiteral("Save Graph"),
                         {QStringLiteral("Enhanced Metafile (*.emf)"),
                          QStringLiteral("Metafile (*.wmf)"), QStringLiteral("Bitmap (*.bmp)"),
                          QStringLiteral("JPEG Image File (*.jpg)"),
                          QStringLiteral("CompuServe GIF Image (*.gif)")},
                         QStringLiteral("emf")),
      population_(*this), runControl_(population_, *this) {
    createControls();
    bindEvents();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createControls() {
    setWindowTitle(QStringLiteral("Veltrane"));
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
    nameControls();
    describeForScreenReaders();
}

// What a screen reader announces for the controls whose look says it without words.
void TForm1::describeForScreenReaders() {
    const std::pair<QWidget*, const char*> names[] = {
        {SpeedButton2, "Save the numbers as a table"},
        {SpeedButton7, "Save the graph"},
        {IntEdit2, "Foxes at the start"},
        {IntEdit3, "Rabbits at the start"},
        {Edit1, "Time"},
        {Edit2, "Rabbits"},
        {Edit3, "Foxes"},
        {RichEdit1, "Credits"},
        {Image2, "Graph of the populations"},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(QLatin1String(name));
    Image2->setAccessibleDescription(QStringLiteral(
        "Rabbits in blue, in thousands on the right scale, and foxes in maroon on the left "
        "scale, from time 0 to 160000"));
}

void TForm1::nameControls() {
    const std::pair<QObject*, const char*> controls[] = {
        {Bevel1, "Bevel1"},
        {Label6, "Label6"},
        {Label14, "Label14"},
        {IntEdit2, "IntEdit2"},
        {Label16, "Label16"},
        {IntEdit3, "IntEdit3"},
        {Label15, "Label15"},
        {Button1, "Button1"},
        {Startbutton, "Startbutton"},
        {Pauzebutton, "Pauzebutton"},
        {Nummernieuwbutton, "Nummernieuwbutton"},
        {Panel1, "Panel1"},
        {Label5, "Label5"},
        {Edit1, "Edit1"},
        {Label1, "Label1"},
        {Edit3, "Edit3"},
        {Label3, "Label3"},
        {Edit2, "Edit2"},
        {Label2, "Label2"},
        {SpeedButton2, "SpeedButton2"},
        {Label4, "Label4"},
        {SpeedButton7, "SpeedButton7"},
        {Label13, "Label13"},
        {RichEdit1, "RichEdit1"},
        {ScrollBox1, "ScrollBox1"},
        {Image2, "Image2"},
    };
    for (const auto& [control, name] : controls)
        control->setObjectName(QLatin1String(name));
    setObjectName(QStringLiteral("Form1"));
}

void TForm1::createStartValueGroup() {
    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(2, 3, 215, 102);
    Label6 = makeLabel(this, "Parameters", 32, 5, 13, true, Black);
    Label14 = makeLabel(this, "Start with", 30, 33, 12, true, Black);
    IntEdit2 = makeStartField(this, 30, Maroon);
    Label16 = makeLabel(this, "Foxes", 150, 33, 12, false, Maroon);
    IntEdit3 = makeStartField(this, 52, Blue);
    Label15 = makeLabel(this, "Rabbits", 150, 55, 12, false, Blue);
    Button1 = makeButton(this, "Restore Defaults", {48, 78, 129, 17}, nullptr);
}

void TForm1::createRunButtons() {
    Startbutton = makeButton(this, "Start", {240, 7, 50, 20}, "Start the development");
    Pauzebutton = makeButton(this, "Pause", {239, 39, 50, 20}, "Pause the time");
    Pauzebutton->setEnabled(false);
    Nummernieuwbutton = makeButton(this, "Return", {238, 71, 50, 21}, "Return to the start (t=0)");
}

void TForm1::createResultsPanel() {
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setGeometry(304, 3, 215, 102);
    Panel1->setAutoFillBackground(true);
    Label5 = makeLabel(Panel1, "Results", 44, 5, 13, true, Black);
    Edit1 = makeReadout(Panel1, 25, palette().color(QPalette::WindowText));
    Label1 = makeLabel(Panel1, "Time", 126, 28, 12, false, palette().color(QPalette::WindowText));
    Edit3 = makeReadout(Panel1, 49, Maroon);
    Label3 = makeLabel(Panel1, "Foxes", 126, 52, 12, false, Maroon);
    Edit2 = makeReadout(Panel1, 73, Blue);
    Label2 = makeLabel(Panel1, "Rabbits", 126, 76, 12, false, Blue);
}

void TForm1::createSaveButtonsAndCredits() {
    SpeedButton2 = makeSaveButton(this, 554, "Save the numbers as a table");
    Label4 = makeLabel(this, "Numbers", 554, 35, 12, false, palette().color(QPalette::WindowText));
    SpeedButton7 = makeSaveButton(this, 610, "Save the graph");
    Label13 = makeLabel(this, "Graph", 616, 35, 12, false, palette().color(QPalette::WindowText));

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setGeometry(528, 64, 377, 41);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setTabChangesFocus(true);
    RichEdit1->setFocusPolicy(Qt::StrongFocus);
    RichEdit1->setTextInteractionFlags(Qt::TextBrowserInteraction);
    setControlFont(RichEdit1, 11, false, Green);
    QPalette palette = RichEdit1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    RichEdit1->setPalette(palette);
    RichEdit1->setPlainText(QStringLiteral(VELTRANE_CREDIT " mailto:" VELTRANE_EMAIL));
}

void TForm1::createGraphArea() {
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setGeometry(0, 110, 913, 193);
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(2);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    Image2 = new GraphImage;
    Image2->setFixedSize(ScrollBox1->contentsRect().size());
    ScrollBox1->setWidget(Image2);
}

void TForm1::setTabOrder() {
    const QWidget* const chain[] = {Startbutton, Nummernieuwbutton, Pauzebutton, Button1,
                                    IntEdit2,    IntEdit3,          Edit1,       Edit3,
                                    Edit2,       RichEdit1};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(chain[i]), const_cast<QWidget*>(chain[i + 1]));
}

template <typename Sender, typename Signal>
void TForm1::bindHandler(Sender* sender, Signal signal, void (TForm1::*handler)()) {
    connect(sender, signal, this, [this, handler] {
        platform::runHandler([&] { (this->*handler)(); });
        syncRunState();
    });
}

void TForm1::bindEvents() {
    bindHandler(&idleTimer_, &QTimer::timeout, &TForm1::ApplicationIdle);
    bindHandler(Startbutton, &QPushButton::clicked, &TForm1::StartbuttonClick);
    bindHandler(Pauzebutton, &QPushButton::clicked, &TForm1::PauzebuttonClick);
    bindHandler(Nummernieuwbutton, &QPushButton::clicked, &TForm1::NummernieuwbuttonClick);
    bindHandler(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    bindHandler(SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);
    bindHandler(SpeedButton7, &QToolButton::clicked, &TForm1::SpeedButton7Click);
    bindHandler(IntEdit2, &TIntEdit::OnExit, &TForm1::IntEdit2Exit);
    bindHandler(IntEdit3, &TIntEdit::OnExit, &TForm1::IntEdit3Exit);
    connect(IntEdit2, &TIntEdit::OnKeyPress, this, [this](char16_t key) {
        platform::runHandler([&] { IntEdit2KeyPress(key); });
        syncRunState();
    });
    connect(IntEdit3, &TIntEdit::OnKeyPress, this, [this](char16_t key) {
        platform::runHandler([&] { IntEdit3KeyPress(key); });
        syncRunState();
    });
    RichEdit1->viewport()->installEventFilter(this);
}

void TForm1::FormCreate() {
    EnableLinkDetection(RichEdit1);
    idleTimer_.setInterval(0);
    setHintPause(0);
    population_.setStartValuesToDefaults();
    showStartValues();
    population_.setUpCoefficients();
    population_.ResetSimulation();
    syncRunState();
}

void TForm1::EnableLinkDetection(QTextEdit* richEdit) {
    // Text in the form of a URL, the mail link included, is shown and reported as a link.
    static const QRegularExpression url(QStringLiteral(R"((?:mailto:|https?://)[^\s<>"]+)"));
    const QString text = richEdit->toPlainText();
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : url.globalMatch(text)) {
        html += text.mid(done, match.capturedStart() - done).toHtmlEscaped();
        const QString link = match.captured().toHtmlEscaped();
        html += QStringLiteral("<a href=\"%1\">%1</a>").arg(link);
        done = match.capturedEnd();
    }
    html += text.mid(done).toHtmlEscaped();
    richEdit->setHtml(QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(html));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A left-button press over the credits line's link hands the link to the desktop.
    if (watched == RichEdit1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QString link = RichEdit1->anchorAt(mouse->position().toPoint());
            if (!link.isEmpty())
                platform::openUrl(link);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::showStartValues() {
    IntEdit2->setValue(platform::Round(population_.StartFoxes));
    IntEdit3->setValue(platform::Round(population_.StartRabbits));
}

void TForm1::syncRunState() {
    if (runControl_.wantsIdle()) {
        if (!idleTimer_.isActive())
            idleTimer_.start();
    } else {
        idleTimer_.stop();
    }
    if (population_.Running)
        repaintThrottle_.hold();
    else
        repaintThrottle_.release();
}

void TForm1::ApplicationIdle() {
    runControl_.ApplicationIdle();
}

void TForm1::StartbuttonClick() {
    runControl_.start();
}

void TForm1::PauzebuttonClick() {
    runControl_.pause();
}

void TForm1::NummernieuwbuttonClick() {
    runControl_.returnToStart();
}

void TForm1::Button1Click() {
    runControl_.restoreDefaults();
    showStartValues();
}

void TForm1::IntEdit2Exit() {
    IntEdit2->setValue(runControl_.applyStartFoxes(IntEdit2->Value()));
}

void TForm1::IntEdit3Exit() {
    IntEdit3->setValue(runControl_.applyStartRabbits(IntEdit3->Value()));
}

void TForm1::IntEdit2KeyPress(char16_t key) {
    if (key == u'\r')
        IntEdit2Exit();
}

void TForm1::IntEdit3KeyPress(char16_t key) {
    if (key == u'\r')
        IntEdit3Exit();
}

void TForm1::SpeedButton2Click() {
    SaveDialog1.InitialDir.clear();
    SaveDialog1.FileName = DefaultExportName();
    if (!SaveDialog1.Execute(this))
        return;
    SaveNumbersTable(SaveDialog1.FileName, population_.PopulationLog, population_.StepCount);
}

void TForm1::SpeedButton7Click() {
    SavePictureDialog1.InitialDir.clear();
    SavePictureDialog1.FileName = DefaultExportName();
    if (!SavePictureDialog1.Execute(this))
        return;
    LastGraphExt = graphFileExtension(SavePictureDialog1.FileName);
    SavePictureDialog1.DefaultExt = LastGraphExt;
    if (LastGraphExt == QLatin1String(".EMF") || LastGraphExt == QLatin1String(".WMF"))
        SaveGraphMetafile(SavePictureDialog1.FileName, LastGraphExt, population_.PopulationLog,
                          population_.StepCount, Image2->size());
    else
        SaveGraphRaster(Image2->picture(), SavePictureDialog1.FileName, LastGraphExt);
}

void TForm1::setTimeReadout(const std::string& text) {
    showReadout(Edit1, text);
}

void TForm1::setRabbitsReadout(const std::string& text) {
    showReadout(Edit2, text);
}

void TForm1::setFoxesReadout(const std::string& text) {
    showReadout(Edit3, text);
}

platform::Canvas& TForm1::graphCanvas() {
    return Image2->canvas();
}

int TForm1::graphWidth() const {
    return Image2->width();
}

int TForm1::graphHeight() const {
    return Image2->height();
}

void TForm1::setStartEnabled(bool enabled) {
    Startbutton->setEnabled(enabled);
}

void TForm1::setPauseEnabled(bool enabled) {
    Pauzebutton->setEnabled(enabled);
}

void TForm1::focusStart() {
    Startbutton->setFocus();
}

void TForm1::focusPause() {
    Pauzebutton->setFocus();
}
