// Escape in the Explorer as the window system delivers it, to the window with the focus:
// it closes an open list, takes back a field's edit, and closes the Explorer only when
// nothing inside takes it.
#include "explorer/ExplorerWindow.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/ModelPanel.h"
#include "explorer/sweep/SweepAxisFields.h"
#include "explorer/sweep/SweepView.h"
#include "support/WindowFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

namespace {

class ExplorerEscape : public WindowFixture {
protected:
    QPointer<ExplorerWindow> explorer;

    void SetUp() override {
        WindowFixture::SetUp();
        explorer = showExplorer(*window, window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    }
    void escape() {
        QTest::keyClick(explorer->windowHandle(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    bool explorerOpen() const { return explorer && explorer->isVisible(); }
};

void showSweepTab(ExplorerWindow* explorer) {
    explorer->views()->setCurrentIndex(1);
}
SweepAxisFields* firstAxisOf(ExplorerWindow* explorer) {
    return explorer->sweepView()->firstAxis();
}

TEST_F(ExplorerEscape, ClosesAnOpenListAndNotTheExplorer) {
    const struct {
        const char* name;
        std::function<QComboBox*(ExplorerWindow*)> list;
    } cases[] = {
        {"method", [](ExplorerWindow* e) { return e->modelPanel()->methodChoice(); }},
        {"run speed", [](ExplorerWindow* e) { return e->runSpeed(); }},
        {"sweep figure",
         [](ExplorerWindow* e) {
             showSweepTab(e);
             return e->sweepView()->figureChoice();
         }},
        {"sweep quantity",
         [](ExplorerWindow* e) {
             showSweepTab(e);
             return firstAxisOf(e)->quantityChoice();
         }},
    };
    for (const auto& c : cases) {
        QComboBox* list = c.list(explorer);
        const int chosen = list->currentIndex();
        list->setFocus();
        list->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); })) << c.name;
        escape();
        ASSERT_TRUE(explorerOpen()) << c.name;
        EXPECT_FALSE(list->view()->isVisible()) << c.name;
        EXPECT_EQ(list->currentIndex(), chosen) << c.name;
    }
    // The list closed, Escape closes the Explorer.
    escape();
    EXPECT_FALSE(explorerOpen());
}

// Typed and not entered, or entered and refused: Escape brings the value back and the
// model stays; a second Escape closes the Explorer.
TEST_F(ExplorerEscape, TakesBackAFieldsEditThenClosesTheExplorer) {
    const struct {
        const char* name;
        std::function<QLineEdit*(ExplorerWindow*)> field;
        const char* typed;
        bool entered;
    } cases[] = {
        {"a typed", [](ExplorerWindow* e) { return e->modelPanel()->coefficientField(0); }, "1e-4",
         false},
        {"step refused", [](ExplorerWindow* e) { return e->modelPanel()->stepField(); }, "80",
         true},
        {"sweep from typed",
         [](ExplorerWindow* e) {
             showSweepTab(e);
             return firstAxisOf(e)->fromField();
         },
         "0.7", false},
    };
    const ModelParameters model = window->model();
    for (const auto& c : cases) {
        QLineEdit* field = c.field(explorer);
        // Clicked into, as a user does: a number field then shows its value exactly.
        QTest::mouseClick(field, Qt::LeftButton);
        const QString before = field->text();
        field->selectAll();
        QTest::keyClicks(field, c.typed);
        if (c.entered)
            QTest::keyClick(field, Qt::Key_Return);
        escape();
        ASSERT_TRUE(explorerOpen()) << c.name;
        EXPECT_EQ(field->text(), before) << c.name;
        EXPECT_TRUE(explorer->modelPanel()->refusal().isEmpty()) << c.name;
        EXPECT_EQ(window->model(), model) << c.name;
    }
    QSpinBox* count = firstAxisOf(explorer)->countField();
    const int runs = count->value();
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, "7");
    ASSERT_EQ(count->value(), 7);
    escape();
    ASSERT_TRUE(explorerOpen());
    EXPECT_EQ(count->value(), runs);
    escape();
    EXPECT_FALSE(explorerOpen());
}

// A value entered and taken is the field's: Escape has nothing to take back, and closes the
// Explorer, as it does from a button or a list of runs.
TEST_F(ExplorerEscape, ClosesTheExplorerWhereNothingTakesIt) {
    QLineEdit* step = explorer->modelPanel()->stepField();
    step->setFocus();
    step->selectAll();
    QTest::keyClicks(step, "2.5");
    QTest::keyClick(step, Qt::Key_Return);
    ASSERT_EQ(window->model().step, 2.5);
    escape();
    EXPECT_FALSE(explorerOpen());
    EXPECT_EQ(window->model().step, 2.5);

    for (const auto& focus : {std::function<QWidget*(ExplorerWindow*)>(
                                  [](ExplorerWindow* e) { return e->keptRunsPanel()->list(); }),
                              std::function<QWidget*(ExplorerWindow*)>([](ExplorerWindow* e) {
                                  return e->keptRunsPanel()->runNowButton();
                              })}) {
        explorer = showExplorer(*window, window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
        focus(explorer)->setFocus();
        escape();
        EXPECT_FALSE(explorerOpen());
    }
}

} // namespace
