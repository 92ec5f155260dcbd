// What a save tells beside its outcome reaches the window's user as a message box, from
// whichever thread saved, on one line; nothing steps while it is open.
#include "widgets/SaveNoticeBox.h"
#include "platform/Handlers.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(SaveNoticeBox, ANoticeFromAnyThreadIsABoxOnTheWindowsThreadOnOneLine) {
    const platform::SaveNoticeHook previous = tellSaveNoticesInBoxes();
    QString shown;
    bool heldTheRun = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        heldTheRun = platform::Handlers::instance().running();
        box->accept();
    });
    closer.start(5);
    std::thread saver([] { platform::tellOfSave(QStringLiteral("kept in \"a\nb\"")); });
    saver.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 10000));
    EXPECT_EQ(shown, QStringLiteral("kept in \"a\\nb\""));
    EXPECT_TRUE(heldTheRun);
    platform::setSaveNoticeHook(previous);
}

} // namespace
