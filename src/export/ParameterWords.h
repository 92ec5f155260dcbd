#pragma once

#include "simulation/ModelKind.h"

#include <QCoreApplication>
#include <QString>

#include <string_view>

// The one place where the models and their parameters are put in words for people: each
// model's caption and the behaviour its defaults show, and each parameter's caption and
// meaning by (model, symbol). ParameterWords::tr("…") is their translation context; the
// functions give the words in the language the program speaks.
class ParameterWords {
    Q_DECLARE_TR_FUNCTIONS(ParameterWords)
};

// "Lotka–Volterra", "Rosenzweig–MacArthur (Holling type II)", …
QString modelCaption(Model model);
// What the model's defaults show, as a sentence.
QString modelBehaviour(Model model);

// A parameter in a few words ("carrying capacity"), and what it is, with its unit ("the most
// rabbits the land feeds without foxes, in rabbits"). Empty for a symbol the model lacks.
QString parameterCaption(Model model, std::string_view symbol);
QString parameterMeaning(Model model, std::string_view symbol);
// The caption most models give the symbol, where no model is in view.
QString parameterCaption(std::string_view symbol);
