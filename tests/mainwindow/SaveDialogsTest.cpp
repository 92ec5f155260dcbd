#include "platform/Clock.h"
#include "platform/ErrorReport.h"
#include "support/GraphFileTypes.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A file that cannot be opened at once: while this process holds a write lease on it, any
// other open of it waits until the lease is given up, as a read of an empty /proc/kmsg
// waits for the kernel's next message. A watchdog gives the lease up after a while, so
// that a dialog that opens the file fails the test instead of hanging it.
class LeasedFile {
public:
    explicit LeasedFile(const QString& path) {
        TempFolder::write(path, "contents nobody may read yet");
        previousSigio_ = std::signal(SIGIO, SIG_IGN);
        fd_ = open(QFile::encodeName(path), O_WRONLY | O_CLOEXEC);
        held_ = fd_ >= 0 && fcntl(fd_, F_SETLEASE, F_WRLCK) == 0;
        watchdog_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (!finished_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; }))
                fcntl(fd_, F_SETLEASE, F_UNLCK);
        });
    }
    ~LeasedFile() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        watchdog_.join();
        if (fd_ >= 0)
            close(fd_);
        std::signal(SIGIO, previousSigio_);
    }
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
    void (*previousSigio_)(int) = nullptr;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watchdog_;
};

// The longest pause between two turns of the window's event loop.
class Heartbeat {
public:
    Heartbeat() {
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longestPause_ = std::max(longestPause_, clock_.restart()); });
        clock_.start();
        timer_.start(10);
    }
    qint64 longestPauseMs() const { return longestPause_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longestPause_ = 0;
};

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
        previousClock = platform::setClockHook([] {
            return QDateTime({2011, 6, 19}, {16, 57, 42});
        });
        previousReport =
            platform::setErrorReportHook([this](const QString& text) { reports << text; });
    }
    void TearDown() override {
        platform::setClockHook(previousClock);
        platform::setErrorReportHook(previousReport);
    }

    // Presses the button and, in the dialog that opens, takes the step: what a user does
    // there. A message box that follows is answered with the given button, and a dialog
    // that the step leaves open is cancelled.
    void inDialog(QToolButton* button, const std::function<void(QFileDialog*)>& step,
                  QMessageBox::StandardButton answer = QMessageBox::Yes) {
        QTimer::singleShot(0, [=, this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no save dialog";
            dialogTitles << dialog->windowTitle();
            offeredNames << nameField(dialog)->text();
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            QTimer::singleShot(0, [=, this] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                boxTexts << box->text();
                QAbstractButton* chosen = box->button(answer);
                (chosen ? chosen : box->defaultButton())->click();
            });
            step(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Presses the button; in the dialog that opens, types the name and presses Enter, or
    // cancels when the name is empty. Answers an overwrite question with the given button.
    void save(QToolButton* button, const QString& name,
              QMessageBox::StandardButton overwriteAnswer = QMessageBox::Yes) {
        inDialog(
            button,
            [=](QFileDialog* dialog) {
                if (!name.isEmpty())
                    typeName(dialog, name);
            },
            overwriteAnswer);
    }

    static QPushButton* saveButton(QFileDialog* dialog) {
        return dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save);
    }
    static QLineEdit* nameField(QFileDialog* dialog) {
        return dialog->findChild<QLineEdit*>("fileNameEdit");
    }
    static void typeName(QFileDialog* dialog, const QString& name) {
        nameField(dialog)->setText(name);
        QTest::keyClick(nameField(dialog), Qt::Key_Return);
    }
    // Picks the file type from the dialog's list of types, as a user does with the mouse.
    static void chooseType(QFileDialog* dialog, const QString& type) {
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        const int index = types->findText(type);
        ASSERT_GE(index, 0) << type.toStdString();
        types->showPopup();
        types->view()->setCurrentIndex(types->model()->index(index, 0));
        QTest::keyClick(types->view(), Qt::Key_Return);
    }
};

TEST_F(SaveDialogs, NumbersGoToTheChosenFileWithTheDefaultExtension) {
    save(saveNumbersButton(), folder.path("table"));
    EXPECT_EQ(dialogTitles, QStringList{"Save Numbers"});
    EXPECT_EQ(offeredNames, QStringList{"Veltrane  2011-06-19  16_57 "});
    EXPECT_EQ(filters, QStringList({"Text file (*.txt)", "CSV file (*.csv)"}));
    EXPECT_EQ(TempFolder::read(folder.path("table.txt")),
              "Time\tRabbits\tFoxes\r\n0\t90000\t200\r\n");
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SaveDialogs, CancelWritesNothing) {
    save(saveNumbersButton(), {});
    save(saveGraphButton(), {});
    EXPECT_EQ(dialogTitles, QStringList({"Save Numbers", "Save Graph"}));
    EXPECT_TRUE(folder.entries().isEmpty());
    EXPECT_TRUE(window->lastGraphExtension().isEmpty());
    EXPECT_EQ(window->saveGraphDialog().DefaultExt, "emf");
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
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SaveDialogs, GraphExtensionChoosesTheFormatAndBecomesTheDefault) {
    save(saveGraphButton(), folder.path("graph.Emf"));
    EXPECT_EQ(filters, graphFileFilters());
    EXPECT_EQ(selectedFilter, graphFileType(".emf").filter);
    EXPECT_EQ(window->lastGraphExtension(), ".EMF");
    EXPECT_EQ(window->saveGraphDialog().DefaultExt, ".EMF");
    EXPECT_EQ(typesIdentifying(TempFolder::read(folder.path("graph.Emf"))), ".emf");

    save(saveGraphButton(), folder.path("picture.gif"));
    EXPECT_EQ(typesIdentifying(TempFolder::read(folder.path("picture.gif"))), ".gif");
    EXPECT_EQ(window->lastGraphExtension(), ".GIF");
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SaveDialogs, UnsupportedGraphTypeIsReportedAndWritesNothing) {
    save(saveGraphButton(), folder.path("graph.jpeg"));
    EXPECT_EQ(window->lastGraphExtension(), ".JPEG");
    EXPECT_EQ(window->saveGraphDialog().DefaultExt, ".JPEG");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(".JPEG"));
    EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(SaveDialogs, SavingDuringARunLeavesItRunning) {
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 100; }));
    save(saveNumbersButton(), folder.path("running.txt"));
    const int savedAt = window->population().stepCount();
    const QList<QByteArray> lines = TempFolder::read(folder.path("running.txt")).split('\n');
    EXPECT_EQ(lines.size(), 1 + savedAt + 1 + 1);
    EXPECT_TRUE(window->runControl().running());
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() > savedAt + 10; }));
}

TEST_F(SaveDialogs, TheWindowKeepsTurningWhileTheDialogListsSystemFolders) {
    TempFolder slowFolder;
    const LeasedFile slowFile(slowFolder.path("contents.unknown"));
    QStringList folders{"/proc", "/dev"};
    if (slowFile.held())
        folders.prepend(slowFolder.path());
    else
        std::cerr << "No file lease on this file system: only /proc and /dev are listed\n";
    // Far longer than listing a folder takes, far shorter than the watchdog's wait.
    constexpr qint64 OnTimeMs = 5000;
    const Heartbeat heartbeat;
    QStringList listed;
    inDialog(window->saveNumbersButton(), [&](QFileDialog* dialog) {
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        QObject::connect(model, &QFileSystemModel::directoryLoaded,
                         [&](const QString& folder) { listed << folder; });
        for (const QString& folder : folders) {
            // A dialog that hung on the first folder would hang on /proc for good.
            if (heartbeat.longestPauseMs() >= OnTimeMs)
                return;
            nameField(dialog)->clear();
            QTest::keyClicks(nameField(dialog), folder + "/");
            EXPECT_TRUE(QTest::qWaitFor([&] { return listed.contains(folder); }, OnTimeMs))
                << folder.toStdString() << " was not listed";
            QTest::qWait(200);
        }
    });
    EXPECT_LT(heartbeat.longestPauseMs(), OnTimeMs);
}

// Each file type of both dialogs, picked from the list: the name shown takes its extension,
// a name typed without one gets it, and the file is of that type. The graph's dialog
// remembers the type for the next time.
TEST_F(SaveDialogs, TheChosenTypeGivesTheExtension) {
    struct TypeCase {
        QToolButton* button;
        const char* type;
        const char* extension;
        // How a numbers table starts; a graph file is told by its signature.
        QByteArray tableStart;
    };
    std::vector<TypeCase> cases;
    for (const GraphFileType& type : GraphFileTypes)
        cases.push_back({window->saveGraphButton(), type.filter, type.extension, {}});
    cases.push_back(
        {window->saveNumbersButton(), "Text file (*.txt)", ".txt", "Time\tRabbits\tFoxes\r\n"});
    cases.push_back(
        {window->saveNumbersButton(), "CSV file (*.csv)", ".csv", "Time,Rabbits,Foxes\r\n"});

    const QString offered = "Veltrane  2011-06-19  16_57 ";
    for (const TypeCase& typeCase : cases) {
        SCOPED_TRACE(typeCase.type);
        QString shownName;
        inDialog(typeCase.button, [&](QFileDialog* dialog) {
            // An extension of no listed type, which every choice replaces.
            nameField(dialog)->setText("graph.tif");
            chooseType(dialog, typeCase.type);
            shownName = nameField(dialog)->text();
            typeName(dialog, folder.path(offered));
        });
        EXPECT_EQ(shownName, QString("graph") + typeCase.extension);
        const QByteArray saved = TempFolder::read(folder.path(offered + typeCase.extension));
        if (typeCase.button == window->saveGraphButton()) {
            EXPECT_EQ(typesIdentifying(saved), typeCase.extension);
            const QString upper = QString(typeCase.extension).toUpper();
            EXPECT_EQ(window->lastGraphExtension(), upper);
            EXPECT_EQ(window->saveGraphDialog().DefaultExt, upper);
            EXPECT_EQ(
                window->saveGraphDialog().NameFilters[window->saveGraphDialog().FilterIndex - 1],
                typeCase.type);
        } else {
            EXPECT_TRUE(saved.startsWith(typeCase.tableStart)) << saved.left(40).toStdString();
        }
    }
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(boxTexts.isEmpty());
}

TEST_F(SaveDialogs, AFailedTypeLeavesNamesWithoutExtensionToTheChosenType) {
    save(window->saveGraphButton(), folder.path("graph.jpeg"));
    ASSERT_EQ(reports.size(), 1);
    save(window->saveGraphButton(), folder.path("graph"));
    EXPECT_EQ(typesIdentifying(TempFolder::read(folder.path("graph.emf"))), ".emf");
    EXPECT_EQ(window->lastGraphExtension(), ".EMF");
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(SaveDialogs, NamesTheFileSystemCannotTakeAreRefusedWithTheReason) {
    QString deepPath = folder.path();
    while (QFile::encodeName(deepPath).size() < 4200)
        deepPath += "/" + QString(200, u'd');
    const struct {
        QString name;
        const char* reason;
    } cases[] = {
        {folder.path("two\nlines"), "line break"},
        {folder.path("a\ttab"), "tab"},
        {folder.path(QString(264, u'x')), "255 bytes"},
        {folder.path(QString(128, u'é')), "255 bytes"},
        {deepPath + "/table", "4095 bytes"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.reason);
        boxTexts.clear();
        bool saveOffered = false;
        inDialog(window->saveNumbersButton(), [&](QFileDialog* dialog) {
            nameField(dialog)->setText(refused.name);
            saveOffered = saveButton(dialog)->isEnabled();
            QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
        });
        EXPECT_TRUE(saveOffered);
        ASSERT_EQ(boxTexts.size(), 1);
        EXPECT_TRUE(boxTexts[0].contains(refused.reason)) << boxTexts[0].toStdString();
    }
    EXPECT_TRUE(folder.entries().isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SaveDialogs, SavingLeavesNoSettingsBehind) {
    TempFolder home;
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path(".config")));
    save(window->saveNumbersButton(), folder.path("table"));
    save(window->saveGraphButton(), folder.path("graph.bmp"));
    save(window->saveGraphButton(), {});
    save(window->saveNumbersButton(), folder.path("other/table"));
    qputenv("HOME", previousHome);
    qputenv("XDG_CONFIG_HOME", previousConfig);
    EXPECT_EQ(folder.entries(), QStringList({"graph.bmp", "table.txt"}));
    EXPECT_TRUE(
        QDir(home.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .isEmpty());
    // Wherever the toolkit keeps its dialogs' settings, no file holds them.
    EXPECT_FALSE(QFileInfo::exists(QSettings(QSettings::UserScope, "QtProject").fileName()));
}

} // namespace
