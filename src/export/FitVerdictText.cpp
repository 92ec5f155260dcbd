/*
 * Turns the solver's verdict into a sentence for the reader: fitEndingOf sorts the raw text into
 * an ending, and each recognised ending has its own translated wording. A verdict of no known kind
 * is passed through spoken instead.
 */
#include "export/FitVerdictText.h"

#include "analysis/FitEnding.h"
#include "export/SpokenPhrase.h"

#include <QCoreApplication>

namespace {

class FitVerdict {
    Q_DECLARE_TR_FUNCTIONS(FitVerdict)
};

QString sentence(QString text) {
    // An empty text stays empty instead of becoming a lone full stop, and a text that already ends
    // in one gets no second.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

} // namespace

QString fitVerdictText(const std::string& verdict) {
    switch (fitEndingOf(verdict)) {
    case FitEnding::SumSettled:
        return FitVerdict::tr("Settled: a further step lowers the sum of squares by next to "
                              "nothing.");
    case FitEnding::SlopeFlat:
        return FitVerdict::tr("Settled at a minimum: no small change of the values lowers the "
                              "sum of squares.");
    case FitEnding::ValuesSettled:
        return FitVerdict::tr("Settled: a further step changes the fitted values by next to "
                              "nothing.");
    case FitEnding::IterationsSpent:
        return FitVerdict::tr("The solver reached its limit of iterations before the values "
                              "settled.");
    case FitEnding::Stopped:
        return FitVerdict::tr("The fit was stopped before it settled.");
    case FitEnding::ModelFailed:
        return FitVerdict::tr("The model could not be computed at the values the solver tried.");
    case FitEnding::SolverMissing:
        // The reason is what follows the SolverMissingVerdict prefix. substr throws if the verdict
        // is shorter than that prefix, so this case relies on fitEndingOf choosing it only for
        // longer or equal texts.
        return sentence(
            FitVerdict::tr("The fit's solver cannot be loaded: %1")
                .arg(QString::fromStdString(verdict.substr(SolverMissingVerdict.size()))));
    case FitEnding::Other:
        break;
    }
    return sentence(spoken(Phrase{verdict.c_str(), {}}));
}
