/*
 * Pins down what the main window looks like and how it answers at start-up: geometry, captions,
 * fonts, colours, tool tips, Tab order and the names given to screen readers. Most tests just read
 * the widgets the fixture provides and compare them with tables of expected values, so a
 * deliberate change to the window means changing its table row too. Positions are in logical
 * pixels, while the graph's picture is in device pixels and has to be converted by its ratio. The
 * credits line has a fixture of its own, which records links in a list in place of opening them.
 */
#include "app/Pictures.h"
#include "app/WindowIcon.h"
#include "graph/HeadlessGraph.h"
#include "mainwindow/GraphImage.h"
#include "platform/UrlOpener.h"
#include "support/PixelDifference.h"
#include "support/WindowFixture.h"
#include "widgets/IntegerField.h"

#include <QAccessible>
#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolButton>

namespace {

using Window = WindowFixture;

TEST_F(Window, IsAFixedSizeWindowWithoutMaximising) {
    EXPECT_EQ(window->windowTitle(), "Veltrane");
    EXPECT_EQ(window->size(), QSize(913, 303));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // value(0) gives an invalid size for an icon without pictures, so an empty list fails the
    // comparison and is not indexed.
    EXPECT_EQ(QApplication::windowIcon().availableSizes().value(0), QSize(32, 32));
}

// Needs no window, hence a plain test without the fixture; the two images are compared by their
// content.
TEST(WindowIcon, IsTheFoxHeadAsDrawnNow) {
    EXPECT_EQ(windowIconPicture(), foxHeadPicture(32));
}

TEST_F(Window, EveryControlHasItsPlaceAndSize) {
    // geometry() is relative to the parent widget, so the read-outs' x of 32 counts from the
    // results panel's left edge at 304, not from the window's.
    const std::pair<QWidget*, QRect> layout[] = {
        {startValueFrame(), {2, 3, 215, 102}},  {foxesField(), {90, 30, 57, 21}},
        {rabbitsField(), {90, 52, 57, 21}},     {restoreDefaultsButton(), {48, 78, 129, 17}},
        {startButton(), {240, 7, 50, 20}},      {pauseButton(), {239, 39, 50, 20}},
        {returnButton(), {238, 71, 50, 21}},    {resultsPanel(), {304, 3, 215, 102}},
        {timeReadout(), {32, 25, 81, 21}},      {foxesReadout(), {32, 49, 81, 21}},
        {rabbitsReadout(), {32, 73, 81, 21}},   {saveNumbersButton(), {554, 13, 41, 20}},
        {saveGraphButton(), {610, 13, 41, 20}}, {creditsLine(), {528, 64, 377, 41}},
        {graphFrame(), {0, 110, 913, 193}},
    };
    for (const auto& [control, geometry] : layout)
        EXPECT_EQ(control->geometry(), geometry) << control->objectName().toStdString();
    // The graph fills the frame inside its border, as large as the picture the command line
    // saves.
    EXPECT_EQ(graphFrame()->contentsRect().size(), HeadlessGraph::Size);
    EXPECT_EQ(graph()->size(), HeadlessGraph::Size);
    // The device-independent size is the pixel size divided by the ratio, so this holds on a
    // scaled display as well.
    EXPECT_EQ(graph()->picture().deviceIndependentSize(), QSizeF(HeadlessGraph::Size));
}

// Until something needs its picture, the graph paints the empty graph straight onto the
// screen; the picture, once made, holds exactly what was shown.
TEST_F(Window, ShowsTheEmptyGraphAsItsPictureHoldsIt) {
    // Grabbed in a statement of its own, before picture() is first called here: as two arguments
    // of one call, the grab and the picture could be evaluated in either order.
    const QImage shown = graph()->grab().toImage();
    EXPECT_EQ(sample::pixelDifference(shown, graph()->picture()), "");
    // Grabbed again now that the picture exists, so both ways of painting are compared with it.
    EXPECT_EQ(sample::pixelDifference(graph()->grab().toImage(), graph()->picture()), "");
}

TEST_F(Window, LabelsShowTheirCaptionsInTheirFontsAndColours) {
    // The parent is part of each case because "Foxes" and "Rabbits" each appear twice, once in the
    // window itself and once in the results panel.
    struct LabelCase {
        QWidget* parent;
        const char* caption;
        QPoint position;
        int pixelHeight;
        bool bold;
        QColor color;
    };
    // Captions without a colour of their own follow the palette, so their expected colour is read
    // from the window and not written down.
    const QColor text = window->palette().color(QPalette::WindowText);
    const LabelCase labels[] = {
        {window.get(), "Parameters", {32, 5}, 13, true, Qt::black},
        {window.get(), "Start with", {30, 33}, 12, true, Qt::black},
        {window.get(), "Foxes", {150, 33}, 12, false, QColor(128, 0, 0)},
        {window.get(), "Rabbits", {150, 55}, 12, false, QColor(0, 0, 255)},
        {resultsPanel(), "Results", {44, 5}, 13, true, Qt::black},
        {resultsPanel(), "Time", {126, 28}, 12, false, text},
        {resultsPanel(), "Foxes", {126, 52}, 12, false, QColor(128, 0, 0)},
        {resultsPanel(), "Rabbits", {126, 76}, 12, false, QColor(0, 0, 255)},
        {window.get(), "Numbers", {554, 35}, 12, false, text},
        {window.get(), "Graph", {616, 35}, 12, false, text},
    };
    for (const LabelCase& c : labels) {
        const QLabel* shown = label(c.parent, c.caption);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->pos(), c.position) << c.caption;
        // pixelSize() is -1 for a font sized in points, so this also requires the size to be set
        // in pixels.
        EXPECT_EQ(shown->font().pixelSize(), c.pixelHeight) << c.caption;
        EXPECT_EQ(shown->font().bold(), c.bold) << c.caption;
        EXPECT_EQ(shown->palette().color(QPalette::WindowText), c.color) << c.caption;
        // Asked for by the stand-in's name, as "MS Sans Serif" is not installed here.
        EXPECT_EQ(shown->font().family(), "Liberation Sans");
        // family() is the font asked for, QFontInfo the one really used; this fails if the system
        // put another font in its place.
        EXPECT_EQ(QFontInfo(shown->font()).family(), "Liberation Sans");
    }
}

TEST_F(Window, FieldsAndReadoutsShowTheStartState) {
    EXPECT_EQ(foxesField()->text(), "200");
    EXPECT_EQ(rabbitsField()->text(), "90000");
    // The read-outs put a space before the number and the two entry fields do not.
    EXPECT_EQ(timeReadout()->text(), " 0");
    EXPECT_EQ(rabbitsReadout()->text(), " 90000");
    EXPECT_EQ(foxesReadout()->text(), " 200");
    for (QLineEdit* readout : {timeReadout(), rabbitsReadout(), foxesReadout()})
        EXPECT_TRUE(readout->isReadOnly());
    EXPECT_EQ(foxesReadout()->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_EQ(rabbitsReadout()->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(foxesField()->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_EQ(rabbitsField()->palette().color(QPalette::Text), QColor(0, 0, 255));
    // The read-outs' light edge colour lies between the button face and the highlight.
    const QPalette& windowPalette = window->palette();
    for (QLineEdit* readout : {timeReadout(), rabbitsReadout(), foxesReadout()}) {
        // The exact shade depends on the palette, so the test holds it strictly between two
        // lightnesses and names no colour.
        const int lightness = readout->palette().color(QPalette::Base).lightness();
        EXPECT_GT(lightness, windowPalette.color(QPalette::Button).lightness());
        EXPECT_LT(lightness, windowPalette.color(QPalette::Light).lightness());
    }
    const qreal ratio = graph()->picture().devicePixelRatio();
    // pixel() counts device pixels: the logical point (70, 20) is (140, 40) at a ratio of 2.
    EXPECT_EQ(graph()->picture().pixel(qRound(70 * ratio), qRound(20 * ratio)),
              QColor(0xEE, 0xF5, 0xFF).rgb());
}

// Pause starts disabled and Start has the focus, so the keyboard can begin a run at once.
TEST_F(Window, ButtonsHintsAndFocusAtStartUp) {
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_FALSE(pauseButton()->isEnabled());
    EXPECT_EQ(focused(), startButton());
    EXPECT_EQ(startButton()->toolTip(), "Start the development");
    EXPECT_EQ(pauseButton()->toolTip(), "Pause the time");
    EXPECT_EQ(returnButton()->toolTip(), "Return to the start (t=0)");
    EXPECT_EQ(saveNumbersButton()->toolTip(), "Save the numbers as a table");
    EXPECT_EQ(saveGraphButton()->toolTip(), "Save the graph");
    for (QWidget* silent :
         {static_cast<QWidget*>(restoreDefaultsButton()), static_cast<QWidget*>(foxesField()),
          static_cast<QWidget*>(label(window.get(), "Parameters"))})
        EXPECT_TRUE(silent->toolTip().isEmpty());
    // A wake-up delay of 0 shows the tool tips without a wait.
    EXPECT_EQ(window->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
    for (QToolButton* save : {saveNumbersButton(), saveGraphButton()}) {
        // Without a focus policy the save buttons leave the focus where it was when clicked, and
        // Tab passes them by.
        EXPECT_EQ(save->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(save->iconSize(), QSize(15, 15));
        // With no text on them, these buttons depend on their tool tips and accessible names to
        // say what they do.
        EXPECT_TRUE(save->text().isEmpty());
    }
}

TEST_F(Window, TabCyclesThroughTheStopsAndSkipsADisabledPause) {
    // Notes the focused control before each Tab, so the list begins with the Start button. Eleven
    // entries are enough to see the wrap: nine stops without Pause repeat the first two, and ten
    // stops with it repeat the first.
    auto cycle = [&] {
        std::vector<QWidget*> stops;
        startButton()->setFocus();
        for (int i = 0; i < 11; ++i) {
            stops.push_back(focused());
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        return stops;
    };
    const std::vector<QWidget*> withoutPause = {
        startButton(),  returnButton(), restoreDefaultsButton(), foxesField(),
        rabbitsField(), timeReadout(),  foxesReadout(),          rabbitsReadout(),
        creditsLine(),  startButton(),  returnButton()};
    EXPECT_EQ(cycle(), withoutPause);
    // Enabled directly and not by starting a run, so nothing but the Tab order changes between the
    // two cycles.
    pauseButton()->setEnabled(true);
    const std::vector<QWidget*> withPause = {
        startButton(),    returnButton(), pauseButton(), restoreDefaultsButton(),
        foxesField(),     rabbitsField(), timeReadout(), foxesReadout(),
        rabbitsReadout(), creditsLine(),  startButton()};
    EXPECT_EQ(cycle(), withPause);
}

// A document's root frame, paragraphs and pieces of text, each with every property of its
// format, a line each.
std::string documentStructure(const QTextDocument& document) {
    // The result is text, so that a failed comparison prints both documents. The properties come
    // as a map sorted by key, which gives equal formats equal lines whatever order they were set
    // in.
    QString structure;
    QDebug out(&structure);
    out << "frame" << document.rootFrame()->frameFormat().properties() << "\n";
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        out << "paragraph" << block.blockFormat().properties() << block.charFormat().properties()
            << "\n";
        // A fragment is a stretch of text in one format, so a link forms a piece apart from the
        // words before it.
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            out << piece.fragment().text() << piece.fragment().charFormat().properties() << "\n";
    }
    return structure.toStdString();
}

// Puts a recorder in place of the program's URL opener, so a test can count the links that were
// opened and no mail program starts. The earlier opener is kept and put back after each test.
class CreditsLine : public WindowFixture {
protected:
    QStringList opened;
    platform::UrlOpenerHook previous;

    void SetUp() override {
        WindowFixture::SetUp();
        previous = platform::setUrlOpenerHook([this](const QString& url) { opened << url; });
    }
    // The recorder holds a pointer to this fixture, so it must be taken out before the fixture is
    // destroyed.
    void TearDown() override { platform::setUrlOpenerHook(previous); }

    // The viewport position of a character of the credits line, a little inside it.
    QPoint positionOf(const QString& text) {
        // Places a cursor after the first character of the text and takes a point 2 pixels to its
        // right, which falls on the second character and not on the edge of the text. For text
        // found at index 40 the cursor goes to 41. Text that is not found gives position 0, the
        // start of the line, so callers must pass words the line contains.
        QTextCursor cursor(creditsLine()->document());
        cursor.setPosition(int(creditsLine()->toPlainText().indexOf(text)) + 1);
        return creditsLine()->cursorRect(cursor).center() + QPoint(2, 0);
    }
};

TEST_F(CreditsLine, LeftPressOnTheLinkOpensExactlyTheLinkOnce) {
    QWidget* viewport = creditsLine()->viewport();
    const QPoint link = positionOf(QStringLiteral("mailto:"));
    QTest::mouseMove(viewport, link);
    // Press and release are sent apart so that the selection can be checked between them.
    QTest::mousePress(viewport, Qt::LeftButton, {}, link);
    // The link is selected before it goes to the desktop.
    EXPECT_EQ(creditsLine()->textCursor().selectedText(), "mailto:" VELTRANE_EMAIL_FOR_TESTS);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, link);
    // The whole list is compared, so a second opening on the release would fail here, as would a
    // link with anything added to it.
    EXPECT_EQ(opened, QStringList{"mailto:" VELTRANE_EMAIL_FOR_TESTS});
}

TEST_F(CreditsLine, RightClicksMovesAndTheCreditOpenNothing) {
    QWidget* viewport = creditsLine()->viewport();
    const QPoint link = positionOf(QStringLiteral("mailto:"));
    QTest::mouseMove(viewport, link);
    QTest::mouseClick(viewport, Qt::RightButton, {}, link);
    // A left click is tried on the credit's own words as well, to show that the button alone is
    // not enough and the position counts.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, positionOf(QStringLiteral("Veltrane")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(creditsLine()->isReadOnly());
    EXPECT_EQ(creditsLine()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(creditsLine()->palette().color(QPalette::Text), QColor(0, 128, 0));
}

// The credits line holds what the toolkit's rich text makes of the same line with its link
// marked up, so it looks and reads as that paragraph would.
TEST_F(CreditsLine, IsTheParagraphItsMarkupMakes) {
    const QString text = creditsLine()->toPlainText();
    const qsizetype link = text.indexOf(QStringLiteral("mailto:"));
    // first() and sliced() need a valid index, and a link at 0 would leave no credit before it; -1
    // for a missing link stops here too.
    ASSERT_GT(link, 0);
    QTextDocument markedUp;
    // HTML would run several spaces together; white-space:pre keeps them as they stand in the
    // plain text. Both parts are escaped so that their characters are not read as markup, and the
    // link serves as target and as visible text.
    markedUp.setHtml(QStringLiteral("<p style=\"white-space:pre\">%1<a href=\"%2\">%2</a></p>")
                         .arg(text.first(link).toHtmlEscaped(), text.sliced(link).toHtmlEscaped()));
    EXPECT_EQ(documentStructure(*creditsLine()->document()), documentStructure(markedUp));
}

} // namespace

namespace {

// The two save buttons show pictures only, and the fields and read-outs hold just numbers, so
// their names must be given. The fields say "at the start" to be told apart from the read-outs for
// the same animals.
TEST_F(Window, ScreenReadersHearANameForEveryControlWithoutWords) {
    const std::pair<QWidget*, const char*> expected[] = {
        {saveNumbersButton(), "Save the numbers as a table"},
        {saveGraphButton(), "Save the graph"},
        {foxesField(), "Foxes at the start"},
        {rabbitsField(), "Rabbits at the start"},
        {timeReadout(), "Time"},
        {rabbitsReadout(), "Rabbits"},
        {foxesReadout(), "Foxes"},
        {startButton(), "Start"},
        {restoreDefaultsButton(), "Restore Defaults"},
    };
    for (const auto& [control, name] : expected) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // Stops before a null interface is used; the name in the message tells which control had
        // none.
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(graph());
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->text(QAccessible::Name).isEmpty());
    // The curves cannot be read aloud, so the description has to say what is drawn.
    EXPECT_TRUE(picture->text(QAccessible::Description).contains("foxes"));
}

// Runs again with QT_SCALE_FACTOR=2 (see tests/CMakeLists.txt): the layout is in logical
// pixels and must not move, while the screen picture takes the display's own pixels.
TEST_F(Window, LayoutIsTheSameAtEveryScaleAndThePictureStaysSharp) {
    EXPECT_EQ(window->size(), QSize(913, 303));
    EXPECT_EQ(graph()->geometry(), QRect({0, 0}, HeadlessGraph::Size));
    EXPECT_EQ(creditsLine()->geometry(), QRect(528, 64, 377, 41));
    const qreal ratio = window->devicePixelRatioF();
    // At a ratio of 2 the picture has twice the pixels in each direction while the widget's
    // geometry above stays the same.
    EXPECT_EQ(graph()->picture().size(), HeadlessGraph::Size * ratio);
    // The picture must carry the ratio as well, or it would be painted at twice its logical size
    // on such a display.
    EXPECT_EQ(graph()->picture().devicePixelRatio(), ratio);
}

} // namespace
