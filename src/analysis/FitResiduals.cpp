/*
 * Flattens a series into time spans and scaled counts, which operator() then walks for each set of
 * values tried.
 */
#include "analysis/FitResiduals.h"

FitResiduals::FitResiduals(const DataSeries& series, FitScale scale) : scale_(scale) {
    double before = 0;
    for (std::size_t i = 0; i < series.points.size(); ++i) {
        const DataPoint& point = series.points[i];
        const double time = series.modelTime(i);
        Target target{time - before, std::nullopt, std::nullopt};
        before = time;
        // Rabbits before foxes, as operator() writes its residuals: counts_[i] must belong to
        // residual i.
        for (const bool rabbits : {true, false}) {
            const std::optional<double>& count = rabbits ? point.rabbits : point.foxes;
            if (!count)
                continue;
            const double value = onScale(*count);
            (rabbits ? target.rabbits : target.foxes) = value;
            counts_.push_back(value);
            ofRabbits_.push_back(rabbits);
        }
        // Kept even when neither is counted, so that the later spans still add up.
        targets_.push_back(target);
    }
}
