// While a handler runs (a save dialog, the replace question, the error report, the export
// itself) the model must not step, though each of them turns an event loop of its own;
// afterwards the run goes on from where it stood.
#include "explorer/ExplorerWindow.h"
#include "explorer/PhasePlaneView.h"
#include "platform/ErrorReport.h"
#include "support/GraphFileTypes.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

constexpr int WaitInsideMs = 60;

class RunHeldByHandlers : public WindowFixture {
protected:
    TempFolder folder;
    // StepCount when each modal window opened, and when it was closed again.
    std::vector<std::pair<int, int>> stepsInside;

    int steps() { return window->population().stepCount(); }

    void startRun() {
        QTest::mouseClick(startButton(), Qt::LeftButton);
        ASSERT_TRUE(runUntil([&] { return steps() >= 100; }));
    }

    // Waits in whatever modal window is open, as a user reading it would, and notes the
    // steps taken meanwhile.
    void dwell() {
        const int before = steps();
        QTest::qWait(WaitInsideMs);
        stepsInside.emplace_back(before, steps());
    }

    // In the save dialog that the button opens: dwell, type the name, press Enter; in a
    // replace question that follows: dwell, then answer Yes.
    void saveDuringTheRun(QAbstractButton* button, const QString& name) {
        QTimer::singleShot(0, [=, this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dwell();
            QTimer::singleShot(0, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    dwell();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void expectNoStepInside() {
        for (const auto& [opened, closed] : stepsInside)
            EXPECT_EQ(closed, opened) << "the model stepped behind a modal window";
    }

    void expectTheRunGoesOn() {
        EXPECT_TRUE(window->runControl().running());
        const int after = steps();
        EXPECT_TRUE(runUntil([&] { return steps() > after + 10; }));
    }
};

TEST_F(RunHeldByHandlers, TheSaveDialogAndTheReplaceQuestionHoldTheRun) {
    startRun();
    const QString path = folder.path("table.txt");
    TempFolder::write(path, "old");
    const int pressedAt = steps();
    saveDuringTheRun(saveNumbersButton(), path);
    ASSERT_EQ(stepsInside.size(), 2u) << "the dialog and the replace question";
    expectNoStepInside();
    // The table is the log as it stood at the press: the header and records 0 to pressedAt.
    const QList<QByteArray> lines = TempFolder::read(path).split('\n');
    EXPECT_EQ(lines.size(), 1 + pressedAt + 1 + 1);
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(QByteArray::number(5 * pressedAt) + '\t'));
    expectTheRunGoesOn();
}

TEST_F(RunHeldByHandlers, TheErrorReportHoldsTheRun) {
    const auto previous = platform::setErrorReportHook([this](const QString&) { dwell(); });
    startRun();
    saveDuringTheRun(saveGraphButton(), folder.path("graph.unknown"));
    platform::setErrorReportHook(previous);
    ASSERT_EQ(stepsInside.size(), 2u) << "the dialog and the error report";
    expectNoStepInside();
    expectTheRunGoesOn();
}

} // namespace

namespace {

TEST_F(RunHeldByHandlers, ASaveInTheExplorerHoldsTheRunToo) {
    PhasePlaneView* plane = showExplorer(*window, window.get())->phasePlane();
    startRun();
    saveDuringTheRun(plane->saveButton(), folder.path("plane.gif"));
    ASSERT_EQ(stepsInside.size(), 1u);
    expectNoStepInside();
    EXPECT_EQ(typesIdentifying(TempFolder::read(folder.path("plane.gif"))), ".gif");
    expectTheRunGoesOn();
}

} // namespace
