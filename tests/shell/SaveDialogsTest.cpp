/*
 * Saves the numbers table and the graph through the real file dialogs and checks the files
 * written, the names and filters offered, and the errors reported. Each dialog blocks the click
 * that opens it, so the fixture queues its answers as timers first, and they run inside the
 * dialog's own event loop. What those answers see is collected in the fixture's lists, which the
 * tests compare after the click returns. Hooks fix the clock and catch error reports for the
 * length of one test.
 */
#include "platform/Clock.h"
#include "platform/ErrorReport.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

// Drives the save dialogs and message boxes the way a user does, while the window's
// handler waits in them.
class SaveDialogs : public WindowFixture {
protected:
    TempFolder folder;
    QStringList dialogTitles;
    QStringList offeredNames;
    QStringList filters;
    QString selectedFilter;
    QStringList reports;
    QStringList boxTexts;
    platform::ClockHook previousClock;
    platform::ErrorReportHook previousReport;

    void SetUp() override {
        WindowFixture::SetUp();
        // The offered file name contains the date and time, so a fixed clock makes it predictable.
        previousClock = platform::setClockHook([] {
            return QDateTime({2011, 6, 19}, {16, 57, 42});
        });
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
    }
    void TearDown() override {
        // The report hook holds a pointer to this fixture, so the earlier hooks must be back
        // before the fixture is destroyed.
        platform::setClockHook(previousClock);
        platform::setErrorReportHook(previousReport);
    }

    // Presses the button; in the dialog that opens, types the name and presses Enter, or
    // cancels when the name is empty. Answers an overwrite question with the given button.
    void save(QToolButton* button, const QString& name,
              QMessageBox::StandardButton overwriteAnswer = QMessageBox::Yes) {
        // Must be queued before the click below, which does not return until the dialog closes. An
        // ASSERT in here leaves only the lambda, not the test.
        QTimer::singleShot(0, [=, this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no save dialog";
            dialogTitles << dialog->windowTitle();
            offeredNames << dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            // Queued before Enter is pressed, because a message box would block that key press.
            // Without a box this may run after the outer lambda has ended, hence the captures by
            // value.
            QTimer::singleShot(0, [=, this] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                boxTexts << box->text();
                // A box that lacks the wanted button, such as a plain notice, is closed with its
                // default button.
                QAbstractButton* answer = box->button(overwriteAnswer);
                (answer ? answer : box->defaultButton())->click();
            });
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
            // A refused name or overwrite leaves the dialog open; without this the click would
            // never return.
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(SaveDialogs, NumbersGoToTheChosenFileWithTheDefaultExtension) {
    save(saveNumbersButton(), folder.path("table"));
    EXPECT_EQ(dialogTitles, QStringList{"Save Numbers"});
    // From 16:57:42 the name keeps hours and minutes, with an underscore for the colon and a space
    // at the end.
    EXPECT_EQ(offeredNames, QStringList{"Veltrane  2011-06-19  16_57 "});
    EXPECT_EQ(filters, QStringList({"Text file (*.txt)", "CSV file (*.csv)"}));
    // No step has been made, so the table is the heading and the start record, each ended by CR
    // LF.
    EXPECT_EQ(TempFolder::read(folder.path("table.txt")),
              "Time\tRabbits\tFoxes\r\n0\t90000\t200\r\n");
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SaveDialogs, CancelWritesNothing) {
    save(saveNumbersButton(), {});
    save(saveGraphButton(), {});
    EXPECT_EQ(dialogTitles, QStringList({"Save Numbers", "Save Graph"}));
    EXPECT_TRUE(folder.entries().isEmpty());
    // Cancelling leaves the initial "emf", without a dot; a chosen name would have stored its
    // extension as ".EMF" does below.
    EXPECT_TRUE(form->LastGraphExt.isEmpty());
    EXPECT_EQ(form->SavePictureDialog1.DefaultExt, "emf");
}

TEST_F(SaveDialogs, OverwriteIsAskedAndRefusalKeepsTheFile) {
    const QString path = folder.path("table.txt");
    TempFolder::write(path, "old");
    save(saveNumbersButton(), path, QMessageBox::No);
    EXPECT_EQ(TempFolder::read(path), "old");
    save(saveNumbersButton(), path, QMessageBox::Yes);
    EXPECT_TRUE(TempFolder::read(path).startsWith("Time\t"));
}

TEST_F(SaveDialogs, NameInAMissingFolderIsRefusedByTheDialog) {
    save(saveNumbersButton(), folder.path("gone/table.txt"));
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].contains("does not exist"));
    EXPECT_TRUE(folder.entries().isEmpty());
    // No report means the dialog turned the name down itself.
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SaveDialogs, GraphExtensionChoosesTheFormatAndBecomesTheDefault) {
    save(saveGraphButton(), folder.path("graph.Emf"));
    EXPECT_EQ(filters,
              QStringList({"Enhanced Metafile (*.emf)", "Metafile (*.wmf)", "Bitmap (*.bmp)",
                           "JPEG Image File (*.jpg)", "CompuServe GIF Image (*.gif)",
                           "SVG Image (*.svg)", "PDF Document (*.pdf)", "PNG Image (*.png)"}));
    EXPECT_EQ(selectedFilter, "Enhanced Metafile (*.emf)");
    EXPECT_EQ(form->LastGraphExt, ".EMF");
    EXPECT_EQ(form->SavePictureDialog1.DefaultExt, ".EMF");
    // An enhanced metafile carries its signature at bytes 40 to 43 of the header.
    EXPECT_EQ(TempFolder::read(folder.path("graph.Emf")).mid(40, 4), " EMF");

    save(saveGraphButton(), folder.path("picture.gif"));
    EXPECT_EQ(TempFolder::read(folder.path("picture.gif")).left(6), "GIF87a");
    EXPECT_EQ(form->LastGraphExt, ".GIF");
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SaveDialogs, UnsupportedGraphTypeIsReportedAndWritesNothing) {
    save(saveGraphButton(), folder.path("graph.jpeg"));
    // The extension is remembered although the save fails: the filters list .jpg, not .jpeg.
    EXPECT_EQ(form->LastGraphExt, ".JPEG");
    EXPECT_EQ(form->SavePictureDialog1.DefaultExt, ".JPEG");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(".JPEG"));
    EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(SaveDialogs, SavingDuringARunLeavesItRunning) {
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return form->population().StepCount >= 100; }));
    save(saveNumbersButton(), folder.path("running.txt"));
    const int savedAt = form->population().StepCount;
    const QList<QByteArray> lines = TempFolder::read(folder.path("running.txt")).split('\n');
    // Heading, start record, one line per step, and the empty piece after the last line end: 100
    // steps give 103. This holds only if no step falls between writing the file and reading the
    // count.
    EXPECT_EQ(lines.size(), 1 + savedAt + 1 + 1);
    EXPECT_TRUE(form->population().Running);
    ASSERT_TRUE(runUntil([&] { return form->population().StepCount > savedAt + 10; }));
}

} // namespace
