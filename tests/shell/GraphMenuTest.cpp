/*
 * Opens the graph's context menu by mouse and by keys in a live window, and checks what its
 * entries do: two fill the clipboard and one opens the phase plane's window. The menu is found as
 * the application's active popup, so one left open could be taken for the next; reading the
 * entries therefore closes it. The copy tests first bring the model to a known step and then
 * trigger the actions directly, without opening the menu.
 */
#include "shell/GraphMenu.h"
#include "export/NumbersTable.h"
#include "shell/PhasePlaneWindow.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

namespace {

class GraphMenuTest : public WindowFixture {
protected:
    // Gives null when no popup is open or when the popup is not a menu.
    QMenu* openMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    // The entries of the menu that is open, without their mnemonics; the menu is closed.
    QStringList entriesOfOpenMenu() const {
        QMenu* menu = openMenu();
        // An empty list makes the comparison in the test fail, where using the null menu would
        // crash.
        if (!menu)
            return {};
        QStringList entries;
        // Separators have no text to compare. Removing the mark turns "&Phase Plane" into "Phase
        // Plane".
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text().remove(QLatin1Char('&'));
        menu->close();
        return entries;
    }

    // Runs some steps, as the idle passes do, and stops.
    void runSteps(int steps) {
        // Each idle pass makes one step, and no event loop runs in between, so the step count is
        // exact.
        QTest::mouseClick(startButton(), Qt::LeftButton);
        for (int i = 0; i < steps; ++i)
            window->onIdle();
        QTest::mouseClick(pauseButton(), Qt::LeftButton);
    }
};

TEST_F(GraphMenuTest, OpensOnARightClickAndOnTheKeysWhenTheGraphHasTheFocus) {
    const QStringList entries = {"Copy Graph", "Copy Numbers", "Phase Plane"};
    // Through the window, as the desktop delivers a click: the window makes the context
    // menu event of a right-click.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      graph()->mapTo(window.get(), QPoint(400, 90)));
    EXPECT_EQ(entriesOfOpenMenu(), entries);

    EXPECT_EQ(graph()->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(graph(), Qt::LeftButton, {}, QPoint(400, 90));
    EXPECT_EQ(focused(), graph());
    QTest::keyClick(graph(), Qt::Key_Menu);
    EXPECT_EQ(entriesOfOpenMenu(), entries);
    QTest::keyClick(graph(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(entriesOfOpenMenu(), entries);
    // F10 without Shift must not open the menu.
    QTest::keyClick(graph(), Qt::Key_F10);
    EXPECT_EQ(openMenu(), nullptr);

    const QString description =
        QAccessible::queryAccessibleInterface(graph())->text(QAccessible::Description);
    EXPECT_TRUE(description.contains("menu")) << description.toStdString();
    EXPECT_TRUE(description.contains("Shift+F10"));
}

TEST_F(GraphMenuTest, CopyGraphPutsTheScreenPictureAndAnSvgImageOnTheClipboard) {
    runSteps(400);
    window->graphMenu()->copyGraphAction()->trigger();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()), graph()->picture());
    const QByteArray svg = copied->data("image/svg+xml");
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_EQ(svg.count("<polyline"), 24 + 2) << "the grid's lines and the two curves";
}

TEST_F(GraphMenuTest, CopyNumbersPutsTheTableOnTheClipboardAsTabSeparatedText) {
    runSteps(3);
    window->graphMenu()->copyNumbersAction()->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Time\tRabbits\tFoxes\n0\t90000\t200\n5\t89980\t200\n"))
        << copied.toStdString();
    // One line feed ends the heading and one each of the rows for steps 0 to 3, which makes five.
    EXPECT_EQ(copied.count('\n'), 1 + 4);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              numbersTableText(window->population().log(), 3));
}

} // namespace

namespace {

// P in the menu opens the phase plane's window; opening it again raises the same one.
TEST_F(GraphMenuTest, PhasePlaneOpensOneWindowByItsMnemonic) {
    // The letter is sent to the menu itself, as an open popup takes the keys. The menu is looked
    // up anew each time.
    const auto openByKeys = [&] {
        QTest::mouseClick(graph(), Qt::LeftButton, {}, QPoint(400, 90));
        QTest::keyClick(graph(), Qt::Key_Menu);
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_P);
    };
    openByKeys();
    openByKeys();
    // The phase plane's window is a child of the main window, so a second one would be counted
    // here.
    QList<PhasePlaneWindow*> windows =
        window->findChildren<PhasePlaneWindow*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(windows[0]->windowTitle(), "Veltrane Phase Plane");
}

} // namespace
