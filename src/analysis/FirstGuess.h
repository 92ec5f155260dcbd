#pragma once

#include "analysis/DataSeries.h"
#include "simulation/ModelParameters.h"

#include <string>
#include <variant>

// What a fit finds: the model's parameters and the start values.
struct ModelValues {
    Coefficients coefficients;
    PhasePoint start;
};

// Where the fit starts: close enough to the optimum that it converges without help.
//
// Along a true orbit of Lotka–Volterra d ln R/dt = a − b·F and d ln F/dt = c·R − d, which
// are linear in the coefficients. With the derivatives taken from the data by central
// differences, each equation's two coefficients are the plain linear least-squares line
// through the points that have both neighbours; the start values are the first counts of
// each series. The other models take the lines their own rates give without handling time
// and crowding (Holling III's against R·F and R², Leslie–Gower's foxes against F/R), a
// carrying capacity of twice the most rabbits counted, and no handling time or
// interference.
//
// Refused, with the reason, where the data leave a line undetermined (too few such points,
// or a population that does not vary), or give a coefficient that is not above zero.
std::variant<ModelValues, std::string> firstGuess(const DataSeries& series,
                                                  Model model = Model::LotkaVolterra);
