/*
 * Drives the graph's context menu with the mouse and the keyboard, then checks what its entries
 * copy or open. The helpers find the menu as whatever popup the application has active, so a test
 * first opens it by a click or key and then reads it. Reading the entries also closes the menu,
 * which lets one test open it many times over. The copying tests first make a run with a known
 * number of idle passes and compare the clipboard with the window's own picture and log.
 */
#include "mainwindow/GraphMenu.h"
#include "explorer/ExplorerWindow.h"
#include "export/NumbersTable.h"
#include "support/GraphFileTypes.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

namespace {

class GraphMenuTest : public WindowFixture {
protected:
    // Null both when no popup is open and when the open one is not a QMenu; the tests take null to
    // mean that the menu stayed shut.
    QMenu* openMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    // The entries of the menu that is open, without their mnemonics; the menu is closed.
    QStringList entriesOfOpenMenu() const {
        QMenu* menu = openMenu();
        // An empty list makes a menu that failed to open show up as a failed comparison with the
        // expected entries, not as a crash.
        if (!menu)
            return {};
        QStringList entries;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text().remove(QLatin1Char('&'));
        // An open popup takes the keyboard, so it has to go before the next key is sent to a
        // control.
        menu->close();
        return entries;
    }

    // Runs some steps, as the idle passes do, and stops.
    void runSteps(int steps) {
        // The idle handler is called directly, not left to the event loop, so the number of passes
        // is the one asked for: runSteps(3) leaves the start row and three further rows in the
        // numbers table.
        QTest::mouseClick(startButton(), Qt::LeftButton);
        for (int i = 0; i < steps; ++i)
            window->onIdle();
        QTest::mouseClick(pauseButton(), Qt::LeftButton);
    }
};

TEST_F(GraphMenuTest, OpensOnARightClickAndOnTheKeysAnywhereButTheCreditsLine) {
    const QStringList entries = {"Copy Graph",       "Copy Numbers", "Save Numbers\u2026",
                                 "Save Graph\u2026", "Explorer",     "Full Screen"};
    // Through the window, as the desktop delivers a click: the window makes the context
    // menu event of a right-click.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      graph()->mapTo(window.get(), QPoint(400, 90)));
    EXPECT_EQ(entriesOfOpenMenu(), entries);

    // Click focus means that Tab does not reach the graph, so it is clicked here before the keys
    // are tried.
    EXPECT_EQ(graph()->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(graph(), Qt::LeftButton, {}, QPoint(400, 90));
    QWidget* const focusable[] = {graph(),        startButton(),   restoreDefaultsButton(),
                                  foxesField(),   rabbitsField(),  timeReadout(),
                                  foxesReadout(), rabbitsReadout()};
    for (QWidget* control : focusable) {
        control->setFocus();
        // Without the focus on this control to begin with, the check that the focus comes back
        // after the menu would prove nothing.
        ASSERT_EQ(focused(), control);
        QTest::keyClick(control, Qt::Key_Menu);
        EXPECT_EQ(entriesOfOpenMenu(), entries) << control->accessibleName().toStdString();
        QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(entriesOfOpenMenu(), entries) << control->accessibleName().toStdString();
        EXPECT_EQ(focused(), control);
    }
    // F10 without Shift has to leave the menu shut, so the modifier is what counts.
    QTest::keyClick(graph(), Qt::Key_F10);
    EXPECT_EQ(openMenu(), nullptr);
    // The credits line is left to itself.
    creditsLine()->setFocus();
    QTest::keyClick(creditsLine(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(openMenu(), nullptr);

    // The description is how a screen reader's user learns of the menu, so it has to name the
    // menu, its key and the Explorer.
    const QString description =
        QAccessible::queryAccessibleInterface(graph())->text(QAccessible::Description);
    EXPECT_TRUE(description.contains("menu")) << description.toStdString();
    EXPECT_TRUE(description.contains("Shift+F10"));
    EXPECT_TRUE(description.contains("Explorer"));
}

// Ctrl+S and Ctrl+Shift+S open the two save dialogs wherever the focus is, and leave it
// where it was.
TEST_F(GraphMenuTest, SaveShortcutsOpenTheSaveDialogsFromAnyControl) {
    // The casts give the braced list one element type; a list of different widget pointer types
    // could not be deduced.
    for (QWidget* control : {static_cast<QWidget*>(foxesField()), static_cast<QWidget*>(graph()),
                             static_cast<QWidget*>(startButton())}) {
        for (const auto& [modifiers, title] :
             {std::pair{Qt::KeyboardModifiers(Qt::ControlModifier), "Save Numbers"},
              std::pair{Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier),
                        "Save Graph"}}) {
            control->setFocus();
            QString opened;
            // The dialog runs its own event loop inside the key press, so its closing is queued
            // beforehand and happens in that loop. If no dialog came up, the title stays empty and
            // the comparison below fails.
            QTimer::singleShot(0, [&opened] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog)
                    return;
                opened = dialog->windowTitle();
                dialog->close();
            });
            QTest::keyClick(control, Qt::Key_S, modifiers);
            EXPECT_EQ(opened, title) << control->accessibleName().toStdString();
            // The focus widget is known to the application only while its window is active, and
            // closing a dialog need not make the main window active again at once.
            QApplication::setActiveWindow(window.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            EXPECT_EQ(focused(), control);
        }
    }
}

TEST_F(GraphMenuTest, CopyGraphPutsTheScreenPictureAndAnSvgImageOnTheClipboard) {
    runSteps(400);
    window->graphMenu()->copyGraphAction()->trigger();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()), graph()->picture());
    const QByteArray svg = copied->data("image/svg+xml");
    // The helper names every file type that the bytes pass for, so this also rules out a second
    // match.
    EXPECT_EQ(typesIdentifying(svg), ".svg") << svg.left(200).toStdString();
    // 24 grid lines and 2 curves make 26 polylines; a change to the grid's spacing changes the
    // first number.
    EXPECT_EQ(svg.count("<polyline"), 24 + 2) << "the grid's lines and the two curves";
}

TEST_F(GraphMenuTest, CopyNumbersPutsTheTableOnTheClipboardAsTabSeparatedText) {
    runSteps(3);
    window->graphMenu()->copyNumbersAction()->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    // Columns are parted by tabs and each row ends in a newline; the first step takes the time
    // from 0 to 5 and the rabbits from 90000 to 89980.
    EXPECT_TRUE(copied.startsWith("Time\tRabbits\tFoxes\n0\t90000\t200\n5\t89980\t200\n"))
        << copied.toStdString();
    // One heading, the start and three steps: five newlines in all.
    EXPECT_EQ(copied.count('\n'), 1 + 4);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              numbersTableText(window->population().log(), 3));
}

} // namespace

namespace {

// P in the menu opens the Explorer; opening it again raises the same one.
TEST_F(GraphMenuTest, ExplorerOpensOneWindowByItsMnemonic) {
    // ASSERT_NE in a lambda leaves just the lambda, so the test goes on after a missing menu and
    // the window count below has to catch it.
    const auto openByKeys = [&] {
        QTest::mouseClick(graph(), Qt::LeftButton, {}, QPoint(400, 90));
        QTest::keyClick(graph(), Qt::Key_Menu);
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_P);
    };
    openByKeys();
    openByKeys();
    QList<ExplorerWindow*> windows =
        window->findChildren<ExplorerWindow*>(Qt::FindDirectChildrenOnly);
    // A second window made by the second opening would be counted here, and an empty list stops
    // the test before it is indexed.
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(windows[0]->windowTitle(), "Veltrane Explorer");
}

} // namespace
