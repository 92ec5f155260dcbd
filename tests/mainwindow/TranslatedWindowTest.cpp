// The program in each language it speaks: the main window's texts keep to their places, a
// run, a save and the Explorer work, the numbers written stay what they are in English, and
// the command line's help is said in the language asked for.
#include "analysis/BuiltInSeries.h"
#include "app/HelpWindow.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/panels/DataPanel.h"
#include "explorer/panels/FitPanel.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/LabFilesPanel.h"
#include "explorer/panels/ModelPanel.h"
#include "explorer/sweep/SweepRowsModel.h"
#include "export/SpokenPhrase.h"
#include "export/TimeUnitWords.h"
#include "lab/Language.h"
#include "mainwindow/MainWindow.h"
#include "platform/ErrorReport.h"
#include "support/BuiltProgram.h"
#include "support/SpokenLanguages.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The window made anew once the language is spoken.
class TranslatedWindow : public WindowFixture, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        window.reset();
        speak(*qApp, GetParam());
        window = std::make_unique<MainWindow>();
        WindowFixture::SetUp();
    }
    void TearDown() override {
        window.reset();
        speak(*qApp, QString());
    }

    // The text as the catalogue says it; in English, the source itself.
    static QString said(const char* context, const char* source) {
        return QCoreApplication::translate(context, source);
    }

    // The part of the window a text of the window's own may fill: the panel or frame it is
    // drawn in, inside its edge.
    QRect roomFor(const QLabel* label) const {
        const QWidget* parent = label->parentWidget();
        if (parent != window.get())
            return parent->contentsRect();
        const QFrame* frame = window->startValueFrame();
        if (frame->geometry().intersects(label->geometry()))
            return frame->geometry().marginsRemoved(
                QMargins(frame->frameWidth(), frame->frameWidth(), frame->frameWidth(),
                         frame->frameWidth()));
        return window->rect();
    }
};

// Every label stays inside its frame and clear of every other control; every button's
// caption fits its button.
TEST_P(TranslatedWindow, TheMainWindowsTextsFitTheirPlaces) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    ASSERT_GE(labels.size(), 10);
    for (const QLabel* label : labels) {
        const std::string name =
            label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"";
        EXPECT_TRUE(roomFor(label).contains(label->geometry())) << name;
        for (const QObject* other : label->parentWidget()->children()) {
            const auto* control = qobject_cast<const QWidget*>(other);
            if (!control || control == label || !control->isVisible() ||
                control == window->startValueFrame())
                continue;
            EXPECT_FALSE(label->geometry().intersects(control->geometry()))
                << name << " overlaps " << control->objectName().toStdString();
        }
    }
    for (const QPushButton* button : {window->startButton(), window->pauseButton(),
                                      window->returnButton(), window->restoreDefaultsButton()}) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        EXPECT_LE(button->fontMetrics().horizontalAdvance(caption), button->width() - 6)
            << caption.toStdString();
    }
}

// The Explorer as it opens, at its smallest, then with data held, and again with a value refused
// at every field of its model panel: every wrapped text, a meaning beside its field or the
// refusal in its place, has the height its lines need, and so has each panel of the left column,
// whose rows would otherwise overlap.
TEST_P(TranslatedWindow, TheExplorersWrappedTextsHaveTheirLines) {
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    // Held once the Explorer shows, as a session opened then holds them: the fit's status had
    // a text before.
    platform::runHandler([&] { window->data().hold(builtInSeriesKeyed("lynx-hare")->series()); });
    explorer->resize(explorer->minimumSizeHint());
    ModelPanel* panel = explorer->modelPanel();
    const auto expectEveryPanelItsHeight = [&](const char* when) {
        const std::vector<const QWidget*> column = {
            panel, explorer->dataPanel(), explorer->fitPanel(), explorer->labFilesPanel()};
        for (const QWidget* part : column) {
            const int needed = part->hasHeightForWidth() ? part->heightForWidth(part->width())
                                                         : part->minimumSizeHint().height();
            EXPECT_GE(part->height(), needed) << part->metaObject()->className() << " " << when;
        }
    };
    QApplication::processEvents();
    expectEveryPanelItsHeight("as it opens");
    panel->methodChoice()->setFocus();
    QTest::keyClick(panel->methodChoice(), Qt::Key_End);
    std::vector<QLineEdit*> fields = {panel->stepField(), panel->toleranceField()};
    for (int i = 0; i < 4; ++i)
        fields.push_back(panel->coefficientField(i));
    for (QLineEdit* field : fields) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, "x");
        QTest::keyClick(field, Qt::Key_Return);
    }
    QApplication::processEvents();
    int wrapped = 0;
    for (const QLabel* label : explorer->findChildren<QLabel*>()) {
        if (!label->wordWrap() || !label->isVisible())
            continue;
        ++wrapped;
        EXPECT_GE(label->height(), label->heightForWidth(label->width()))
            << label->text().toStdString() << " at " << label->width() << " wide, "
            << label->height() << " high";
    }
    // Six refusals, the start values, the data's summary and the fit's status.
    EXPECT_GE(wrapped, 9);
    expectEveryPanelItsHeight("with every field refused");
}

// A kept run's label is whole in its list, however long the language makes the figures'
// headings, in the Explorer at its smallest: the list scrolls sideways instead.
TEST_P(TranslatedWindow, AKeptRunsLabelIsWhole) {
    ExplorerWindow* explorer = showExplorer(*window, window.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    explorer->resize(explorer->minimumSizeHint());
    QTest::mouseClick(explorer->keptRunsPanel()->runNowButton(), Qt::LeftButton);
    QApplication::processEvents();
    const QTreeWidget* list = explorer->keptRunsPanel()->list();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The room each column's texts ask for, as any item view answers it.
    const QAbstractItemView* view = list;
    for (int column = 0; column < list->columnCount(); ++column) {
        SCOPED_TRACE(list->headerItem()->text(column).toStdString());
        EXPECT_GE(list->columnWidth(column), view->sizeHintForColumn(column));
        EXPECT_GE(list->columnWidth(column), list->header()->sectionSizeHint(column));
    }
}

// A full run and its table saved through the dialog: the file holds the same numbers as in
// English, and the Explorer and the help open in the language.
TEST_P(TranslatedWindow, ARunASaveAndTheExplorerWork) {
    TempFolder folder;
    EXPECT_EQ(window->startButton()->text(), said("MainWindow", "Start"));
    QTest::mouseClick(window->startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return !window->runControl().running(); }, 60000));
    const QString saved = folder.path("run.txt");
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no save dialog";
        EXPECT_EQ(dialog->windowTitle(), said("MainWindow", "Save Numbers"));
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText(saved);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::mouseClick(window->saveNumbersButton(), Qt::LeftButton);
    const ProgramResult english = veltrane({"--table", "english.txt"}, folder.path());
    ASSERT_EQ(english.status, 0) << english.errors.toStdString();
    EXPECT_EQ(TempFolder::read(saved), TempFolder::read(folder.path("english.txt")));

    ExplorerWindow* explorer = showExplorer(*window, window.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    EXPECT_EQ(explorer->windowTitle(), said("ExplorerWindow", "Veltrane Explorer"));
    EXPECT_EQ(helpPageFor(GetParam()).endsWith(QStringLiteral(".en.html")), GetParam().isEmpty());
}

// --lang speaks the language on the command line, whatever the locale says.
TEST_P(TranslatedWindow, TheCommandLinesHelpIsSaidInTheLanguage) {
    TempFolder folder;
    const ProgramResult result =
        veltrane({"--lang", GetParam().isEmpty() ? "en" : GetParam(), "--help"}, folder.path());
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
    const QString help = QString::fromUtf8(result.output);
    const QString line = said("CommandLineText", "Show this help and exit.");
    EXPECT_TRUE(help.contains(line)) << line.toStdString();
    EXPECT_EQ(line == QLatin1String("Show this help and exit."), GetParam().isEmpty());
}

// A fault in a data file is told in the language, its place and the typed text as they are.
TEST_P(TranslatedWindow, ADataFilesFaultIsSaidInTheLanguage) {
    TempFolder folder;
    TempFolder::write(folder.path("counts.csv"), "time,prey,predator\n1,30,4\n2,3x,6\n3,40,9\n");
    const ProgramResult result = veltrane(
        {"--lang", GetParam().isEmpty() ? "en" : GetParam(), "--data", "counts.csv", "--summary"},
        folder.path());
    EXPECT_EQ(result.status, 2);
    const QString reason = spoken(Phrase{"\"%1\" is not a number.", {"3x"}});
    EXPECT_EQ(QString::fromUtf8(result.errors), "veltrane: counts.csv:3:3: " + reason + "\n");
    EXPECT_EQ(reason == QLatin1String("\"3x\" is not a number."), GetParam().isEmpty());
}

// A language the program has no catalogue for is said once on standard error, and the
// program goes on in English.
TEST(UnknownLanguage, IsSaidOnceAndEnglishIsSpoken) {
    TempFolder folder;
    const ProgramResult result =
        veltrane({"--lang", "xx", "--steps", "0", "--summary"}, folder.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors.toStdString(),
              "veltrane: --lang: Unknown language \"xx\"; English is spoken.\n");
    EXPECT_TRUE(result.output.startsWith("steps: 0\n")) << result.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, ::testing::ValuesIn(spokenLanguages()),
                         languageTestName);

// The words the program makes up from the data, the runs and the sweeps, in two languages:
// the built-in series' name and words and its unit, a kept run's label, the sweep table's
// headers, the report's date, and the name of a time unit, each as a speaker of the language
// writes them.
TEST(SpokenWords, AreTheLanguagesOwn) {
    const struct {
        const char* language;
        const char* dataLine;
        const char* label;
        const char* legend;
        const char* headers[2];
        const char* months[12];
        // The years as typed in the language, and one of them.
        const char* years;
        const char* year;
    } cases[] = {
        {"de",
         "Daten: Luchs und Hase, 1900\u20131920",
         "#1 euler, Schrittweite 5, 90000 Kaninchen, 200 F\u00fcchse",
         "Luchs und Hase, 1900-1920: Hasen",
         {"Kaninchen", "Kaninchen am Ende"},
         {"Januar", "Februar", "M\u00e4rz", "April", "Mai", "Juni", "Juli", "August", "September",
          "Oktober", "November", "Dezember"},
         "Jahre",
         "Jahr"},
        {"pt_BR",
         "Dados: Lince e lebre, 1900\u20131920",
         "#1 euler, passo 5, 90000 coelhos, 200 raposas",
         "Lince e lebre, 1900-1920: lebres",
         {"coelhos", "coelhos no fim"},
         {"janeiro", "fevereiro", "mar\u00e7o", "abril", "maio", "junho", "julho", "agosto",
          "setembro", "outubro", "novembro", "dezembro"},
         "Anos",
         "ano"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const ProgramResult result = veltrane({"--lang", c.language, "--data", "lynx-hare",
                                               "--steps", "100", "--report", "report.pdf"},
                                              folder.path());
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {folder.path("report.pdf"), "-"});
        ASSERT_TRUE(reader.waitForFinished(60000));
        // Words wrapped in the report's columns are joined again.
        const QString report = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
        for (const char* expected : {c.dataLine, c.label, c.legend})
            EXPECT_TRUE(report.contains(QString::fromUtf8(expected))) << expected << " in\n"
                                                                      << report.toStdString();
        // The month as a word of its own: "Januar" is no part of "January".
        const char* month = c.months[QDate::currentDate().month() - 1];
        EXPECT_TRUE(report.contains(
            QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(month)))))
            << month << " in\n"
            << report.toStdString();

        speak(*qApp, QString::fromLatin1(c.language));
        SweepPlan plan;
        plan.axes = {{SweepQuantity::Rabbits, 1, 2, 2, false}};
        SweepRowsModel rows;
        rows.showSweep(&plan);
        EXPECT_EQ(rows.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QString::fromUtf8(c.headers[0]));
        EXPECT_EQ(rows.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QString::fromUtf8(c.headers[1]));
        EXPECT_EQ(timeUnitTyped(QString::fromUtf8(c.years)), "years");
        EXPECT_EQ(spokenSingleTimeUnit("years"), QString::fromUtf8(c.year));
        speak(*qApp, QString());
    }
}

} // namespace
