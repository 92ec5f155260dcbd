// Closing the program asks whether to save the lab's work as a session when it holds work
// the user has seen and no session holds; with nothing unsaved it closes at once.
#include "explorer/ExplorerWindow.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/LabFilesPanel.h"
#include "lab/Session.h"
#include "lab/SweepJob.h"
#include "platform/ErrorReport.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTreeWidget>

#include <functional>

namespace {

// Public, so that the tables of labs below may make them.
class UnsavedLab : public WindowFixture {
public:
    TempFolder folder;
    QStringList reports;
    platform::ErrorReportHook previousReport;
    // How many questions were asked.
    int asked = 0;

    void SetUp() override {
        WindowFixture::SetUp();
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
    }
    void TearDown() override { platform::setErrorReportHook(previousReport); }

    ExplorerWindow* explorer() {
        ExplorerWindow* shown = showExplorer(*window, window.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        return shown;
    }
    // Types the name into the save dialog that opens next.
    static void nameInNextDialog(const QString& path) {
        QTimer::singleShot(0, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no file dialog";
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
    // Closes the main window, answering a question with the button, and says whether it
    // closed.
    bool closeAnswering(QMessageBox::StandardButton answer, const QString& savedAs = {}) {
        QTimer::singleShot(0, [this, answer, savedAs] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++asked;
            EXPECT_EQ(box->text(), "Save the lab's work as a session before closing?");
            if (answer == QMessageBox::Save)
                nameInNextDialog(savedAs);
            box->button(answer)->click();
        });
        const bool closed = window->close();
        QApplication::processEvents();
        EXPECT_EQ(closed, !window->isVisible());
        return closed;
    }
    std::size_t keptRuns() const { return window->archive().runs().size(); }
    void keepARun() {
        platform::runHandler([&] { window->runNow(); });
    }
};

// The main window's own runs are kept too, but a user who never saw the lab has no lab work
// to lose.
TEST_F(UnsavedLab, NothingUnsavedClosesAtOnce) {
    const std::function<void(UnsavedLab&)> labs[] = {
        [](UnsavedLab& t) { t.keepARun(); },
        [](UnsavedLab& t) { t.explorer(); },
        [](UnsavedLab& t) {
            t.keepARun();
            ExplorerWindow* shown = t.explorer();
            t.nameInNextDialog(t.folder.path("saved.veltrane"));
            QTest::mouseClick(shown->labFilesPanel()->saveSessionButton(), Qt::LeftButton);
        },
        [](UnsavedLab& t) {
            Session session;
            session.keptRuns = {{4, false, defaultParameters(), DefaultStart, 100}};
            const QString path = t.folder.path("opened.veltrane");
            TempFolder::write(path, sessionFile(session));
            ExplorerWindow* shown = t.explorer();
            t.nameInNextDialog(path);
            QTest::mouseClick(shown->labFilesPanel()->openSessionButton(), Qt::LeftButton);
            EXPECT_EQ(t.keptRuns(), 1u);
        },
    };
    for (const auto& makeLab : labs) {
        window = std::make_unique<MainWindow>();
        window->show();
        makeLab(*this);
        EXPECT_TRUE(closeAnswering(QMessageBox::Cancel));
        EXPECT_EQ(asked, 0);
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

TEST_F(UnsavedLab, CancelKeepsTheProgramDiscardClosesIt) {
    explorer();
    keepARun();
    EXPECT_FALSE(closeAnswering(QMessageBox::Cancel));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window->archive().runs().size(), 1u);
    EXPECT_TRUE(closeAnswering(QMessageBox::Discard));
    EXPECT_EQ(asked, 2);
}

// Saved from the question, the session holds the work, and the program closes.
TEST_F(UnsavedLab, SaveWritesTheSessionAndCloses) {
    explorer();
    keepARun();
    const QString path = folder.path("closing.veltrane");
    EXPECT_TRUE(closeAnswering(QMessageBox::Save, path));
    EXPECT_EQ(asked, 1);
    const auto read = readSession(TempFolder::read(path));
    ASSERT_TRUE(std::holds_alternative<Session>(read)) << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<Session>(read).keptRuns.size(), 1u);
}

// Work is unsaved once it differs from what the session last saved or opened held: a kept
// run's tick, a fit, or a sweep.
TEST_F(UnsavedLab, AChangeSinceTheSessionWasSavedOrOpenedIsAsked) {
    const QString path = folder.path("lab.veltrane");
    ExplorerWindow* shown = explorer();
    keepARun();
    nameInNextDialog(path);
    QTest::mouseClick(shown->labFilesPanel()->saveSessionButton(), Qt::LeftButton);
    const std::function<void(MainWindow&)> changes[] = {
        [](MainWindow& w) { w.archive().setShown(1, false); },
        [](MainWindow& w) { w.lastFit() = FitResult{}; },
        [](MainWindow& w) {
            SweepPlan plan;
            plan.axes = {{SweepQuantity::Foxes, 100, 200, 2, false}};
            w.sweep().job = std::make_shared<SweepJob>(plan);
        },
    };
    for (const auto& change : changes) {
        window = std::make_unique<MainWindow>();
        window->show();
        ExplorerWindow* again = explorer();
        QTimer::singleShot(0, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(again->labFilesPanel()->openSessionButton(), Qt::LeftButton);
        ASSERT_EQ(window->archive().runs().size(), 1u);
        platform::runHandler([&] { change(*window); });
        asked = 0;
        EXPECT_FALSE(closeAnswering(QMessageBox::Cancel));
        EXPECT_EQ(asked, 1);
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

} // namespace
