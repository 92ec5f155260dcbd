#include "explorer/panels/DataPanel.h"

#include "analysis/BuiltInSeries.h"
#include "analysis/QuotedText.h"
#include "export/SpokenPhrase.h"
#include "export/SpokenSeries.h"
#include "export/TableFormText.h"
#include "lab/MessageText.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "widgets/PanelButton.h"
#include "widgets/WrappedText.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <stdexcept>

namespace {

// "Lynx and hare, 1900–1920: 21 points from 1900 to 1920 (years)", its words spoken, and for
// a file, on a line of its own, how its table was read. A name or unit from a file or a
// session shows its beginning only, so that the Explorer's width never follows it; all values
// go in at once, so that a "%2" in a name stays as it is.
QString summaryOf(const DataSeries& given) {
    const DataSeries series = spokenSeries(given);
    const auto text = [](const std::string& words) { return QString::fromStdString(words); };
    const QString summary =
        DataPanel::tr("%1: %2 points from %3 to %4 (%5)")
            .arg(excerptOf(text(series.name)), QString::number(series.points.size()),
                 text(platform::shortestText(series.points.front().time)),
                 text(platform::shortestText(series.points.back().time)),
                 excerptOf(text(series.timeUnit)));
    return series.form ? summary + QLatin1Char('\n') + tableFormText(*series.form) : summary;
}

QString noDataText() {
    return DataPanel::tr(
        "No data: open a series to show it over the runs and fit the model to it.");
}

// What the panel may say of the data: nothing held, each built-in series, and a file whose
// name is as long as it shows.
QStringList summariesSaid() {
    QStringList said{noDataText()};
    for (const BuiltInSeries& series : builtInSeries())
        said << summaryOf(series.series());
    DataSeries file;
    file.name = std::string(ExcerptCharacters + 1, '0');
    file.timeUnit = QT_TRANSLATE_NOOP("DataSeries", "time units");
    file.points = {{-1.2345678901234567e-300, 1, 1}, {1.2345678901234567e+300, 1, 1}};
    said << summaryOf(file);
    return said;
}

} // namespace

DataPanel::DataPanel(ExplorerHost& host, QWidget* parent)
    : QGroupBox(DataPanel::tr("Data"), parent), host_(host),
      openDialog_(DataPanel::tr("Open Data"), {DataPanel::tr("Data files (*.csv *.tsv *.txt)"),
                                               DataPanel::tr("All files (*)")}) {
    open_ = panelButton(this, DataPanel::tr("&Open Data…"),
                        DataPanel::tr("Counts of prey and predator over time, shown over the runs "
                                      "and fitted to: a built-in series or a CSV or TSV file"));
    openMenu_ = new QMenu(open_);
    for (const BuiltInSeries& series : builtInSeries())
        connect(openMenu_->addAction(spokenName(series)), &QAction::triggered, this,
                [this, &series] { platform::runHandler([&] { openBuiltIn(series); }); });
    openMenu_->addSeparator();
    connect(openMenu_->addAction(DataPanel::tr("From a &file…")), &QAction::triggered, this,
            [this] { platform::runHandler([this] { openFileClicked(); }); });
    open_->setMenu(openMenu_);
    clear_ = panelButton(this, DataPanel::tr("Cl&ear"), DataPanel::tr("Let the data go"));
    summary_ = new WrappedText(panelTextWidth(*this), this);
    summary_->setTextFormat(Qt::PlainText);
    summary_->keepRoomFor(summariesSaid());
    auto* grid = new QGridLayout(this);
    grid->addWidget(open_, 0, 0);
    grid->addWidget(clear_, 0, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(summary_, 1, 0, 1, 3);

    connect(clear_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { clearClicked(); }); });
    follow(true);
}

void DataPanel::follow(bool changeable) {
    const LoadedSeries& data = host_.data();
    open_->setEnabled(changeable);
    clear_->setEnabled(changeable && data.series());
    if (data.changes() == shownChanges_)
        return;
    shownChanges_ = data.changes();
    summary_->setWrappedText(data.series() ? summaryOf(*data.series()) : noDataText());
}

void DataPanel::openBuiltIn(const BuiltInSeries& series) {
    load(std::string(series.key));
}

void DataPanel::openFileClicked() {
    if (!openDialog_.Execute(this))
        return;
    // A file is named to the system by its bytes.
    load(QFile::encodeName(openDialog_.FileName).toStdString());
}

void DataPanel::clearClicked() {
    host_.data().clear();
    host_.lastFit().reset();
}

void DataPanel::load(const std::string& source) {
    if (const std::optional<DataError> error = host_.data().load(source))
        throw std::runtime_error(spoken(*error).toStdString());
    host_.lastFit().reset();
}
