#include "analysis/ModelFit.h"

ModelValues FitResult::values() const {
    ModelValues values{{}, {startRabbits.value, startFoxes.value}};
    for (const CoefficientEntry& entry : CoefficientTable)
        setCoefficient(values.coefficients, entry.coefficient,
                       coefficient(entry.coefficient).value);
    return values;
}
