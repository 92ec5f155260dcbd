/*
 * Maps each reason a run can leave the range to a phrase: a fixed source text marked for
 * translation, with the values for its placeholders beside it.
 */
#include "analysis/RangeExitPhrase.h"

#include "simulation/Rk45Method.h"

#include <string>

Phrase rangeExitPhrase(RangeExit why) {
    switch (why) {
    case RangeExit::BeyondLargest:
        return {QT_TRANSLATE_NOOP("Phrase", "a population beyond 1e300, or no number"), {}};
    case RangeExit::RabbitsBelowZero:
        return {QT_TRANSLATE_NOOP("Phrase", "rabbits below zero"), {}};
    case RangeExit::FoxesBelowZero:
        return {QT_TRANSLATE_NOOP("Phrase", "foxes below zero"), {}};
    case RangeExit::StepUnresolved:
        return {QT_TRANSLATE_NOOP("Phrase", "the adaptive method's internal step fell below "
                                            "what the step's time resolves"),
                {}};
    case RangeExit::RabbitsGone:
        return {QT_TRANSLATE_NOOP("Phrase", "no rabbits left, which the model divides by"), {}};
    // The limit fills %1 as an argument, so the marked text stays a constant literal whatever the
    // limit is.
    case RangeExit::TooManyInternalSteps:
        return {QT_TRANSLATE_NOOP("Phrase", "the adaptive method needed more than %1 internal "
                                            "steps for one step"),
                {std::to_string(MostInternalStepsPerStep)}};
    }
    // Reached only by a value that matches no case above, which gets an empty phrase.
    return {};
}
