/*
 * Decides how much of the populations a fitted axis has to show when some runs left the range.
 * Adding only stores: what stayed in range merges into one extent per population, while runs that
 * left are kept apart. The limits are applied when rabbits() or foxes() is called, so everything
 * must have been added by then. beyond() afterwards compares the unlimited extents with the
 * finished axes.
 */
#include "graph/PopulationFit.h"

#include "graph/PictureText.h"
#include "platform/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// What the fitted axis holds: `held` whole, and each extent that left the range within
// `held` widened by its width on each side (by its size, if it is one value).
template <typename ExtentOf, typename Runs>
Extent fitted(const Extent& held, const Runs& leaving, ExtentOf extentOf) {
    Extent all = held;
    const double width = held.high - held.low;
    // If 10 to 30 is held, the reach is 20 and the limits are -10 and 50: a run from 5 to 1000
    // widens the axis to 5 to 50. A single value of 40 reaches 40 each way, from 0 to 80. With
    // nothing held, or only zero, there is no size to go by and runs count whole.
    const double reach = width > 0 ? width : std::max(std::fabs(held.low), std::fabs(held.high));
    const bool bounded = !held.empty() && reach > 0;
    for (const auto& run : leaving) {
        const Extent& extent = extentOf(run);
        if (extent.empty())
            continue;
        if (!bounded) {
            all.add(extent);
            continue;
        }
        const double low = held.low - reach;
        const double high = held.high + reach;
        // Both ends are clamped, so a run lying wholly past a limit still stretches the axis up to
        // that limit.
        all.add(std::clamp(extent.low, low, high));
        all.add(std::clamp(extent.high, low, high));
    }
    return all;
}

// A null range is an axis that is not to be judged, and an empty extent has nothing to leave out;
// both count as held.
bool holds(const AxisRange* range, const Extent& extent) {
    return !range || extent.empty() || (range->min <= extent.low && extent.high <= range->max);
}

} // namespace

std::string beyondViewNote(const RunsBeyondView& runs) {
    QStringList names;
    if (runs.run)
        names << PictureText::tr("the run");
    for (const int number : runs.kept)
        names << QString::fromStdString("#" + platform::intToText(number));
    return PictureText::tr("Left the range, partly beyond the view: %1")
        .arg(names.join(QStringLiteral(", ")))
        .toStdString();
}

void PopulationFit::add(const Extent& rabbits, const Extent& foxes) {
    rabbits_.add(rabbits);
    foxes_.add(foxes);
}

void PopulationFit::addLeaving(std::optional<int> number, const Extent& rabbits,
                               const Extent& foxes) {
    leaving_.push_back({number, rabbits, foxes});
}

Extent PopulationFit::rabbits() const {
    return fitted(rabbits_, leaving_,
                  [](const Leaving& run) -> const Extent& { return run.rabbits; });
}

Extent PopulationFit::foxes() const {
    return fitted(foxes_, leaving_, [](const Leaving& run) -> const Extent& { return run.foxes; });
}

RunsBeyondView PopulationFit::beyond(const AxisRange* rabbits, const AxisRange* foxes) const {
    RunsBeyondView runs;
    for (const Leaving& run : leaving_) {
        // Leaving the view on one axis is enough, and a run that does so on both is still named
        // once.
        if (holds(rabbits, run.rabbits) && holds(foxes, run.foxes))
            continue;
        if (run.number)
            runs.kept.push_back(*run.number);
        else
            runs.run = true;
    }
    return runs;
}
