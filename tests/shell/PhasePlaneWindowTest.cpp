/*
 * Runs the model in the main window with the phase plane's window open beside it, and checks what
 * that window shows, saves and copies. The measure is mostly phasePlanePicture, which draws the
 * same model at the same size without a window. The window redraws a little after the model moves,
 * so the tests wait for its picture, and they compare it while the model stands still.
 */
#include "shell/PhasePlaneWindow.h"
#include "export/GraphFormats.h"
#include "export/PhasePlanePicture.h"
#include "platform/Clock.h"
#include "platform/ErrorReport.h"
#include "shell/PictureView.h"
#include "support/PixelDifference.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"
#include "support/WithoutCreationDate.h"

#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>

namespace {

// The main window with its phase plane open beside it.
class PhasePlaneWindowTest : public WindowFixture {
protected:
    // The window that SetUp opens. Once it is closed, showPhasePlane makes another, so a test that
    // closes it goes on with the pointer that call returns.
    PhasePlaneWindow* phasePlane = nullptr;

    void SetUp() override {
        WindowFixture::SetUp();
        phasePlane = showPhasePlane(window->population(), window->runControl(), window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(phasePlane));
    }

    const Population& model() { return window->population(); }

    // The window catches up within a few frames and then shows exactly what is drawn
    // without a window for the same run and size.
    void expectShowsTheRun(const char* moment) {
        // Drawn once, before the wait, so the model must be paused or ended when this is called; a
        // running one would move on and never match.
        const QImage headless =
            phasePlanePicture(model(), phasePlane->picture->size()).screenPicture;
        if (QTest::qWaitFor([&] { return phasePlane->picture->picture() == headless; }, 2000))
            return;
        // Reached only when the two seconds have passed without a match; the comparison is made
        // again to say where the pictures differ.
        EXPECT_EQ(sample::pixelDifference(phasePlane->picture->picture(), headless), "")
            << moment << ", step " << model().stepCount();
    }

    // Stops at the given step or somewhat later, as the run is looked at only between events;
    // tests that need an exact step cannot use it. A run to MaxStepCount has ended by itself, and
    // Pause is then left alone.
    void runTo(int steps) {
        QTest::mouseClick(startButton(), Qt::LeftButton);
        ASSERT_TRUE(runUntil([&] { return model().stepCount() >= steps; }));
        if (window->runControl().running())
            QTest::mouseClick(pauseButton(), Qt::LeftButton);
    }
};

TEST_F(PhasePlaneWindowTest, FollowsTheRunLikeTheMainGraph) {
    expectShowsTheRun("at the start");
    runTo(6000);
    expectShowsTheRun("paused");
    runTo(MaxStepCount);
    expectShowsTheRun("after a full run");
    QTest::mouseClick(returnButton(), Qt::LeftButton);
    expectShowsTheRun("after Return");

    foxesField()->setFocus();
    foxesField()->selectAll();
    QTest::keyClicks(foxesField(), "60");
    QTest::keyClick(foxesField(), Qt::Key_Return);
    // Entry 0 of the log holds the start values, so this shows that the typed number reached the
    // model before the picture is compared.
    ASSERT_EQ(model().log()[0].foxes, 60);
    expectShowsTheRun("after a new start value");
    runTo(3000);
    // Restore Defaults sets the start values; the next Return starts from them.
    QTest::mouseClick(restoreDefaultsButton(), Qt::LeftButton);
    expectShowsTheRun("after Restore Defaults");
    QTest::mouseClick(returnButton(), Qt::LeftButton);
    ASSERT_EQ(model().log()[0].foxes, 200);
    expectShowsTheRun("after Restore Defaults and Return");
}

TEST_F(PhasePlaneWindowTest, GrowsWhileTheRunGoesOn) {
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 500; }));
    // A copy of the image, which keeps the early state while the view goes on to newer pictures.
    const QImage early = phasePlane->picture->picture();
    ASSERT_TRUE(runUntil([&] { return phasePlane->picture->picture() != early; }, 2000));
    // Still running, so the new picture came during the run and not from a redraw at its end.
    EXPECT_TRUE(window->runControl().running());
}

// Save takes every format of the graph's table, through the same dialog as the graph; each
// file is byte for byte the file saved from the phase plane drawn without a window, so the
// raster pictures are pixel-identical and the vector ones are drawn anew as vectors.
TEST_F(PhasePlaneWindowTest, SavesEveryGraphFormatAsDrawnWithoutAWindow) {
    // A fixed time makes the name that the dialog offers predictable.
    const platform::ClockHook previousClock = platform::setClockHook([] {
        return QDateTime({2011, 6, 19}, {16, 57, 42});
    });
    QStringList reports;
    // The hook refers to the local list, so it must be taken out before the test returns. The body
    // uses only EXPECT outside the dialog's lambda, so the last lines, which put both hooks back,
    // are reached even after a failed check.
    const platform::ErrorReportHook previousReport =
        platform::setErrorReportHook([&](const QString& text) { reports << text; });
    runTo(5000);
    TempFolder folder;
    for (const GraphFormat& format : graphFormats()) {
        // The file names take the extension in small letters, while SaveGraph below is given it as
        // the table spells it.
        const QString extension = QString::fromLatin1(format.extension).toLower();
        const QString windowFile = folder.path("window" + extension);
        QString offered;
        QStringList filters;
        // Set before the click, which returns only once the dialog is closed. The locals captured
        // by reference are therefore still alive when this runs, and are filled when they are
        // checked.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Save Phase Plane");
            offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            filters = dialog->nameFilters();
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(windowFile);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(phasePlane->saveButton, Qt::LeftButton);
        // The clock's 16:57:42 becomes 16_57: the seconds are dropped, and an underscore stands
        // where a file name should have no colon.
        EXPECT_EQ(offered, "Veltrane  2011-06-19  16_57 ");
        EXPECT_EQ(filters, graphFormatFilters());

        // The model is paused, so both files show the same step, and the size is taken from the
        // view so that both have the same measure.
        const QString headlessFile = folder.path("headless" + extension);
        SaveGraph(headlessFile, QLatin1String(format.extension),
                  phasePlanePicture(model(), phasePlane->picture->size()));
        const QByteArray saved = TempFolder::read(windowFile);
        EXPECT_FALSE(saved.isEmpty()) << format.extension;
        // Both sides go through the same function, so a date written into a file does not count as
        // a difference.
        EXPECT_TRUE(withoutCreationDate(saved) ==
                    withoutCreationDate(TempFolder::read(headlessFile)))
            << format.extension;
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join("\n").toStdString();
    platform::setClockHook(previousClock);
    platform::setErrorReportHook(previousReport);
}

// The same kinds of picture as Copy Graph: the image (which the clipboard offers as PNG and
// BMP) and the phase plane as SVG.
TEST_F(PhasePlaneWindowTest, CopyPutsThePictureOnTheClipboardAsImageAndSvg) {
    runTo(2000);
    QTest::mouseClick(phasePlane->copyButton, Qt::LeftButton);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(sample::pixelDifference(qvariant_cast<QImage>(copied->imageData()),
                                      phasePlane->picture->picture()),
              "");
    const QByteArray svg = copied->data("image/svg+xml");
    // The title tells this drawing from the main graph's, which is offered under the same type.
    EXPECT_TRUE(svg.contains("<title>Veltrane phase plane</title>")) << svg.left(300).toStdString();
}

TEST_F(PhasePlaneWindowTest, EscapeAndCtrlWCloseIt) {
    for (const QKeyCombination keys :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        // The first round gets the window from SetUp; the second opens a new one, as the first key
        // has closed it.
        PhasePlaneWindow* plane = showPhasePlane(model(), window->runControl(), window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(plane));
        // The key goes to a button inside the window, so closing must work wherever the focus is,
        // not only on the window itself.
        QTest::keyClick(plane->saveButton, keys.key(), keys.keyboardModifiers());
        EXPECT_FALSE(plane->isVisible());
    }
}

// Runs again with QT_SCALE_FACTOR=2 (see tests/CMakeLists.txt): the picture takes the
// display's own pixels at every size the window is given.
TEST_F(PhasePlaneWindowTest, OneAtATimeResizableSharpAndNamed) {
    EXPECT_EQ(phasePlane->windowTitle(), "Veltrane Phase Plane");
    EXPECT_EQ(showPhasePlane(model(), window->runControl(), window.get()), phasePlane);

    phasePlane->resize(900, 700);
    // The layout gives the picture its new width through events, so the sizes are read only after
    // the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return phasePlane->picture->width() > 800; }));
    const qreal ratio = phasePlane->devicePixelRatioF();
    const QImage& picture = phasePlane->picture->picture();
    // The widget's size is in logical units and the image's in device pixels: at a ratio of 2, a
    // view 850 wide needs an image 1700 wide.
    EXPECT_EQ(picture.size(), phasePlane->picture->size() * ratio);
    EXPECT_EQ(picture.devicePixelRatio(), ratio);

    const std::pair<QWidget*, const char*> named[] = {
        {phasePlane->saveButton, "Save the phase plane"},
        {phasePlane->copyButton, "Copy the phase plane"},
        {phasePlane->picture, "Phase plane of the populations"},
    };
    // These names are what a screen reader speaks, so they are compared whole.
    for (const auto& [control, name] : named)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), name);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(phasePlane->picture)
                    ->text(QAccessible::Description)
                    .contains("Small-oscillation period: 28099."));

    phasePlane->close();
    PhasePlaneWindow* reopened = showPhasePlane(model(), window->runControl(), window.get());
    // After closing, the next call must build a fresh window and not bring back the closed one.
    EXPECT_NE(reopened, phasePlane);
    EXPECT_TRUE(reopened->isVisible());
}

} // namespace
