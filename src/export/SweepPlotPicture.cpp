#include "export/SweepPlotPicture.h"

#include "graph/GraphColors.h"
#include "graph/SweepPlotDrawing.h"
#include "platform/RasterCanvas.h"

#include <limits>

namespace {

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

SweepPlotAxis plotAxisOf(const SweepAxis& axis) {
    SweepPlotAxis shown{sweepQuantityTitle(axis.quantity), {}, axis.logarithmic};
    shown.values.reserve(std::size_t(axis.count));
    for (int i = 0; i < axis.count; ++i)
        shown.values.push_back(axis.valueAt(i));
    return shown;
}

} // namespace

std::string sweepQuantityTitle(SweepQuantity quantity) {
    switch (quantity) {
    case SweepQuantity::Rabbits:
        return "Rabbits at the start";
    case SweepQuantity::Foxes:
        return "Foxes at the start";
    case SweepQuantity::RabbitGrowth:
        return "a, rabbit growth (per time unit)";
    case SweepQuantity::Predation:
        return "b, predation (per rabbit, fox and time unit)";
    case SweepQuantity::FoxGain:
        return "c, fox gain (per rabbit, fox and time unit)";
    case SweepQuantity::FoxDeath:
        return "d, fox death (per time unit)";
    case SweepQuantity::Step:
        return "Step (time units)";
    case SweepQuantity::Tolerance:
        return "Tolerance of rk45 (relative)";
    }
    return {};
}

std::string sweepFigureTitle(SweepFigure figure) {
    switch (figure) {
    case SweepFigure::EndRabbits:
        return "Rabbits at the end";
    case SweepFigure::EndFoxes:
        return "Foxes at the end";
    case SweepFigure::LeastRabbits:
        return "Fewest rabbits";
    case SweepFigure::MostRabbits:
        return "Most rabbits";
    case SweepFigure::LeastFoxes:
        return "Fewest foxes";
    case SweepFigure::MostFoxes:
        return "Most foxes";
    case SweepFigure::MeasuredPeriod:
        return "Measured period (time units)";
    case SweepFigure::Drift:
        return "Drift (%)";
    case SweepFigure::HalfStepChange:
        return "Half-step change (%)";
    }
    return {};
}

SweepPlot sweepPlotOf(const SweepPlan& plan, std::span<const RunNumbers> numbers,
                      SweepFigure figure, const SweepPoint& present) {
    SweepPlot plot;
    for (const SweepAxis& axis : plan.axes) {
        plot.axes.push_back(plotAxisOf(axis));
        plot.present.push_back(valueOf(axis.quantity, present));
    }
    plot.figures.reserve(numbers.size());
    for (const RunNumbers& run : numbers)
        plot.figures.push_back(
            figureOf(run, figure).value_or(std::numeric_limits<double>::quiet_NaN()));
    plot.figureTitle = sweepFigureTitle(figure);
    plot.curveColor = curveColorOf(figure);
    return plot;
}

GraphPicture sweepPlotPicture(SweepPlot plot, QSize size, const QImage& screenPicture) {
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
        const platform::RasterCanvas::Batch batch(screen);
        DrawSweepPlot(screen, platform::ScreenScale, size.width(), size.height(), plot);
    }
    return sweepPlotPicture(std::move(plot), size, screen.image());
}
