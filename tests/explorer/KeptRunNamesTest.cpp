// A kept run named by the teacher, from its list: the name stands beside its number in the
// list, its hint, the pictures' legends, the report and the session.
#include "explorer/ExplorerWindow.h"
#include "explorer/PhasePlaneView.h"
#include "explorer/TimePlotView.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/LabFilesPanel.h"
#include "export/LabReport.h"
#include "export/RunsTable.h"
#include "lab/SessionHost.h"
#include "platform/ErrorReport.h"
#include "support/ExplorerFixture.h"
#include "support/RecordingCanvas.h"

#include <QAction>
#include <QInputDialog>
#include <QTreeWidget>

#include <algorithm>

namespace {

class KeptRunNames : public ExplorerFixture {
protected:
    KeptRunsPanel* panel() const { return explorer->keptRunsPanel(); }
    QTreeWidget* list() const { return panel()->list(); }

    // Answers the next name dialog with the text; the text it offered is kept.
    void answerNextDialog(const QString& text) {
        QTimer::singleShot(0, [this, text] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no name dialog";
            offered = dialog->textValue();
            dialog->setTextValue(text);
            dialog->accept();
        });
    }
    // The texts a picture writes.
    static std::vector<std::string> textsOf(const GraphPicture& picture) {
        RecordingCanvas canvas;
        picture.draw(canvas, 1);
        std::vector<std::string> texts;
        for (const std::string& call : canvas.calls)
            if (call.starts_with("TextOut "))
                texts.push_back(call.substr(call.find(' ', 8) + 1));
        return texts;
    }
    static bool holds(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    QString offered;
};

TEST_F(KeptRunNames, ANameGivenStandsBesideTheRunsNumberEverywhere) {
    QTest::mouseClick(panel()->runNowButton(), Qt::LeftButton);
    QTest::mouseClick(panel()->runNowButton(), Qt::LeftButton);
    ASSERT_EQ(list()->topLevelItemCount(), 2);

    // A double click on the run names it, on one line without blanks at its ends.
    QTreeWidgetItem* second = list()->topLevelItem(1);
    list()->setCurrentItem(second);
    answerNextDialog(QStringLiteral("  Fast\nfoxes "));
    const QPoint on = list()->visualItemRect(second).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, on);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, on);
    EXPECT_EQ(offered, "");
    EXPECT_EQ(window->archive().runs()[1].name, "Fast foxes");
    EXPECT_EQ(window->archive().runs()[0].name, "");
    const std::string label = "#2 Fast foxes: euler, step 5, 90000 rabbits, 200 foxes";
    EXPECT_EQ(list()->topLevelItem(1)->text(0).toStdString(), label);
    EXPECT_EQ(list()->topLevelItem(1)->toolTip(0).toStdString(), label);
    EXPECT_EQ(list()->topLevelItem(0)->text(0).toStdString(),
              "#1 euler, step 5, 90000 rabbits, 200 foxes");

    const std::vector<std::string> plane = textsOf(explorer->phasePlane()->graphPicture());
    EXPECT_TRUE(holds(plane, "#2 Fast foxes"));
    EXPECT_TRUE(holds(plane, "#1"));
    const std::vector<std::string> plot = textsOf(explorer->timePlot()->graphPicture());
    EXPECT_TRUE(holds(plot, "#2 Fast foxes: rabbits"));
    EXPECT_TRUE(holds(plot, "#2 Fast foxes: foxes"));
    EXPECT_TRUE(holds(plot, "#1 rabbits"));

    const LabState lab{
        window->model(),          window->startValues(),   window->population(), {},
        window->archive().runs(), window->data().series(), window->lastFit(),    MaxStepCount,
        QLocale(QLocale::English)};
    // The window's run at its start, the report leads with the newest kept run.
    EXPECT_EQ(labReport(lab, QDateTime()).runs[0].label.toStdString(), label);

    // The session keeps the name, and writes none for a run without one.
    const Session session = sessionOf(*window);
    EXPECT_EQ(session.keptRuns[1].name, "Fast foxes");
    const QByteArray file = sessionFile(session);
    EXPECT_EQ(file.count("\"name\": \"Fast foxes\""), 1) << file.toStdString();
    EXPECT_EQ(file.count("\"name\""), 1);
    // Opened again, its runs made anew, the run has its name.
    platform::runHandler([&] { window->archive().clear(); });
    explorer->labFilesPanel()->openSession(session);
    ASSERT_TRUE(runUntil([&] { return window->archive().runs().size() == 2; }, 60000));
    EXPECT_EQ(window->archive().runs()[1].name, "Fast foxes");
    explorer->follow();
    EXPECT_EQ(list()->topLevelItem(1)->text(0).toStdString(), label);

    // F2 offers the name to change; an empty one takes it away.
    QApplication::setActiveWindow(explorer);
    ASSERT_TRUE(QTest::qWaitForWindowActive(explorer));
    list()->setFocus();
    list()->setCurrentItem(list()->topLevelItem(1));
    answerNextDialog(QString());
    QTest::keyClick(list(), Qt::Key_F2);
    EXPECT_EQ(offered, "Fast foxes");
    EXPECT_EQ(window->archive().runs()[1].name, "");
    EXPECT_EQ(list()->topLevelItem(1)->text(0).toStdString(),
              "#2 euler, step 5, 90000 rabbits, 200 foxes");
}

} // namespace
