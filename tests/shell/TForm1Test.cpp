/*
 * Checks the main window as the user meets it: layout, captions, fonts, colours, start values, tab
 * order, hints, accessible names and the link in the credits line. Most tests read the widgets of
 * a freshly built window straight through the fixture's form and compare them with fixed tables.
 * The tab and credits tests send key and mouse events instead, and the credits fixture records the
 * addresses that would be opened. Sizes and positions are in logical pixels, while the graph's
 * picture is also checked in the display's own pixels.
 */
#include "platform/UrlOpener.h"
#include "shell/GraphImage.h"
#include "shell/NumEdit.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace {

using Window = WindowFixture;

TEST_F(Window, IsAFixedSizeWindowWithoutMaximising) {
    EXPECT_EQ(form->windowTitle(), "Veltrane");
    EXPECT_EQ(form->size(), QSize(913, 303));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // value(0) gives an invalid size for an icon without sizes, so the check fails instead of
    // reading past the end of the list.
    EXPECT_EQ(QApplication::windowIcon().availableSizes().value(0), QSize(32, 32));
}

TEST_F(Window, EveryControlHasItsPlaceAndSize) {
    // Each rectangle is x, y, width and height relative to the control's parent, so controls in
    // different parents can have similar coordinates without overlapping.
    const std::pair<QWidget*, QRect> layout[] = {
        {form->Bevel1, {2, 3, 215, 102}},
        {form->IntEdit2, {90, 30, 57, 21}},
        {form->IntEdit3, {90, 52, 57, 21}},
        {form->Button1, {48, 78, 129, 17}},
        {form->Startbutton, {240, 7, 50, 20}},
        {form->Pauzebutton, {239, 39, 50, 20}},
        {form->Nummernieuwbutton, {238, 71, 50, 21}},
        {form->Panel1, {304, 3, 215, 102}},
        {form->Edit1, {32, 25, 81, 21}},
        {form->Edit3, {32, 49, 81, 21}},
        {form->Edit2, {32, 73, 81, 21}},
        {form->SpeedButton2, {554, 13, 41, 20}},
        {form->SpeedButton7, {610, 13, 41, 20}},
        {form->RichEdit1, {528, 64, 377, 41}},
        {form->ScrollBox1, {0, 110, 913, 193}},
    };
    // The object name tells which row failed, as the loop goes on after a mismatch.
    for (const auto& [control, geometry] : layout)
        EXPECT_EQ(control->geometry(), geometry) << control->objectName().toStdString();
    // The graph is 4 pixels smaller each way than the 913 by 193 scroll box around it.
    EXPECT_EQ(form->Image2->size(), QSize(909, 189));
    // The picture's size divided by its pixel ratio: at a ratio of 2 it has 1818 by 378 pixels and
    // still gives 909 by 189.
    EXPECT_EQ(form->Image2->picture().deviceIndependentSize(), QSizeF(909, 189));
}

TEST_F(Window, LabelsShowTheirCaptionsInTheirFontsAndColours) {
    struct LabelCase {
        QLabel* label;
        const char* caption;
        QPoint position;
        int pixelHeight;
        bool bold;
        QColor color;
    };
    // Labels without a colour of their own follow the window's palette, so their expected colour
    // is read from it and not fixed.
    const QColor text = form->palette().color(QPalette::WindowText);
    const LabelCase labels[] = {
        {form->Label6, "Parameters", {32, 5}, 13, true, Qt::black},
        {form->Label14, "Start with", {30, 33}, 12, true, Qt::black},
        {form->Label16, "Foxes", {150, 33}, 12, false, QColor(128, 0, 0)},
        {form->Label15, "Rabbits", {150, 55}, 12, false, QColor(0, 0, 255)},
        {form->Label5, "Results", {44, 5}, 13, true, Qt::black},
        {form->Label1, "Time", {126, 28}, 12, false, text},
        {form->Label3, "Foxes", {126, 52}, 12, false, QColor(128, 0, 0)},
        {form->Label2, "Rabbits", {126, 76}, 12, false, QColor(0, 0, 255)},
        {form->Label4, "Numbers", {554, 35}, 12, false, text},
        {form->Label13, "Graph", {616, 35}, 12, false, text},
    };
    for (const LabelCase& c : labels) {
        EXPECT_EQ(c.label->text(), c.caption);
        EXPECT_EQ(c.label->pos(), c.position) << c.caption;
        // The size is compared in pixels; a font set in points would answer -1 here.
        EXPECT_EQ(c.label->font().pixelSize(), c.pixelHeight) << c.caption;
        EXPECT_EQ(c.label->font().bold(), c.bold) << c.caption;
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText), c.color) << c.caption;
        EXPECT_EQ(c.label->font().family(), "MS Sans Serif");
        // family() returns the name asked for, QFontInfo the font really used. The pair checks
        // that the requested family is replaced by the expected one, so the test depends on which
        // fonts the application can find.
        EXPECT_EQ(QFontInfo(c.label->font()).family(), "Liberation Sans");
    }
    // The position 44, 5 expected for this label above is therefore measured inside Panel1.
    EXPECT_EQ(form->Label5->parentWidget(), form->Panel1);
}

TEST_F(Window, FieldsAndReadoutsShowTheStartState) {
    EXPECT_EQ(form->IntEdit2->text(), "200");
    EXPECT_EQ(form->IntEdit3->text(), "90000");
    // The readouts put a space before the number; the entry fields above do not.
    EXPECT_EQ(form->Edit1->text(), " 0");
    EXPECT_EQ(form->Edit2->text(), " 90000");
    EXPECT_EQ(form->Edit3->text(), " 200");
    for (QLineEdit* readout : {form->Edit1, form->Edit2, form->Edit3})
        EXPECT_TRUE(readout->isReadOnly());
    EXPECT_EQ(form->Edit3->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_EQ(form->Edit2->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(form->IntEdit2->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_EQ(form->IntEdit3->palette().color(QPalette::Text), QColor(0, 0, 255));
    // pixel() counts device pixels, so the logical point 70, 20 has to be scaled: at a ratio of 2
    // it is 140, 40. The point is expected to show the graph's background colour.
    const qreal ratio = form->Image2->picture().devicePixelRatio();
    EXPECT_EQ(form->Image2->picture().pixel(qRound(70 * ratio), qRound(20 * ratio)),
              QColor(0xEE, 0xF5, 0xFF).rgb());
}

TEST_F(Window, ButtonsHintsAndFocusAtStartUp) {
    EXPECT_TRUE(form->Startbutton->isEnabled());
    EXPECT_FALSE(form->Pauzebutton->isEnabled());
    EXPECT_EQ(focused(), form->Startbutton);
    EXPECT_EQ(form->Startbutton->toolTip(), "Start the development");
    EXPECT_EQ(form->Pauzebutton->toolTip(), "Pause the time");
    EXPECT_EQ(form->Nummernieuwbutton->toolTip(), "Return to the start (t=0)");
    EXPECT_EQ(form->SpeedButton2->toolTip(), "Save the numbers as a table");
    EXPECT_EQ(form->SpeedButton7->toolTip(), "Save the graph");
    // Controls that explain themselves must have no hint. The casts give the list one common type,
    // which the loop needs to deduce it.
    for (QWidget* silent :
         {static_cast<QWidget*>(form->Button1), static_cast<QWidget*>(form->IntEdit2),
          static_cast<QWidget*>(form->Label6)})
        EXPECT_TRUE(silent->toolTip().isEmpty());
    // A delay of 0 ms makes hints appear as soon as the pointer rests on a control.
    EXPECT_EQ(form->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
    for (QToolButton* save : {form->SpeedButton2, form->SpeedButton7}) {
        // Clicking a save button leaves the focus where it was, and Tab passes these buttons by,
        // which is why they are missing from the tab order below.
        EXPECT_EQ(save->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(save->iconSize(), QSize(15, 15));
        EXPECT_TRUE(save->text().isEmpty());
    }
}

TEST_F(Window, TabCyclesThroughTheStopsAndSkipsADisabledPause) {
    // Notes the focused control before each Tab, so the list begins with the start button. Eleven
    // entries are more than one full round, which shows that the order wraps: nine stops repeat
    // the first two, ten stops repeat the first.
    auto cycle = [&] {
        std::vector<QWidget*> stops;
        form->Startbutton->setFocus();
        for (int i = 0; i < 11; ++i) {
            stops.push_back(focused());
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        return stops;
    };
    // Edit3 comes before Edit2 because the order follows the screen from top to bottom: Edit1 at
    // 25, Edit3 at 49, Edit2 at 73.
    const std::vector<QWidget*> withoutPause = {form->Startbutton,
                                                form->Nummernieuwbutton,
                                                form->Button1,
                                                form->IntEdit2,
                                                form->IntEdit3,
                                                form->Edit1,
                                                form->Edit3,
                                                form->Edit2,
                                                form->RichEdit1,
                                                form->Startbutton,
                                                form->Nummernieuwbutton};
    EXPECT_EQ(cycle(), withoutPause);
    // Enabled by hand, so the order can be checked without starting a run.
    form->Pauzebutton->setEnabled(true);
    const std::vector<QWidget*> withPause = {
        form->Startbutton, form->Nummernieuwbutton, form->Pauzebutton, form->Button1,
        form->IntEdit2,    form->IntEdit3,          form->Edit1,       form->Edit3,
        form->Edit2,       form->RichEdit1,         form->Startbutton};
    EXPECT_EQ(cycle(), withPause);
}

// Replaces the opening of addresses with a list, so a test can count the openings and no mail
// program starts.
class CreditsLine : public WindowFixture {
protected:
    QStringList opened;
    platform::UrlOpenerHook previous;

    void SetUp() override {
        WindowFixture::SetUp();
        previous = platform::setUrlOpenerHook([this](const QString& url) { opened << url; });
    }
    // The hook writes to this fixture's list and must not outlive it.
    void TearDown() override { platform::setUrlOpenerHook(previous); }

    // The viewport position of a character of the credits line, a little inside it.
    QPoint positionOf(const QString& text) {
        // The cursor is set after the first character of the text, and 2 pixels to the right of it
        // lies in the second: for "mailto:" the point falls in the "a". Text that is not found
        // gives index -1, hence position 0, the start of the line.
        QTextCursor cursor(form->RichEdit1->document());
        cursor.setPosition(int(form->RichEdit1->toPlainText().indexOf(text)) + 1);
        return form->RichEdit1->cursorRect(cursor).center() + QPoint(2, 0);
    }
};

TEST_F(CreditsLine, LeftPressOnTheLinkOpensExactlyTheLinkOnce) {
    QWidget* viewport = form->RichEdit1->viewport();
    const QPoint link = positionOf(QStringLiteral("mailto:"));
    QTest::mouseMove(viewport, link);
    // Press and release are sent apart, and the list must hold exactly one entry afterwards, so a
    // handler that opened the link on both would fail.
    QTest::mousePress(viewport, Qt::LeftButton, {}, link);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, link);
    EXPECT_EQ(opened, QStringList{"mailto:" VELTRANE_EMAIL_FOR_TESTS});
}

TEST_F(CreditsLine, RightClicksMovesAndTheCreditOpenNothing) {
    QWidget* viewport = form->RichEdit1->viewport();
    const QPoint link = positionOf(QStringLiteral("mailto:"));
    QTest::mouseMove(viewport, link);
    QTest::mouseClick(viewport, Qt::RightButton, {}, link);
    // A left click also opens nothing when it lands on the credit's words outside the link.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, positionOf(QStringLiteral("Veltrane")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(form->RichEdit1->isReadOnly());
    EXPECT_EQ(form->RichEdit1->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(form->RichEdit1->palette().color(QPalette::Text), QColor(0, 128, 0));
}

} // namespace

namespace {

TEST_F(Window, ScreenReadersHearANameForEveryControlWithoutWords) {
    // The save buttons have only an icon and the fields only a value, so their names must be set
    // separately. For the save buttons the expected name equals the hint.
    const std::pair<QWidget*, const char*> expected[] = {
        {form->SpeedButton2, "Save the numbers as a table"},
        {form->SpeedButton7, "Save the graph"},
        {form->IntEdit2, "Foxes at the start"},
        {form->IntEdit3, "Rabbits at the start"},
        {form->Edit1, "Time"},
        {form->Edit2, "Rabbits"},
        {form->Edit3, "Foxes"},
        {form->Startbutton, "Start"},
        {form->Button1, "Restore Defaults"},
    };
    for (const auto& [control, name] : expected) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // Stops the test here, as the next line would follow a null pointer for a control without
        // an accessible interface.
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(form->Image2);
    ASSERT_NE(graph, nullptr);
    // The graph's name is free as long as there is one; its description must mention the foxes.
    EXPECT_FALSE(graph->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(graph->text(QAccessible::Description).contains("foxes"));
}

// Runs again with QT_SCALE_FACTOR=2 (see tests/CMakeLists.txt): the layout is in logical
// pixels and must not move, while the screen picture takes the display's own pixels.
TEST_F(Window, LayoutIsTheSameAtEveryScaleAndThePictureStaysSharp) {
    EXPECT_EQ(form->size(), QSize(913, 303));
    EXPECT_EQ(form->Image2->geometry(), QRect(0, 0, 909, 189));
    EXPECT_EQ(form->RichEdit1->geometry(), QRect(528, 64, 377, 41));
    const qreal ratio = form->devicePixelRatioF();
    // A ratio of 1 asks for 909 by 189 pixels, a ratio of 2 for 1818 by 378. A picture kept at the
    // logical size would be stretched and look blurred.
    EXPECT_EQ(form->Image2->picture().size(), QSize(qRound(909 * ratio), qRound(189 * ratio)));
    // The picture must carry the window's ratio as well, or its larger pixel count would be taken
    // for a larger logical size.
    EXPECT_EQ(form->Image2->picture().devicePixelRatio(), ratio);
}

} // namespace
