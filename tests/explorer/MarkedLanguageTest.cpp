// The Explorer in a language of marks: every text offered for translation comes back with its
// words in «», its placeholders outside them, so that whatever a user reads outside the marks,
// beyond numbers and the names that are the same in every language, reaches the screen
// unmarked and stays English in every catalogue.
#include "analysis/SweepPlan.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/PhasePlaneView.h"
#include "explorer/TimePlotView.h"
#include "explorer/panels/DataPanel.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/ReportPartsDialog.h"
#include "explorer/sweep/SweepAxisFields.h"
#include "explorer/sweep/SweepPlotView.h"
#include "explorer/sweep/SweepView.h"
#include "export/LabReport.h"
#include "lab/Language.h"
#include "lab/SweepJob.h"
#include "platform/ErrorReport.h"
#include "support/RecordingCanvas.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>

#include <set>

namespace {

const QChar Open(0x00AB);
const QChar Close(0x00BB);

// Each run of words between placeholders in marks: "%1 rabbits" as "%1« rabbits»".
class MarkedLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        static const QRegularExpression placeholder(QStringLiteral("%L?\\d+|%n"));
        const QString text = QString::fromUtf8(source);
        QString marked;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
            if (match.capturedStart() > from)
                marked += Open + text.mid(from, match.capturedStart() - from) + Close;
            marked += match.captured();
            from = match.capturedEnd();
        }
        if (from < text.size())
            marked += Open + text.mid(from) + Close;
        return marked;
    }
};

// The names a user reads the same in every language: the methods', the program's, the
// formats', and a formula's notation.
const std::set<QString> SameInEveryLanguage = {"euler",    "semi", "implicit", "heun", "rk",
                                               "Veltrane", "CSV",  "TSV",      "PDF",  "dt"};

// The command line's name of a quantity that a sweep's choice shows after its title, as
// --sweep takes it: "(rabbits)".
QString withoutOptionNames(QString text) {
    for (const SweepQuantityName& entry : sweepQuantityNames())
        text.remove(QLatin1Char('(') + QLatin1String(entry.name.data(), entry.name.size()) +
                    QLatin1Char(')'));
    return text;
}

// The words of the text outside its marks and its tags, but for those names. Marks nest where a
// marked text takes another as a value.
QStringList unmarkedWords(QString text) {
    static const QRegularExpression innermost(QStringLiteral("\u00ab[^\u00ab\u00bb]*\u00bb"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // A rich text's tags are no words: the equations' <br> and <sup>.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.replace(tag, QStringLiteral(" "));
    while (text.contains(innermost))
        text.replace(innermost, QStringLiteral(" "));
    text = withoutOptionNames(text);
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        if (!SameInEveryLanguage.count(match.captured()))
            words << match.captured();
    return words;
}

// Every text a widget and its children show or say: captions, items, hints, accessible names
// and descriptions, a list's cells and headers, a button's menu. A field's own value is the
// user's.
QStringList textsOf(QWidget* root) {
    QStringList texts{root->windowTitle()};
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* button = qobject_cast<QPushButton*>(widget); button && button->menu())
            for (const QAction* action : button->menu()->actions())
                texts << action->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts << box->title();
        if (auto* choice = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < choice->count(); ++i)
                texts << choice->itemText(i);
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            texts << field->placeholderText();
        if (auto* progress = qobject_cast<QProgressBar*>(widget))
            texts << progress->text();
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    for (const int role : {Qt::DisplayRole, Qt::ToolTipRole})
                        texts << model->data(model->index(row, column), role).toString();
        }
    }
    return texts;
}

// The words a picture draws.
QStringList textsOf(const GraphPicture& picture) {
    RecordingCanvas canvas;
    picture.draw(canvas, 1);
    QStringList texts;
    for (const std::string& call : canvas.calls)
        if (call.starts_with("TextOut "))
            texts << QString::fromStdString(call.substr(call.find(' ', 8) + 1));
    return texts;
}

class MarkedLanguageTest : public WindowFixture {
protected:
    MarkedLanguage language;
    ExplorerWindow* explorer = nullptr;

    void SetUp() override {
        window.reset();
        QCoreApplication::installTranslator(&language);
        window = std::make_unique<MainWindow>();
        WindowFixture::SetUp();
        explorer = showExplorer(*window, window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::removeTranslator(&language);
    }

    // Every word outside the marks in the Explorer and its pictures, with where it was seen.
    void expectEveryWordMarked(const char* moment) {
        QApplication::processEvents();
        QStringList texts = textsOf(explorer);
        for (PictureFrame* frame : std::initializer_list<PictureFrame*>{
                 explorer->phasePlane(), explorer->timePlot(), explorer->sweepView()->plot()})
            texts << textsOf(frame->graphPicture());
        for (const QString& text : texts)
            EXPECT_EQ(unmarkedWords(text).join(' ').toStdString(), "")
                << moment << ": " << text.toStdString();
    }
};

// With the lynx and hare series, a kept run, a sweep's runs and a run going on: every state
// whose words the Explorer makes up from the run, the data and the sweep.
TEST_F(MarkedLanguageTest, TheExplorerSaysNothingUnmarked) {
    platform::runHandler([&] { ASSERT_FALSE(window->lab().data().load("lynx-hare")); });
    QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
    SweepView* sweep = explorer->sweepView();
    explorer->views()->setCurrentWidget(sweep);
    QComboBox* quantity = sweep->firstAxis()->quantityChoice();
    quantity->setCurrentIndex(quantity->findData(int(SweepQuantity::Rabbits)));
    sweep->firstAxis()->countField()->setValue(3);
    QTest::mouseClick(sweep->runButton(), Qt::LeftButton);
    ASSERT_NE(sweep->sweep(), nullptr);
    ASSERT_TRUE(runUntil([&] { return sweep->sweep()->ended() && sweep->runButton()->isEnabled(); },
                         60000));
    expectEveryWordMarked("standing still");

    // Slow enough that the run is still going on when its pictures are drawn.
    explorer->views()->setCurrentIndex(0);
    explorer->runSpeed()->setCurrentIndex(explorer->runSpeed()->findData(60));
    emit explorer->runSpeed()->activated(explorer->runSpeed()->currentIndex());
    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 100; }));
    QTest::qWait(50);
    ASSERT_TRUE(window->lab().runControl().running());
    expectEveryWordMarked("while the run goes on");
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
}

// The report the Explorer would save of a lab with kept runs, one hidden, data from a German
// spreadsheet's file and a sweep cut short, and the chooser of its parts: every word it makes
// up is the language's. The main graph keeps the window's own words, which the report's
// caption says in the language.
TEST_F(MarkedLanguageTest, TheReportAndItsChooserSayNothingUnmarked) {
    TempFolder folder;
    TempFolder::write(folder.path("2026"), "time;prey;predator\n0;1,500;2\n1;2;3\n2;3;4\n");
    platform::runHandler([&] {
        ASSERT_FALSE(window->lab().data().load(folder.path("2026").toStdString()));
        window->lab().runNow();
        ModelParameters model = window->lab().model();
        model.method = Method::Rk45;
        window->lab().setModel(model);
        window->lab().runNow();
        window->lab().archive().setShown(1, false);
        SweepPlan plan;
        plan.axes = {{SweepQuantity::Rabbits, 1000, 2000, 3, false}};
        plan.steps = 200;
        window->lab().sweep() = {std::make_shared<SweepJob>(plan, 2), SweepFigure::EndFoxes};
        window->lab().sweep().job->start(1);
    });
    ASSERT_TRUE(runUntil([&] { return window->lab().sweep().job->ended(); }, 60000));
    expectEveryWordMarked("with data from a file");

    const LabState lab{window->lab().model(),
                       window->lab().startValues(),
                       window->population(),
                       window->graphPicture(),
                       window->lab().archive().runs(),
                       window->lab().data().series(),
                       window->lab().lastFit(),
                       MaxStepCount,
                       spokenLocale(),
                       ReportParts{},
                       labSweepState(window->lab().sweep())};
    const ReportContents report = labReport(lab, QDateTime::currentDateTime());
    QStringList texts = textsOf(report.timePlot) + textsOf(report.phasePlane);
    for (const ReportRun& run : report.runs)
        texts << run.label << run.drift << run.measuredPeriod << run.truePeriod
              << run.halfStepChange;
    ASSERT_TRUE(report.sweep);
    texts << report.sweep->settings << report.sweep->headings << report.sweep->tableNote
          << textsOf(report.sweep->plot);
    for (const QStringList& row : report.sweep->rows)
        texts << row;
    const ReportPartsDialog chooser(ReportParts{}, false, true, explorer);
    texts << textsOf(const_cast<ReportPartsDialog*>(&chooser));
    for (const QString& text : texts)
        EXPECT_EQ(unmarkedWords(text).join(' ').toStdString(), "") << text.toStdString();
}

} // namespace
