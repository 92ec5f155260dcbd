// The Explorer on the screens a class uses, in every language. On a small screen
// (tests/CMakeLists.txt runs ExplorerOnScreen on several) it fits at its smallest, every
// control reachable and none over another; it opens beside the main window where the screen
// has room, and otherwise clear of the main window's controls; Help opens on the screen. On
// any screen its controls stay where they are while its messages and results come and go.
#include "analysis/BuiltInSeries.h"
#include "app/HelpWindow.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/PictureView.h"
#include "explorer/panels/DataPanel.h"
#include "explorer/panels/FitPanel.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/LabFilesPanel.h"
#include "explorer/panels/ModelPanel.h"
#include "explorer/panels/StepAdvicePanel.h"
#include "explorer/sweep/SweepView.h"
#include "lab/Language.h"
#include "lab/Session.h"
#include "lab/SweepJob.h"
#include "platform/ErrorReport.h"
#include "support/ExplorerFixture.h"
#include "support/SpokenLanguages.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a user reads or works: a widget that shows a text, takes input or shows a picture.
bool isControl(const QWidget* widget) {
    if (qobject_cast<const QScrollBar*>(widget))
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QProgressBar*>(widget) || qobject_cast<const QTabBar*>(widget) ||
           qobject_cast<const PictureView*>(widget);
}

// The controls the window shows now, none of them part of another (a list's header, a
// spin box's field).
std::vector<QWidget*> controlsShown(QWidget& window) {
    std::vector<QWidget*> shown;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisibleTo(&window) || !isControl(widget))
            continue;
        bool part = false;
        for (const QWidget* outer = widget->parentWidget(); outer && outer != &window;
             outer = outer->parentWidget())
            part = part || isControl(outer);
        if (!part)
            shown.push_back(widget);
    }
    return shown;
}

// The scroll area a control scrolls in, if any.
QScrollArea* scrolledIn(const QWidget* control) {
    for (QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            return area;
    return nullptr;
}

// Scrolls the control whole into sight where it scrolls, as a user would before clicking it
// (ensureWidgetVisible would show only a field's cursor). The area it scrolls in, if any.
QScrollArea* scrollIntoSight(QWidget* control) {
    QScrollArea* area = scrolledIn(control);
    if (!area)
        return nullptr;
    const QPoint middle = control->mapTo(area->widget(), control->rect().center());
    area->ensureVisible(middle.x(), middle.y(), control->width() / 2 + 1,
                        control->height() / 2 + 1);
    QApplication::processEvents();
    return area;
}

QRect onScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

std::string nameOf(const QWidget* control) {
    QString text = control->accessibleName();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    return control->metaObject()->className() + std::string(" \"") + text.toStdString() + "\"";
}

// The program in one language, its window shown at the screen's top left as a desktop
// first places it.
class LanguageFixture : public WindowFixture, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        window.reset();
        speak(*qApp, GetParam());
        window = std::make_unique<MainWindow>();
        window->move(window->screen()->availableGeometry().topLeft());
        WindowFixture::SetUp();
    }
    void TearDown() override {
        if (QWidget* help = showHelp(nullptr)) {
            help->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        window.reset();
        speak(*qApp, QString());
    }

    ExplorerWindow* openExplorer() {
        ExplorerWindow* explorer = showExplorer(*window, window.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(explorer));
        QApplication::processEvents();
        return explorer;
    }
};

class ExplorerOnScreen : public LanguageFixture {};

// At its smallest, on each tab, every control shows whole on the screen and inside the
// window, scrolled into view where it scrolls, and overlaps no other control.
TEST_P(ExplorerOnScreen, AtItsSmallestEveryControlIsOnTheScreenAndNoneOverAnother) {
    ExplorerWindow* explorer = openExplorer();
    const QRect screen = explorer->screen()->availableGeometry();
    explorer->resize(explorer->minimumSize());
    explorer->move(screen.topLeft());
    QApplication::processEvents();
    ASSERT_TRUE(screen.contains(explorer->frameGeometry()))
        << "at its smallest " << explorer->width() << " x " << explorer->height() << " on "
        << screen.width() << " x " << screen.height();
    for (int tab = 0; tab < explorer->views()->count(); ++tab) {
        explorer->views()->setCurrentIndex(tab);
        QApplication::processEvents();
        const std::vector<QWidget*> controls = controlsShown(*explorer);
        ASSERT_GE(controls.size(), 10u);
        const QRect room = screen & onScreen(explorer);
        for (QWidget* control : controls) {
            QRect seen = room;
            if (const QScrollArea* area = scrollIntoSight(control))
                seen &= onScreen(area->viewport());
            EXPECT_TRUE(seen.contains(onScreen(control)))
                << "tab " << tab << ": " << nameOf(control) << " at " << onScreen(control).x()
                << "," << onScreen(control).y() << " " << control->width() << " x "
                << control->height();
        }
        // Two controls are compared where they are laid out together: in the window, or in
        // the same scrolled column.
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                QScrollArea* area = scrolledIn(controls[i]);
                if (area != scrolledIn(controls[j]))
                    continue;
                QWidget* frame = area ? area->widget() : explorer;
                const QRect first(controls[i]->mapTo(frame, QPoint(0, 0)), controls[i]->size());
                const QRect second(controls[j]->mapTo(frame, QPoint(0, 0)), controls[j]->size());
                EXPECT_FALSE(first.intersects(second))
                    << "tab " << tab << ": " << nameOf(controls[i]) << " over "
                    << nameOf(controls[j]);
            }
    }
}

// Opened, the Explorer is on the screen; it covers nothing of the main window where the
// screen has room beside it for the Explorer at its smallest, and none of the main window's
// controls where it has not. Help, from the Explorer, opens on the screen too.
TEST_P(ExplorerOnScreen, OpensBesideTheMainWindowAndHelpOnTheScreen) {
    ExplorerWindow* explorer = openExplorer();
    const QRect screen = explorer->screen()->availableGeometry();
    const QRect owner = window->frameGeometry();
    const QRect opened = explorer->frameGeometry();
    EXPECT_TRUE(screen.contains(opened))
        << opened.x() << "," << opened.y() << " " << opened.width() << " x " << opened.height();
    const QSize smallest = explorer->minimumSize();
    const bool roomBeside = screen.right() - owner.right() >= smallest.width() ||
                            screen.bottom() - owner.bottom() >= smallest.height();
    if (roomBeside) {
        EXPECT_FALSE(opened.intersects(owner));
    }
    const std::vector<QWidget*> mainControls = controlsShown(*window);
    ASSERT_GE(mainControls.size(), 10u);
    for (const QWidget* control : mainControls)
        EXPECT_FALSE(opened.intersects(onScreen(control))) << nameOf(control);

    QTest::mouseClick(explorer->labFilesPanel()->helpButton(), Qt::LeftButton);
    QWidget* help = showHelp(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_TRUE(screen.contains(help->frameGeometry()))
        << help->frameGeometry().x() << "," << help->frameGeometry().y();
}

INSTANTIATE_TEST_SUITE_P(Languages, ExplorerOnScreen, ::testing::ValuesIn(spokenLanguages()),
                         languageTestName);

// Where every control the Explorer shows is, in the window, and how large it is; a text
// only where it begins, as it may grow into the room below it.
std::map<QWidget*, QRect> placesIn(ExplorerWindow& explorer) {
    std::map<QWidget*, QRect> places;
    for (QWidget* control : controlsShown(explorer))
        places[control] = {control->mapTo(&explorer, QPoint(0, 0)),
                           qobject_cast<QLabel*>(control) ? QSize() : control->size()};
    return places;
}

class ExplorerMessages : public LanguageFixture {};

// A refusal beside a field, a lesson's note, the data's summary, the fit's status and result, Use
// These, the step's advice coming and going, a cancelled session and a sweep's status: after each,
// every control that was shown before is where it was, so that the next click lands where it was
// aimed. Each button is scrolled into sight before it is clicked, as a user would.
TEST_P(ExplorerMessages, LeaveEveryControlWhereItWas) {
    ExplorerWindow* explorer = openExplorer();
    std::map<QWidget*, QRect> before = placesIn(*explorer);
    const auto click = [&](QWidget* button) {
        scrollIntoSight(button);
        before = placesIn(*explorer);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const auto expectStayPut = [&](const char* after) {
        // A layout that changed settles within a few turns of the event loop, nested layouts
        // one after the other: the places are taken once they stand still.
        std::map<QWidget*, QRect> now = placesIn(*explorer);
        for (int turn = 0; turn < 20; ++turn) {
            QTest::qWait(20);
            if (std::exchange(now, placesIn(*explorer)) == now)
                break;
        }
        for (const auto& [control, place] : before) {
            if (now.contains(control)) {
                const QRect moved = now.at(control);
                EXPECT_EQ(moved, place)
                    << after << ": " << nameOf(control) << " from " << place.x() << "," << place.y()
                    << " " << place.width() << " x " << place.height() << " to " << moved.x() << ","
                    << moved.y() << " " << moved.width() << " x " << moved.height();
            }
        }
        before = now;
    };
    ModelPanel* model = explorer->modelPanel();
    // A time unit's name longer than any is refused, as "x" is in the number fields.
    for (QLineEdit* field :
         std::initializer_list<QLineEdit*>{model->coefficientField(0), model->stepField(),
                                           model->timeUnitField(), model->runLengthField()}) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, field == model->timeUnitField() ? QString(41, 'x') : "x");
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(field->accessibleDescription().isEmpty())
            << field->accessibleName().toStdString() << " was not refused";
    }
    expectStayPut("the refusals");
    model->lessonsMenu()->actions().constFirst()->trigger();
    expectStayPut("a lesson's note");

    platform::runHandler([&] { window->data().hold(builtInSeriesKeyed("lynx-hare")->series()); });
    expectStayPut("data held");
    FitPanel* fit = explorer->fitPanel();
    click(fit->fitButton());
    ASSERT_TRUE(runUntil([&] { return !fit->fitting(); }, 60000));
    expectStayPut("the fit's result");
    click(fit->useButton());
    expectStayPut("Use These");

    // Euler steps of 5 years take the fitted hares below zero: the advice says so, and goes
    // once the adaptive method is the model's.
    platform::runHandler([&] {
        ModelParameters euler = window->model();
        euler.method = Method::Euler;
        euler.step = 5;
        window->setModel(euler);
    });
    click(explorer->keptRunsPanel()->runNowButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return explorer->stepAdvice()->isVisible(); }));
    expectStayPut("the step's advice");
    click(explorer->stepAdvice()->adaptiveButton());
    ASSERT_FALSE(explorer->stepAdvice()->isVisible());
    expectStayPut("the advice gone");

    // Full runs in steps of 50 whose orbits are a hundred and fifty times as fast take
    // seconds to make anew: the opening is cancelled as soon as its progress shows.
    Session session;
    ModelParameters fast = defaultParameters();
    fast.method = Method::Rk45;
    fast.step = 50;
    fast.tolerance = 1e-14;
    for (Coefficient which : {Coefficient::RabbitGrowth, Coefficient::Predation,
                              Coefficient::FoxGain, Coefficient::FoxDeath})
        setCoefficient(fast.coefficients, which, coefficient(fast.coefficients, which) * 150);
    session.model = fast;
    for (int number = 1; number <= 12; ++number)
        session.keptRuns.push_back({number, true, fast, DefaultStart, MaxStepCount});
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [] {
        if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    canceller.start(10);
    explorer->labFilesPanel()->openSession(session);
    canceller.stop();
    ASSERT_TRUE(explorer->labFilesPanel()->status()->isVisible());
    expectStayPut("a cancelled session");

    // The program's own model, whose sweep is quick.
    click(model->defaultsButton());
    expectStayPut("Defaults");
    explorer->views()->setCurrentWidget(explorer->sweepView());
    expectStayPut("the sweep tab shown");
    SweepView* sweep = explorer->sweepView();
    click(sweep->runButton());
    expectStayPut("a sweep under way");
    ASSERT_TRUE(runUntil([&] { return sweep->sweep() && sweep->sweep()->ended(); }, 60000));
    expectStayPut("a sweep's end");
}

INSTANTIATE_TEST_SUITE_P(Languages, ExplorerMessages, ::testing::ValuesIn(spokenLanguages()),
                         languageTestName);

void turnTheWheelOver(QWidget* control) {
    const QPointF middle = QRectF(control->rect()).center();
    QWheelEvent wheel(middle, control->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &wheel);
}

class ExplorerColumn : public ExplorerFixture {};

// The wheel over a list of choices scrolls the panels and chooses nothing, as the list
// passes under the pointer; in the list the user works in, it chooses.
TEST_F(ExplorerColumn, TheWheelOverAChoiceScrollsThePanelsUnlessTheChoiceHasTheFocus) {
    explorer->resize(explorer->minimumSize());
    QApplication::processEvents();
    QScrollArea* column = scrolledIn(explorer->runSpeed());
    ASSERT_NE(column, nullptr);
    ASSERT_GT(column->verticalScrollBar()->maximum(), 0);
    explorer->keptRunsPanel()->runNowButton()->setFocus();
    for (QComboBox* choice : {explorer->modelPanel()->methodChoice(), explorer->runSpeed()}) {
        // The toolkit gives the focus to a list the wheel turns over if the list takes it so.
        EXPECT_NE(choice->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus)
            << choice->accessibleName().toStdString();
        column->verticalScrollBar()->setValue(0);
        turnTheWheelOver(choice);
        EXPECT_EQ(choice->currentIndex(), 0) << choice->accessibleName().toStdString();
        EXPECT_GT(column->verticalScrollBar()->value(), 0)
            << choice->accessibleName().toStdString();
        choice->setFocus();
        turnTheWheelOver(choice);
        EXPECT_EQ(choice->currentIndex(), 1) << choice->accessibleName().toStdString();
        explorer->keptRunsPanel()->runNowButton()->setFocus();
    }
}

} // namespace
