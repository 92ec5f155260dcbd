// The window's behaviour: its start-up, the handlers of its controls, and what the model
// shows on it. The controls themselves are made in TForm1Controls.cpp.
#include "shell/TForm1.h"

#include "export/DefaultExportName.h"
#include "export/FileExtension.h"
#include "export/NumbersTable.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "platform/UrlOpener.h"
#include "shell/ApplicationSetup.h"
#include "shell/GraphImage.h"
#include "shell/GraphMenu.h"
#include "shell/LinkText.h"
#include "shell/NumEdit.h"
#include "shell/PhasePlaneWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {

// The link under a position of a text control, selected; an empty cursor when there is
// none.
QTextCursor linkAt(const QTextEdit* text, const QPoint& position) {
    const QTextCursor under = text->cursorForPosition(position);
    if (text->anchorAt(position).isEmpty())
        return {};
    for (auto fragment = under.block().begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        if (piece.charFormat().isAnchor() && piece.contains(under.position())) {
            QTextCursor link(text->document());
            link.setPosition(piece.position());
            link.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            return link;
        }
    }
    return {};
}

} // namespace

void TForm1::bindEvents() {
    // Every handler, in this window or another, runs through platform::runHandler; when the
    // last one under way returns, the idle passes go on as the run wants them.
    connect(&platform::Handlers::instance(), &platform::Handlers::allReturned, this,
            &TForm1::syncRunState);
    connect(&idleTimer_, &QTimer::timeout, this, [this] {
        // A handler's dialog, question or error report turns its own event loop, in which
        // the model must not step: the idle passes wait until the handler has returned.
        if (platform::Handlers::instance().running()) {
            idleTimer_.stop();
            return;
        }
        platform::runHandler([this] { ApplicationIdle(); });
    });
    bindHandler(Startbutton, &QPushButton::clicked, &TForm1::StartbuttonClick);
    bindHandler(Pauzebutton, &QPushButton::clicked, &TForm1::PauzebuttonClick);
    bindHandler(Nummernieuwbutton, &QPushButton::clicked, &TForm1::NummernieuwbuttonClick);
    bindHandler(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    bindHandler(SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);
    bindHandler(SpeedButton7, &QToolButton::clicked, &TForm1::SpeedButton7Click);
    bindHandler(PopupMenu1->CopyGraph, &QAction::triggered, &TForm1::CopyGraphClick);
    bindHandler(PopupMenu1->CopyNumbers, &QAction::triggered, &TForm1::CopyNumbersClick);
    bindHandler(PopupMenu1->PhasePlane, &QAction::triggered, &TForm1::PhasePlaneClick);
    connect(Image2, &GraphImage::menuRequested, PopupMenu1,
            [this](const QPoint& position) { PopupMenu1->popup(position); });
    bindHandler(IntEdit2, &TIntEdit::OnExit, &TForm1::IntEdit2Exit);
    bindHandler(IntEdit3, &TIntEdit::OnExit, &TForm1::IntEdit3Exit);
    connect(IntEdit2, &TIntEdit::OnKeyPress, this,
            [this](char16_t key) { platform::runHandler([&] { IntEdit2KeyPress(key); }); });
    connect(IntEdit3, &TIntEdit::OnKeyPress, this,
            [this](char16_t key) { platform::runHandler([&] { IntEdit3KeyPress(key); }); });
    RichEdit1->viewport()->installEventFilter(this);
}

template <typename Sender, typename Signal>
void TForm1::bindHandler(Sender* sender, Signal signal, void (TForm1::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { platform::runHandler([&] { (this->*handler)(); }); });
}

void TForm1::syncRunState() {
    if (runControl_.wantsIdle() && !platform::Handlers::instance().running()) {
        if (!idleTimer_.isActive())
            idleTimer_.start();
    } else {
        idleTimer_.stop();
    }
    if (population_.Running) {
        Image2->holdRepaints();
    } else {
        readouts_->show();
        Image2->releaseRepaints();
    }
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

// Text in the form of a URL, the mail link included, is shown and reported as a link: in the
// desktop's link colour, underlined. The text is one paragraph of rich text, 12 pixels of
// margin above and below, its spaces kept. The formats are set on the text in place, as
// the rich-text importer would set them, without loading the importer for one line.
void TForm1::EnableLinkDetection(QTextEdit* richEdit) {
    QTextDocument* document = richEdit->document();
    const bool undoRedoEnabled = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat paragraph;
    paragraph.setTopMargin(12);
    paragraph.setBottomMargin(12);
    paragraph.setNonBreakableLines(true);
    cursor.setBlockFormat(paragraph);
    const QString text = richEdit->toPlainText();
    for (const TextLink& link : linksIn(text)) {
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(text.sliced(link.start, link.length));
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        format.setForeground(QGuiApplication::palette().link());
        cursor.setPosition(int(link.start));
        cursor.setPosition(int(link.start + link.length), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    document->setUndoRedoEnabled(undoRedoEnabled);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichEdit1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            openLinkAt(mouse->position().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

// A left press over the credits line's link selects the link, and the selected text, the
// whole link from its scheme on, goes to the desktop.
void TForm1::openLinkAt(const QPoint& position) {
    const QTextCursor link = linkAt(RichEdit1, position);
    if (link.isNull())
        return;
    RichEdit1->setTextCursor(link);
    platform::openUrl(RichEdit1->textCursor().selectedText());
}

void TForm1::showStartValues() {
    IntEdit2->setValue(platform::Round(population_.StartFoxes));
    IntEdit3->setValue(platform::Round(population_.StartRabbits));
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
    SaveNumbersTable(SaveDialog1.FileName, population_.PopulationLog, population_.StepCount,
                     tableFormatFor(SaveDialog1.FileName));
}

void TForm1::SpeedButton7Click() {
    SavePictureDialog1.InitialDir.clear();
    SavePictureDialog1.FileName = DefaultExportName();
    if (!SavePictureDialog1.Execute(this))
        return;
    LastGraphExt = fileExtension(SavePictureDialog1.FileName);
    SavePictureDialog1.DefaultExt = LastGraphExt;
    SaveGraph(SavePictureDialog1.FileName, LastGraphExt, windowGraph());
}

// The screen picture as an image, and the graph drawn anew as an SVG image for the
// programs that paste vector pictures.
void TForm1::CopyGraphClick() {
    const GraphPicture graph = windowGraph();
    auto data = std::make_unique<QMimeData>();
    data->setImageData(graph.screenPicture);
    data->setData(QStringLiteral("image/svg+xml"),
                  graphFileBytes(*graphFormatFor(QStringLiteral(".SVG")), graph));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void TForm1::CopyNumbersClick() {
    QGuiApplication::clipboard()->setText(
        numbersTableText(population_.PopulationLog, population_.StepCount));
}

void TForm1::PhasePlaneClick() {
    showPhasePlane(population_, this);
}

GraphPicture TForm1::windowGraph() const {
    return populationGraph(population_.PopulationLog, population_.StepCount, Image2->size(),
                           Image2->picture());
}

void TForm1::setTimeReadout(double value) {
    readouts_->setTime(value);
}

void TForm1::setRabbitsReadout(double value) {
    readouts_->setRabbits(value);
}

void TForm1::setFoxesReadout(double value) {
    readouts_->setFoxes(value);
}

platform::Canvas& TForm1::graphCanvas() {
    return Image2->canvas();
}

void TForm1::drawEmptyGraph() {
    Image2->drawEmptyGraph();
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
