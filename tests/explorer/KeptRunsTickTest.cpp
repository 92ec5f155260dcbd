// The kept runs' list under the user's hands: ticks, unticks, Remove and Clear while the
// window's run goes on and after it ends, each click reaching the archive and the list.
#include "explorer/ExplorerWindow.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "support/ExplorerFixture.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

namespace {

class KeptRunTicks : public ExplorerFixture {
protected:
    KeptRunsPanel* panel() const { return explorer->keptRunsPanel(); }
    QTreeWidget* list() const { return panel()->list(); }

    // While the run goes on the list follows the archive at the display's rate.
    bool listed() {
        return runUntil([&] {
            return std::size_t(list()->topLevelItemCount()) == window->archive().runs().size();
        });
    }
    // Clicks the row's check box where the style draws it, as a user ticks a run.
    void tick(int row) {
        ASSERT_TRUE(listed());
        QTreeWidgetItem* item = list()->topLevelItem(row);
        ASSERT_NE(item, nullptr) << "no row " << row;
        QStyleOptionViewItem option;
        option.initFrom(list()->viewport());
        option.rect = list()->visualItemRect(item);
        option.features = QStyleOptionViewItem::HasCheckIndicator |
                          QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        const QRect box =
            list()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, box.center());
        QApplication::processEvents();
    }
    // Each row's tick as the archive holds its run's, and as clicked.
    void expectTicksAsKept(const char* moment) {
        ASSERT_TRUE(listed()) << moment;
        const std::deque<KeptRun>& runs = window->archive().runs();
        for (std::size_t row = 0; row < runs.size(); ++row)
            EXPECT_EQ(list()->topLevelItem(int(row))->checkState(0) == Qt::Checked, runs[row].shown)
                << moment << ", row " << row;
    }
    // Ticks the row on and off, each click flipping its run's shown flag once.
    void tickTwice(int row, const char* moment) {
        for (int click = 0; click < 2; ++click) {
            const bool before = window->archive().runs()[std::size_t(row)].shown;
            tick(row);
            EXPECT_NE(window->archive().runs()[std::size_t(row)].shown, before)
                << moment << ", click " << click;
            expectTicksAsKept(moment);
        }
    }
};

TEST_F(KeptRunTicks, TicksRemoveAndClearDuringAndAfterARun) {
    QPushButton* runNow = panel()->runNowButton();
    QTest::mouseClick(runNow, Qt::LeftButton);
    // The row clicked is the one set: the toolkit still holds it when the Explorer follows.
    QTreeWidgetItem* first = list()->topLevelItem(0);
    for (int click = 0; click < 6; ++click)
        tickTwice(0, "after Run Now");
    EXPECT_EQ(list()->topLevelItem(0), first);

    QTest::mouseClick(runNow, Qt::LeftButton);
    QTest::mouseClick(runNow, Qt::LeftButton);
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 200; }));
    for (int row : {2, 1, 2})
        tickTwice(row, "while the run goes on");
    tick(1);
    ASSERT_TRUE(listed());
    list()->setCurrentItem(list()->topLevelItem(1));
    QTest::mouseClick(panel()->removeButton(), Qt::LeftButton);
    expectTicksAsKept("after Remove while the run goes on");
    ASSERT_EQ(window->archive().runs().size(), 2u);
    EXPECT_EQ(window->archive().runs()[1].number, 3);
    tickTwice(1, "after Remove while the run goes on");
    QTest::mouseClick(panel()->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(window->archive().runs().empty());
    EXPECT_TRUE(listed());
    EXPECT_TRUE(window->runControl().running());

    // The run's end keeps it while a row is ticked off; its own row then takes ticks too.
    QTest::mouseClick(runNow, Qt::LeftButton);
    tick(0);
    ASSERT_TRUE(runUntil([&] { return window->population().full(); }, 60000));
    ASSERT_EQ(window->archive().runs().size(), 2u);
    expectTicksAsKept("after the run ended");
    EXPECT_FALSE(window->archive().runs()[0].shown);
    for (int row : {1, 0, 1})
        tickTwice(row, "after the run ended");
    list()->setCurrentItem(list()->topLevelItem(0));
    QTest::mouseClick(panel()->removeButton(), Qt::LeftButton);
    tickTwice(0, "after Remove");
    QTest::mouseClick(panel()->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(window->archive().runs().empty());
    EXPECT_EQ(list()->topLevelItemCount(), 0);
}

} // namespace
