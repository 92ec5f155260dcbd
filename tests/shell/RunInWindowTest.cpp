#include "shell/NumEdit.h"
#include "support/WindowFixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class RunInWindow : public WindowFixture {
protected:
    Population& model() { return form->population(); }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void typeInto(TIntEdit* field, const char* text) {
        click(field);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

TEST_F(RunInWindow, FullRunStopsByItselfAndTheButtonsStaySwapped) {
    click(form->Startbutton);
    EXPECT_TRUE(model().Running);
    EXPECT_EQ(focused(), form->Pauzebutton);
    ASSERT_TRUE(runUntil([&] { return model().StepCount == MaxStepCount; }, 60000));
    QApplication::processEvents();
    EXPECT_FALSE(model().Running);
    EXPECT_FALSE(form->Startbutton->isEnabled());
    EXPECT_TRUE(form->Pauzebutton->isEnabled());
    EXPECT_FALSE(form->idleTimer().isActive());
    EXPECT_EQ(form->Edit1->text(), " 160000");
    EXPECT_EQ(form->Edit2->text(), " 98523");
    EXPECT_EQ(form->Edit3->text(), " 36");

    click(form->Pauzebutton);
    EXPECT_TRUE(form->Startbutton->isEnabled());
    click(form->Startbutton);
    EXPECT_FALSE(model().Running);
    EXPECT_TRUE(form->Pauzebutton->isEnabled());
    EXPECT_FALSE(form->idleTimer().isActive());

    click(form->Nummernieuwbutton);
    EXPECT_EQ(model().StepCount, 0);
    EXPECT_EQ(form->Edit1->text(), " 0");
    EXPECT_TRUE(form->Startbutton->isEnabled());
    EXPECT_EQ(focused(), form->Startbutton);
}

TEST_F(RunInWindow, ReadoutsFollowEveryStepAndPauseHoldsTheRun) {
    EXPECT_FALSE(form->idleTimer().isActive());
    click(form->Startbutton);
    ASSERT_TRUE(runUntil([&] { return model().StepCount >= 100; }));
    click(form->Pauzebutton);
    const int paused = model().StepCount;
    EXPECT_EQ(form->Edit1->text().toStdString(), readoutText(model().ElapsedTime));
    EXPECT_EQ(form->Edit2->text().toStdString(), readoutText(model().CurrentRabbits));
    EXPECT_FALSE(form->idleTimer().isActive());
    QTest::qWait(50);
    EXPECT_EQ(model().StepCount, paused);
    click(form->Startbutton);
    ASSERT_TRUE(runUntil([&] { return model().StepCount > paused; }));
    for (int i = 1; i <= paused + 1; ++i)
        ASSERT_EQ(model().PopulationLog[std::size_t(i)].time, 5.0 * i);
}

TEST_F(RunInWindow, EnterAppliesAClampedValueAndKeepsTheFocus) {
    typeInto(form->IntEdit2, "5000");
    QTest::keyClick(form->IntEdit2, Qt::Key_Return);
    EXPECT_EQ(form->IntEdit2->text(), "2000");
    EXPECT_EQ(model().StartFoxes, 2000);
    EXPECT_EQ(form->Edit3->text(), " 2000");
    EXPECT_EQ(focused(), form->IntEdit2);

    typeInto(form->IntEdit3, "1000000");
    QTest::keyClick(form->IntEdit3, Qt::Key_Enter);
    EXPECT_EQ(form->IntEdit3->text(), "900000");
    EXPECT_EQ(form->Edit2->text(), " 900000");
}

TEST_F(RunInWindow, LeavingAFieldAppliesItsValue) {
    for (const auto& [typed, shown] : {std::pair<const char*, const char*>{"-5", "0"},
                                       {"", "0"},
                                       {"99999999999", "0"},
                                       {"150", "150"}}) {
        typeInto(form->IntEdit2, typed);
        if (*typed == '\0')
            form->IntEdit2->clear();
        QTest::keyClick(form->IntEdit2, Qt::Key_Tab);
        EXPECT_EQ(form->IntEdit2->text(), shown) << typed;
        EXPECT_EQ(form->Edit3->text(), QStringLiteral(" ") + shown) << typed;
    }
}

TEST_F(RunInWindow, ClickingIntoAFieldThenStartRestartsAPausedRunFromZero) {
    click(form->Startbutton);
    ASSERT_TRUE(runUntil([&] { return model().StepCount >= 50; }));
    click(form->Pauzebutton);
    click(form->IntEdit3);
    click(form->Startbutton);
    EXPECT_LT(model().StepCount, 5);
    EXPECT_TRUE(model().Running);
}

TEST_F(RunInWindow, NewStartValueWhileRunningIsShownAndWaits) {
    click(form->Startbutton);
    ASSERT_TRUE(runUntil([&] { return model().StepCount >= 20; }));
    typeInto(form->IntEdit2, "3");
    QTest::keyClick(form->IntEdit2, Qt::Key_Return);
    EXPECT_EQ(model().StartFoxes, 3);
    EXPECT_TRUE(model().Running);
    EXPECT_GE(model().StepCount, 20);
    click(form->Nummernieuwbutton);
    EXPECT_EQ(form->Edit3->text(), " 3");
}

TEST_F(RunInWindow, RestoreDefaultsLeavesTheRunAlone) {
    typeInto(form->IntEdit2, "7");
    QTest::keyClick(form->IntEdit2, Qt::Key_Return);
    click(form->Startbutton);
    ASSERT_TRUE(runUntil([&] { return model().StepCount >= 10; }));
    click(form->Pauzebutton);
    const QString time = form->Edit1->text();
    click(form->Button1);
    EXPECT_EQ(form->IntEdit2->text(), "200");
    EXPECT_EQ(form->IntEdit3->text(), "90000");
    EXPECT_EQ(form->Edit1->text(), time);
    EXPECT_EQ(model().PopulationLog[0].foxes, 7);
}

} // namespace
