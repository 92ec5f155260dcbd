#include "graph/SweepPlotLayout.h"
#include "graph/PictureText.h"

#include "graph/AxisRange.h"
#include "graph/RunPalette.h"
#include "graph/SweepColorScale.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SpaceLeft = 57;
constexpr int SpaceRightOfCurve = 28;
// Right of a colour map: the gap, the colour bar and its labels.
constexpr int BarGap = 12;
constexpr int BarWidth = 14;
constexpr int SpaceRightOfMap = BarGap + BarWidth + 62;
// The titles of the scales stand this far above the plot area, clear of its top label.
constexpr int TitlesAbove = 22;
constexpr int SpaceUnderLegend = 26;
constexpr int TitleLineHeight = 13;
constexpr int SpaceUnderPlot = 33;
// Wider than any character of the titles' font takes on average, so titles never meet.
constexpr int TitleCharacterWidth = 6;
// Beyond the farthest figure up the plot area, as a share of the figures' spread.
constexpr double FigureMargin = 0.05;
// A value or figure alone stands in the middle of a span of its own size's tenth.
constexpr double LoneValueShare = 0.05;
// A spread this small beside the figures is no spread: the figures are one.
constexpr double NoSpread = 1e-9;

long double measureOf(double value, bool logarithmic) {
    return logarithmic ? std::log10((long double)value) : (long double)value;
}

SweepScale scaleOf(const SweepPlotAxis& axis) {
    SweepScale scale;
    scale.logarithmic = axis.logarithmic;
    scale.slotCount = std::max(int(axis.values.size()), 1);
    if (axis.values.empty())
        return scale;
    const long double first = measureOf(axis.values.front(), axis.logarithmic);
    const long double last = measureOf(axis.values.back(), axis.logarithmic);
    scale.falling = first > last;
    const long double low = std::min(first, last);
    const long double high = std::max(first, last);
    long double half = (high - low) / std::max(scale.slotCount - 1, 1) / 2;
    if (!(half > 0))
        half = low != 0 ? std::fabs(low) * LoneValueShare : 0.5L;
    scale.low = low - half;
    scale.high = high + half;
    return scale;
}

// The span the figures take, widened by the margin's share of their spread on each side, not
// below zero unless a figure is; a single figure's span is its own size's tenth, or 2 about
// zero.
void spanFigures(SweepPlotLayout& layout, const std::vector<double>& figures, double margin) {
    Extent extent;
    for (const double figure : figures)
        extent.add(figure);
    if (extent.empty())
        extent = {0, 0};
    const double spread = extent.high - extent.low;
    const double magnitude = std::max(std::fabs(extent.low), std::fabs(extent.high));
    double widen = spread * margin;
    if (spread <= magnitude * NoSpread)
        widen = magnitude > 0 ? magnitude * LoneValueShare : 1;
    layout.figureLow = extent.low >= 0 ? std::max(extent.low - widen, 0.0) : extent.low - widen;
    layout.figureHigh = extent.high + widen;
}

long double along(const SweepScale& scale, double value) {
    return (measureOf(value, scale.logarithmic) - scale.low) / (scale.high - scale.low);
}

int titleWidth(const std::string& title) {
    return TitleCharacterWidth * int(title.size());
}

bool within(const SweepPlotAxis& axis, double value) {
    return !axis.values.empty() && value >= std::min(axis.values.front(), axis.values.back()) &&
           value <= std::max(axis.values.front(), axis.values.back());
}

} // namespace

bool presentShown(const SweepPlot& plot) {
    if (plot.present.size() != plot.axes.size())
        return false;
    for (std::size_t i = 0; i < plot.axes.size(); ++i)
        if (!within(plot.axes[i], plot.present[i]))
            return false;
    return true;
}

std::vector<LegendEntry> sweepPlotLegend(const SweepPlot& plot) {
    using Sample = LegendEntry::Sample;
    const bool map = plot.axes.size() == 2;
    std::vector<LegendEntry> entries;
    if (map)
        entries.push_back({Sample::FilledSquare, UndefinedFigureColor,
                           PictureText::tr("Figure undefined").toStdString()});
    else
        entries.push_back({Sample::Line, plot.curveColor, plot.figureTitle});
    if (presentShown(plot)) {
        const std::string present = PictureText::tr("Present model").toStdString();
        entries.push_back(map ? LegendEntry{Sample::Square, platform::clBlack, present}
                              : LegendEntry{Sample::DashedLine, TrueOrbitColor, present});
    }
    return entries;
}

SweepPlotLayout sweepPlotLayout(const SweepPlot& plot, int width, int height) {
    const bool map = plot.axes.size() == 2;
    SweepPlotLayout layout;
    layout.left = SpaceLeft;
    layout.right = std::max(width - (map ? SpaceRightOfMap : SpaceRightOfCurve), layout.left + 1);
    const int rows = legendRows(sweepPlotLegend(plot), layout.left, layout.right);
    layout.titlesTop = SweepLegendTop + LegendRowHeight * rows + SpaceUnderLegend - TitlesAbove;
    layout.barTitleTop = layout.titlesTop;
    // The second quantity's title from the left, the figure's over the colour bar to the
    // right: where they would meet, the figure's goes a line higher.
    if (map &&
        2 + titleWidth(plot.axes[1].title) + BarGap > width - 2 - titleWidth(plot.figureTitle)) {
        layout.titlesTop += TitleLineHeight;
    }
    layout.top = layout.titlesTop + TitlesAbove;
    layout.bottom = std::max(height - SpaceUnderPlot, layout.top + 1);
    layout.barLeft = layout.right + BarGap;
    layout.barRight = layout.barLeft + BarWidth;
    if (!plot.axes.empty())
        layout.across = scaleOf(plot.axes[0]);
    if (map)
        layout.up = scaleOf(plot.axes[1]);
    spanFigures(layout, plot.figures, map ? 0 : FigureMargin);
    return layout;
}

long double sweepX(const SweepPlotLayout& layout, double value, int scale) {
    return (layout.left + along(layout.across, value) * (layout.right - layout.left)) * scale;
}

long double sweepY(const SweepPlotLayout& layout, double value, int scale) {
    return (layout.bottom - along(layout.up, value) * (layout.bottom - layout.top)) * scale;
}

long double figureY(const SweepPlotLayout& layout, double figure, int scale) {
    const long double share = ((long double)figure - layout.figureLow) /
                              ((long double)layout.figureHigh - layout.figureLow);
    return (layout.bottom - share * (layout.bottom - layout.top)) * scale;
}

int slotLeft(const SweepPlotLayout& layout, int slot, int scale) {
    const long double width = layout.right - layout.left;
    return int(platform::Round((layout.left + width * slot / layout.across.slotCount) * scale));
}

int slotBottom(const SweepPlotLayout& layout, int slot, int scale) {
    const long double height = layout.bottom - layout.top;
    return int(platform::Round((layout.bottom - height * slot / layout.up.slotCount) * scale));
}

int slotOf(const SweepScale& scale, int index) {
    return scale.falling ? scale.slotCount - 1 - index : index;
}

std::optional<std::int64_t> sweepIndexAt(const SweepPlot& plot, const SweepPlotLayout& layout,
                                         int x, int y) {
    if (plot.axes.empty() || x < layout.left || x >= layout.right || y < layout.top ||
        y >= layout.bottom)
        return std::nullopt;
    const SweepScale& across = layout.across;
    const int column = std::min(
        int((long long)(x - layout.left) * across.slotCount / (layout.right - layout.left)),
        across.slotCount - 1);
    std::int64_t index = slotOf(across, column);
    if (plot.axes.size() == 2) {
        const SweepScale& up = layout.up;
        const long long fromBottom = layout.bottom - y;
        const long long height = layout.bottom - layout.top;
        const int row = std::clamp(int((fromBottom * up.slotCount + height - 1) / height) - 1, 0,
                                   up.slotCount - 1);
        index = index * up.slotCount + slotOf(up, row);
    }
    if (index >= std::int64_t(plot.figures.size()))
        return std::nullopt;
    return index;
}
