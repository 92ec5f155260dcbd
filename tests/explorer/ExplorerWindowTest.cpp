#include "explorer/ExplorerWindow.h"
#include "explorer/PhasePlaneView.h"
#include "explorer/PictureView.h"
#include "explorer/TimePlotView.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/ModelPanel.h"
#include "export/GraphExport.h"
#include "export/PhasePlanePicture.h"
#include "export/RunsTable.h"
#include "export/TimePlotPicture.h"
#include "platform/Clock.h"
#include "platform/ErrorReport.h"
#include "support/GraphFileTypes.h"
#include "support/PixelDifference.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"
#include "support/WithoutCreationDate.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QMimeData>
#include <QTreeWidget>

namespace {

// The main window with the Explorer open beside it.
class ExplorerWindowTest : public WindowFixture {
protected:
    ExplorerWindow* explorer = nullptr;
    PhasePlaneView* phasePlane = nullptr;

    void SetUp() override {
        WindowFixture::SetUp();
        explorer = showExplorer(*window, window.get());
        phasePlane = explorer->phasePlane();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    }

    const Population& model() { return window->population(); }

    // The window catches up within a few frames and then shows exactly what is drawn
    // without a window for the same run and size, in both pictures: the phase plane drawn
    // on the window's thread, the time plot on one of its own.
    void expectShowsTheRun(const char* moment) {
        const std::vector<ComparedRun> kept = comparedRuns(window->lab().archive().runs());
        const PictureView* plot = explorer->timePlot()->picture();
        const QImage plane =
            phasePlanePicture(model(), phasePlane->picture()->size(), kept).screenPicture;
        const QImage time = timePlotPicture(model(), plot->size(), kept).screenPicture;
        if (QTest::qWaitFor(
                [&] {
                    return phasePlane->picture()->picture() == plane && plot->picture() == time;
                },
                PictureCatchUpMs))
            return;
        EXPECT_EQ(sample::pixelDifference(phasePlane->picture()->picture(), plane), "")
            << moment << ", step " << model().stepCount();
        EXPECT_EQ(sample::pixelDifference(plot->picture(), time), "")
            << moment << ", step " << model().stepCount();
    }

    void runTo(int steps) {
        QTest::mouseClick(startButton(), Qt::LeftButton);
        ASSERT_TRUE(runUntil([&] { return model().stepCount() >= steps; }));
        if (window->lab().runControl().running())
            QTest::mouseClick(pauseButton(), Qt::LeftButton);
    }
};

TEST_F(ExplorerWindowTest, FollowsTheRunLikeTheMainGraph) {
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

TEST_F(ExplorerWindowTest, GrowsWhileTheRunGoesOn) {
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return model().stepCount() >= 500; }));
    const QImage early = phasePlane->picture()->picture();
    ASSERT_TRUE(
        runUntil([&] { return phasePlane->picture()->picture() != early; }, PictureCatchUpMs));
    EXPECT_TRUE(window->lab().runControl().running());
}

// Save takes every graph file type, through the same dialog as the graph; each file is of
// the type its name asks for, and byte for byte the file saved from the phase plane drawn
// without a window, so the raster pictures are pixel-identical and the vector ones are
// drawn anew as vectors.
TEST_F(ExplorerWindowTest, SavesEveryGraphFormatAsDrawnWithoutAWindow) {
    const platform::ClockHook previousClock = platform::setClockHook([] {
        return QDateTime({2011, 6, 19}, {16, 57, 42});
    });
    QStringList reports;
    const platform::ErrorReportHook previousReport =
        platform::setErrorReportHook([&](const QString& text) { reports << text; });
    runTo(5000);
    TempFolder folder;
    for (const GraphFileType& type : GraphFileTypes) {
        const QString extension = QString::fromLatin1(type.extension);
        const QString windowFile = folder.path("window" + extension);
        QString offered;
        QStringList filters;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Save Phase plane");
            offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            filters = dialog->nameFilters();
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(windowFile);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(phasePlane->saveButton(), Qt::LeftButton);
        EXPECT_EQ(offered, "Veltrane  2011-06-19  16_57 ");
        EXPECT_EQ(filters, graphFileFilters());

        const QString headlessFile = folder.path("headless" + extension);
        SaveGraph(headlessFile, extension.toUpper(),
                  phasePlanePicture(model(), phasePlane->picture()->size(),
                                    comparedRuns(window->lab().archive().runs())));
        const QByteArray saved = TempFolder::read(windowFile);
        EXPECT_EQ(typesIdentifying(saved).toStdString(), type.extension);
        EXPECT_TRUE(withoutCreationDate(saved) ==
                    withoutCreationDate(TempFolder::read(headlessFile)))
            << type.extension;
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join("\n").toStdString();
    platform::setClockHook(previousClock);
    platform::setErrorReportHook(previousReport);
}

// The same kinds of picture as Copy Graph: the image (which the clipboard offers as PNG and
// BMP) and the phase plane as SVG.
TEST_F(ExplorerWindowTest, CopyPutsThePictureOnTheClipboardAsImageAndSvg) {
    runTo(2000);
    QTest::mouseClick(phasePlane->copyButton(), Qt::LeftButton);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(sample::pixelDifference(qvariant_cast<QImage>(copied->imageData()),
                                      phasePlane->picture()->picture()),
              "");
    const QByteArray svg = copied->data("image/svg+xml");
    EXPECT_TRUE(svg.contains("<title>Veltrane phase plane</title>")) << svg.left(300).toStdString();
}

TEST_F(ExplorerWindowTest, EscapeAndCtrlWCloseIt) {
    for (const QKeyCombination keys :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        ExplorerWindow* opened = showExplorer(*window, window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(opened));
        QTest::keyClick(opened->phasePlane()->saveButton(), keys.key(), keys.keyboardModifiers());
        EXPECT_FALSE(opened->isVisible());
    }
}

// Every stop of the Tab key shows that it holds the focus: each control looks different
// focused than it does once Tab has moved on, on both tabs of views, with no kept run and
// no fit yet (empty lists) and again with a kept run.
TEST_F(ExplorerWindowTest, EveryTabStopShowsTheFocus) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(explorer));
    const auto tabThrough = [&](const char* moment) {
        // The style marks the focus once the keyboard has moved it.
        explorer->modelPanel()->methodChoice()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr) << moment;
        int stops = 0;
        for (QWidget* stop = first;; ++stops) {
            ASSERT_LT(stops, 200) << moment << ": Tab never comes back";
            QApplication::processEvents();
            const QImage focused = stop->grab().toImage();
            QTest::keyClick(stop, Qt::Key_Tab);
            QApplication::processEvents();
            QWidget* next = QApplication::focusWidget();
            ASSERT_NE(next, stop) << moment << ": Tab stays on " << stop->metaObject()->className();
            EXPECT_TRUE(stop->grab().toImage() != focused)
                << moment << ", tab " << explorer->views()->currentIndex() << ": "
                << stop->metaObject()->className() << " \"" << stop->accessibleName().toStdString()
                << "\" shows no focus";
            stop = next;
            if (stop == first)
                break;
        }
        EXPECT_GE(stops, 10) << moment;
    };
    QTreeWidget* kept = explorer->keptRunsPanel()->list();
    for (const char* moment : {"nothing kept", "a run kept"}) {
        for (int tab = 0; tab < explorer->views()->count(); ++tab) {
            explorer->views()->setCurrentIndex(tab);
            tabThrough(moment);
        }
        if (kept->topLevelItemCount() == 0) {
            QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return kept->topLevelItemCount() == 1; }));
        }
    }
}

// Runs again with QT_SCALE_FACTOR=2 (see tests/CMakeLists.txt): the pictures take the
// display's own pixels at every size the window is given.
TEST_F(ExplorerWindowTest, OneAtATimeResizableSharpAndNamed) {
    EXPECT_EQ(explorer->windowTitle(), "Veltrane Explorer");
    EXPECT_EQ(showExplorer(*window, window.get()), explorer);

    explorer->resize(1400, 1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return phasePlane->picture()->width() > 600; }));
    const qreal ratio = explorer->devicePixelRatioF();
    for (PictureFrame* frame : {static_cast<PictureFrame*>(phasePlane),
                                static_cast<PictureFrame*>(explorer->timePlot())}) {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return frame->picture()->picture().size() == frame->picture()->size() * ratio;
        }));
        EXPECT_EQ(frame->picture()->picture().devicePixelRatio(), ratio);
    }
    // Every control the keyboard reaches has a name a screen reader reads, and Tab reaches
    // it.
    int reached = 0;
    for (QWidget* control : explorer->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(explorer))
            continue;
        ++reached;
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
    EXPECT_GE(reached, 15);
    const std::pair<QWidget*, const char*> named[] = {
        {phasePlane->saveButton(), "Save the phase plane"},
        {phasePlane->copyButton(), "Copy the phase plane"},
        {phasePlane->picture(), "Phase plane of the populations"},
        {explorer->timePlot()->picture(), "Time plot of the populations"},
        {explorer->runSpeed(), "Run speed"},
        {explorer->keptRunsPanel()->list(), "Kept runs"},
        {explorer->modelPanel()->methodChoice(), "Integration method"},
    };
    for (const auto& [control, name] : named)
        EXPECT_EQ(control->accessibleName(), name);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(phasePlane->picture())
                    ->text(QAccessible::Description)
                    .contains("Small-oscillation period: 28099 time units."));

    explorer->close();
    ExplorerWindow* reopened = showExplorer(*window, window.get());
    EXPECT_NE(reopened, explorer);
    EXPECT_TRUE(reopened->isVisible());
}

} // namespace
