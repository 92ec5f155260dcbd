/*
 * Turns the figures of a sweep into a plot, and the plot into a picture. sweepPlotOf gathers the
 * axes, the present values, one figure per run and the titles, whose units follow the plan's
 * model. The sweepPlotPicture overloads then pair a screen picture with a function that draws the
 * same plot again at the scale it is given.
 */
#include "export/SweepPlotPicture.h"

#include "export/ParameterWords.h"

#include "export/TimeUnitWords.h"
#include "graph/PictureText.h"

#include "graph/GraphColors.h"
#include "graph/SweepPlotDrawing.h"
#include "platform/RasterCanvas.h"

#include <limits>

namespace {

// A figure of one animal takes that animal's colour; those that belong to neither, such as the
// period or the drift, fall to the default and are black.
platform::TColor curveColorOf(SweepFigure figure) {
    switch (figure) {
    case SweepFigure::EndRabbits:
    case SweepFigure::LeastRabbits:
    case SweepFigure::MostRabbits:
        return RabbitColor;
    case SweepFigure::EndFoxes:
    case SweepFigure::LeastFoxes:
    case SweepFigure::MostFoxes:
        return FoxColor;
    default:
        return platform::clBlack;
    }
}

SweepPlotAxis plotAxisOf(const SweepAxis& axis, const std::string& timeUnit) {
    SweepPlotAxis shown{sweepQuantityTitle(axis.quantity, timeUnit), {}, axis.logarithmic};
    // The count must not be negative here, since the cast would turn it into a huge size.
    shown.values.reserve(std::size_t(axis.count));
    for (int i = 0; i < axis.count; ++i)
        shown.values.push_back(axis.valueAt(i));
    return shown;
}

} // namespace

std::string sweepQuantityTitle(SweepQuantity quantity, const std::string& timeUnit) {
    // A coefficient's title takes the singular, as a rate is per one unit, while the step is a
    // length of time and takes the plural: "per year" but "Step (years)".
    const QString one = QString::fromStdString(drawnSingleTimeUnit(timeUnit));
    const QString many = QString::fromStdString(drawnTimeUnit(timeUnit));
    switch (quantity) {
    case SweepQuantity::Rabbits:
        return PictureText::tr("Rabbits at the start").toStdString();
    case SweepQuantity::Foxes:
        return PictureText::tr("Foxes at the start").toStdString();
    case SweepQuantity::Step:
        return PictureText::tr("Step (%1)").arg(many).toStdString();
    case SweepQuantity::Tolerance:
        return PictureText::tr("Tolerance of rk45 (relative)").toStdString();
    default:
        return parameterAxisTitle(nameOf(quantity), one).toStdString();
    }
}

std::string sweepFigureTitle(SweepFigure figure, const std::string& timeUnit) {
    const QString many = QString::fromStdString(drawnTimeUnit(timeUnit));
    switch (figure) {
    case SweepFigure::EndRabbits:
        return PictureText::tr("Rabbits at the end").toStdString();
    case SweepFigure::EndFoxes:
        return PictureText::tr("Foxes at the end").toStdString();
    case SweepFigure::LeastRabbits:
        return PictureText::tr("Fewest rabbits").toStdString();
    case SweepFigure::MostRabbits:
        return PictureText::tr("Most rabbits").toStdString();
    case SweepFigure::LeastFoxes:
        return PictureText::tr("Fewest foxes").toStdString();
    case SweepFigure::MostFoxes:
        return PictureText::tr("Most foxes").toStdString();
    case SweepFigure::MeasuredPeriod:
        return PictureText::tr("Measured period (%1)").arg(many).toStdString();
    case SweepFigure::Drift:
        return PictureText::tr("Drift (%)").toStdString();
    case SweepFigure::HalfStepChange:
        return PictureText::tr("Half-step change (%)").toStdString();
    }
    // Reached only by a value outside the cases above. Without a default label, a compiler can
    // warn when a new figure has no title yet.
    return {};
}

SweepPlot sweepPlotOf(const SweepPlan& plan, std::span<const RunNumbers> numbers,
                      SweepFigure figure, const SweepPoint& present) {
    SweepPlot plot;
    for (const SweepAxis& axis : plan.axes) {
        // Both lists grow in the same pass, so the present value at an index belongs to the axis
        // at that index.
        plot.axes.push_back(plotAxisOf(axis, plan.base.model.timeUnit));
        plot.present.push_back(valueOf(axis.quantity, present));
    }
    plot.figures.reserve(numbers.size());
    // An undefined figure becomes NaN instead of being skipped. Each run thus keeps its place in
    // the grid's order, and a missing figure does not shift the later ones.
    for (const RunNumbers& run : numbers)
        plot.figures.push_back(
            figureOf(run, figure).value_or(std::numeric_limits<double>::quiet_NaN()));
    plot.figureTitle = sweepFigureTitle(figure, plan.base.model.timeUnit);
    plot.curveColor = curveColorOf(figure);
    return plot;
}

GraphPicture sweepPlotPicture(SweepPlot plot, QSize size, const QImage& screenPicture) {
    // The function owns its plot and holds the size by value, so it can still draw after this call
    // has returned.
    const auto draw = [plot = std::move(plot), size](platform::Canvas& canvas, int scale) {
        DrawSweepPlot(canvas, scale, size.width(), size.height(), plot);
    };
    return GraphPicture{size, draw, screenPicture, QStringLiteral("Veltrane sweep plot"),
                        QStringLiteral("One figure of every run of a sweep over the values "
                                       "swept")};
}

GraphPicture sweepPlotPicture(SweepPlot plot, QSize size) {
    platform::RasterCanvas screen(size.width(), size.height());
    {
        // The inner block ends the batch before the image is taken from the screen below.
        const platform::RasterCanvas::Batch batch(screen);
        DrawSweepPlot(screen, platform::ScreenScale, size.width(), size.height(), plot);
    }
    // The plot is given away only here, after the drawing above has used it.
    return sweepPlotPicture(std::move(plot), size, screen.image());
}
