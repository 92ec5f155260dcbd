/*
 * Lays out a report as a PDF in memory and returns its bytes. reportPdf sets up the page, draws
 * the title, the date and the model's section, then hands each chosen part to its own section
 * function. The sections turn values into text and pass it to one shared Pages, which remembers
 * how far down the current page the next piece goes. Pieces therefore appear in the order of the
 * calls, and one that does not fit starts a new page. Pictures are recorded as drawing commands
 * and played back, so they stay vectors.
 */
#include "export/Report.h"

#include "export/ParameterWords.h"
#include "simulation/Models.h"

#include "export/FitVerdictText.h"
#include "export/ReadableNumber.h"
#include "formats/MetafileCanvas.h"
#include "formats/PainterPlayback.h"
#include "platform/ScreenFonts.h"
#include "simulation/Models.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The report is laid out in points.
constexpr int PointsPerInch = 72;
constexpr double Margin = 56;
constexpr double BodyPoints = 10;
constexpr double HeadingPoints = 13;
constexpr double TitlePoints = 20;
constexpr double Gap = 8;
// Vector pictures are recorded at four times their screen size, as their files are.
constexpr int PictureScale = 4;

// The report's words, in the language the program speaks.
class ReportText {
    Q_DECLARE_TR_FUNCTIONS(ReportText)
};

// Numbers to the digits a reader needs; the session and the tables keep them exactly.
QString number(double value) {
    return QString::fromStdString(readableNumber(value));
}

QString count(double value) {
    return QString::fromStdString(readableCount(value));
}

// There is no default case, so a compiler can warn of a Method added without a caption; a value
// outside the cases gives an empty string.
QString methodCaption(Method method) {
    switch (method) {
    case Method::Euler:
        return ReportText::tr("explicit Euler");
    case Method::SemiImplicit:
        return ReportText::tr("semi-implicit (symplectic) Euler");
    case Method::Heun:
        return ReportText::tr("Heun's method, second order");
    case Method::Rk4:
        return ReportText::tr("classic Runge-Kutta, fourth order");
    case Method::Rk45:
        return ReportText::tr("adaptive Dormand-Prince 5(4)");
    }
    return {};
}

// A parameter's line in the fit's section, by its symbol.
QString parameterFitLine(std::string_view symbol, const QString& value) {
    // Both texts go into one arg call, which fills the markers in a single pass, so a percent sign
    // and digit inside the first is not taken for a marker.
    return ReportText::tr("%1: %2").arg(QLatin1String(symbol.data(), qsizetype(symbol.size())),
                                        value);
}

QString fitted(const FittedValue& value) {
    return QString::fromStdString(readableFitted(value));
}

QString share(double value) {
    return QString::fromStdString(readableShare(value));
}

// Lays text and pictures down the pages, a new page where the next does not fit.
class Pages {
public:
    // The page's size is read once here, so the writer must have its resolution, page size and
    // margins before a Pages is made.
    Pages(QPdfWriter& writer, QPainter& painter)
        : writer_(writer), painter_(painter), width_(writer.width()), height_(writer.height()),
          y_(Margin) {
        painter_.setFont(font(BodyPoints));
    }

    double textWidth() const { return width_ - 2 * Margin; }

    void title(const QString& text) { line(text, TitlePoints, true); }
    // A heading stays on the page of what follows it, whose height is given.
    void heading(const QString& text, double following = 0) {
        y_ += Gap;
        room(QFontMetricsF(font(HeadingPoints, true), &writer_).height() * 1.15 + following);
        line(text, HeadingPoints, true);
    }
    // A paragraph, its words wrapped to the text's width.
    void line(const QString& text, double points = BodyPoints, bool bold = false) {
        row({text}, {0}, points, bold);
    }
    // A row of columns, each column beginning at its share of the text's width and its words
    // wrapped within it; the row as high as its highest cell.
    void row(const QStringList& cells, const std::vector<double>& columns,
             double points = BodyPoints, bool bold = false, int wrap = Qt::TextWordWrap) {
        // Measuring comes first and drawing second: the row's height is known only after all its
        // cells are wrapped, and the page may change before the first is drawn. columns needs a
        // share for each cell.
        const QFont shown = font(points, bold);
        const QFontMetricsF metrics(shown, &writer_);
        std::vector<QRectF> places;
        double height = metrics.height();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const double left = Margin + textWidth() * columns[std::size_t(i)];
            // A cell ends 6 points before the next column, the last one at the right margin. On a
            // page 595 points wide the text is 483 wide, so shares 0 and 0.5 begin at 56 and
            // 297.5, and the first cell wraps at 291.5.
            const double right = i + 1 < cells.size()
                                     ? Margin + textWidth() * columns[std::size_t(i) + 1] - 6
                                     : width_ - Margin;
            const QRectF place(left, 0, right - left, height_);
            height = std::max(height, metrics.boundingRect(place, wrap, cells[i]).height());
            places.push_back(place);
        }
        room(height);
        painter_.setFont(shown);
        painter_.setPen(Qt::black);
        for (qsizetype i = 0; i < cells.size(); ++i)
            painter_.drawText(places[std::size_t(i)].translated(0, y_),
                              wrap | Qt::AlignLeft | Qt::AlignTop, cells[i]);
        y_ += height + metrics.height() * 0.2;
    }
    double pictureHeight(const GraphPicture& picture) const {
        // The product comes before the division, so the integer sizes divide as doubles: a picture
        // 600 by 400 in a text 483 wide becomes 483 * 400 / 600 = 322 high. The picture's width
        // must not be zero.
        return textWidth() * picture.size.height() / picture.size.width();
    }
    // The picture drawn anew as vectors, the text's width wide.
    void picture(const GraphPicture& picture) {
        const QSize size = picture.size;
        const double width = textWidth();
        const double height = pictureHeight(picture);
        // Must come before the translation, which uses the y_ that a new page resets.
        room(height);
        formats::MetafileCanvas recording(PictureScale * size.width(), PictureScale * size.height(),
                                          QStringLiteral("times new roman"));
        picture.draw(recording, PictureScale);
        painter_.save();
        painter_.translate(Margin, y_);
        // Shrinks the recording to its place. A picture 600 by 400 is recorded at 2400 by 1600,
        // and a height of 322 gives 322 / 1600 = 0.20125, the same as 483 / 2400 across, so
        // nothing is stretched.
        painter_.scale(width / recording.width(), height / (PictureScale * size.height()));
        painter_.setFont(platform::windowFont());
        formats::paintDrawing(recording.drawing(), recording.fontFace(), painter_);
        // Takes back the translation, scale and font, without which later rows would be drawn
        // shrunk and out of place.
        painter_.restore();
        y_ += height + Gap;
    }

private:
    // Moves a piece whole to the next page. On a page 842 points high the text ends at 786: at y_
    // 500 a picture 322 high would reach 822, so a new page begins and y_ returns to 56.
    void room(double needed) {
        if (y_ + needed <= height_ - Margin)
            return;
        if (!writer_.newPage())
            throw std::runtime_error("The report's next page cannot be begun");
        y_ = Margin;
    }
    QFont font(double points, bool bold = false) const {
        QFont shown(QStringLiteral("Liberation Sans"));
        shown.setPointSizeF(points);
        shown.setBold(bold);
        return shown;
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    double width_;
    double height_;
    double y_;
};

// A model other than Lotka–Volterra by its caption and name, its equations, and each
// parameter by its symbol, caption and value.
void parameterLines(Pages& pages, const Coefficients& k) {
    // The function is called with ::, since the loop's variable of the same name hides it. Its
    // result is dereferenced unchecked, as each symbol comes from the entry of k's own model.
    for (const ParameterEntry& parameter : entryOf(k.model).parameters)
        pages.line(parameterReportLine(k.model, parameter.symbol,
                                       number(*::parameter(k, parameter.symbol))));
}

void otherModelLines(Pages& pages, const Coefficients& k) {
    const ModelEntry& entry = entryOf(k.model);
    pages.line(QStringLiteral("%1 (%2)").arg(
        modelCaption(k.model),
        QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()))));
    for (const std::string_view equation : entry.equations)
        pages.line(QString::fromUtf8(equation.data(), qsizetype(equation.size())));
    parameterLines(pages, k);
}

void modelSection(Pages& pages, const ReportContents& c) {
    pages.heading(ReportText::tr("The model"));
    const Coefficients& k = c.model.coefficients;
    if (k.model == Model::LotkaVolterra) {
        pages.line(ReportText::tr(
            "dR/dt = a R - b R F and dF/dt = c R F - d F, for R rabbits and F foxes."));
        parameterLines(pages, k);
    } else {
        otherModelLines(pages, k);
    }
    QString method = ReportText::tr("Method: %1, steps of %2 time units")
                         .arg(methodCaption(c.model.method), number(c.model.step));
    if (c.model.method == Method::Rk45)
        method += ReportText::tr(", relative tolerance %1").arg(number(c.model.tolerance));
    pages.line(method);
    pages.line(ReportText::tr("Start values: %1 rabbits, %2 foxes")
                   .arg(count(c.start.rabbits), count(c.start.foxes)));
    if (!c.dataName.isEmpty())
        pages.line(ReportText::tr("Data: %1").arg(c.dataName));
}

void picturesSection(Pages& pages, const ReportContents& c) {
    // The picture's height goes with the heading, so a picture too high for the rest of the page
    // takes its heading along to the next.
    pages.heading(ReportText::tr("The main graph"), pages.pictureHeight(c.graph));
    pages.picture(c.graph);
    // The main graph's words are the window's own; the page says them in its language.
    pages.line(ReportText::tr("Foxes on the left scale, in dark red; rabbits in thousands on "
                              "the right scale, in blue; time runs to the right, over the "
                              "run's steps."),
               BodyPoints - 1);
    for (const auto& [heading, picture] :
         {std::pair{ReportText::tr("The time plot"), &c.timePlot},
          std::pair{ReportText::tr("The phase plane"), &c.phasePlane}}) {
        pages.heading(heading, pages.pictureHeight(*picture));
        pages.picture(*picture);
    }
}

QString runNumbers(const std::vector<int>& numbers) {
    QStringList named;
    for (const int number : numbers)
        named << QStringLiteral("#%1").arg(number);
    return named.join(QStringLiteral(", "));
}

void runsSection(Pages& pages, const ReportContents& c) {
    pages.heading(ReportText::tr("The runs shown"));
    // Written before the check for no runs, so a report whose runs are all hidden still names
    // them.
    if (!c.hiddenRuns.empty())
        pages.line(ReportText::tr("Hidden in the Explorer, and so left out: %1.")
                       .arg(runNumbers(c.hiddenRuns)),
                   BodyPoints - 1);
    if (c.runs.empty()) {
        pages.line(ReportText::tr("No run is shown."));
        return;
    }
    // Where each column begins, as a share of the text's width, one for each cell of the rows
    // below. The run's label gets the first half.
    const std::vector<double> columns{0, 0.5, 0.62, 0.75, 0.87};
    const double points = BodyPoints - 1;
    pages.row({ReportText::tr("Run"), ReportText::tr("Drift"), ReportText::tr("Measured period"),
               ReportText::tr("True period"), ReportText::tr("Half-step change")},
              columns, points, true);
    for (const ReportRun& run : c.runs)
        pages.row({run.label, run.drift, run.measuredPeriod, run.truePeriod, run.halfStepChange},
                  columns, points);
    pages.line(
        ReportText::tr("Periods in time units. Drift: how much a run's orbit grew; the true system "
                       "keeps to its orbit. Half-step change: how far a run's end moves when its "
                       "step is halved."),
        BodyPoints - 1);
}

void fitSection(Pages& pages, const FitResult& fit) {
    pages.heading(ReportText::tr("The fit to the data"));
    // The symbols come from the model that was fitted, and fit.coefficients is read by the same
    // index, so both must keep that model's order.
    const auto parameters = entryOf(fit.model).parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        pages.line(parameterFitLine(parameters[i].symbol, fitted(fit.coefficients[i])));
    pages.line(ReportText::tr("Start rabbits: %1").arg(fitted(fit.startRabbits)));
    pages.line(ReportText::tr("Start foxes: %1").arg(fitted(fit.startFoxes)));
    pages.line(
        ReportText::tr("Sum of squares: %1; R\u00B2 rabbits %2, foxes %3")
            .arg(number(fit.sumOfSquares), share(fit.rSquaredRabbits), share(fit.rSquaredFoxes)));
    pages.line((fit.converged ? ReportText::tr("Converged in %1 iterations")
                              : ReportText::tr("Did not converge (%1 iterations)"))
                   .arg(fit.iterations) +
               QStringLiteral(": ") + fitVerdictText(fit.verdict));
}

void sweepSection(Pages& pages, const ReportSweep& sweep) {
    pages.heading(ReportText::tr("The sweep"));
    for (const QString& setting : sweep.settings)
        pages.line(setting);
    pages.heading(ReportText::tr("The sweep plot"), pages.pictureHeight(sweep.plot));
    pages.picture(sweep.plot);
    // With no rows the table, its headings and the note are left out, and the settings and the
    // plot stay.
    if (sweep.rows.empty())
        return;
    // Columns of equal width: five headings begin at 0, 0.2, 0.4, 0.6 and 0.8. No row may have
    // more cells than there are headings, since each cell looks up its share here.
    std::vector<double> columns;
    for (qsizetype i = 0; i < sweep.headings.size(); ++i)
        columns.push_back(double(i) / double(sweep.headings.size()));
    const double points = BodyPoints - 2;
    // A number too long for its column goes on within it, on the next line.
    const int wrap = Qt::TextWrapAnywhere;
    pages.heading(ReportText::tr("The sweep's runs"));
    pages.row(sweep.headings, columns, points, true);
    for (const QStringList& row : sweep.rows)
        pages.row(row, columns, points, false, wrap);
    if (!sweep.tableNote.isEmpty())
        pages.line(sweep.tableNote, BodyPoints - 1);
}

} // namespace

QByteArray reportPdf(const ReportContents& c, const QPageSize& paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Veltrane"));
        writer.setTitle(ReportText::tr("Veltrane report"));
        // At 72 units an inch one unit is one point, so the layout's numbers and the font sizes
        // share a measure. An A4 page is then about 595 by 842.
        writer.setResolution(PointsPerInch);
        writer.setPageSize(paper);
        // Without margins the writer's size is the whole paper, from which Pages takes off its own
        // Margin.
        writer.setPageMargins(QMarginsF());
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("The report cannot be drawn");
        Pages pages(writer, painter);
        pages.title(ReportText::tr("Veltrane report"));
        pages.line(c.locale.toString(c.made, QLocale::LongFormat));
        modelSection(pages, c);
        if (c.parts.pictures)
            picturesSection(pages, c);
        if (c.parts.runs)
            runsSection(pages, c);
        // A fit that was chosen but does not exist is passed over silently, and c.fit is
        // dereferenced only when it holds one.
        if (c.parts.fit && c.fit)
            fitSection(pages, *c.fit);
        if (c.parts.sweep && c.sweep)
            sweepSection(pages, *c.sweep);
        // Finishes the document, and the block's end then destroys the writer, so the bytes
        // returned below hold the whole PDF.
        painter.end();
    }
    return bytes;
}
