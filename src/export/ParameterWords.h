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

// A parameter's line in a report's model section, with its value: Lotka–Volterra's four in
// their units ("a, rabbit growth: 6.667e-05 per time unit"), any other by its symbol and
// caption ("K, carrying capacity: 8.5e+05").
QString parameterReportLine(Model model, std::string_view symbol, const QString& value);
// A swept parameter as a sweep plot's axis names it, where no model is in view: the four
// coefficients with their units per `oneTimeUnit` ("a, rabbit growth (per week)"), any other
// by its symbol and caption.
QString parameterAxisTitle(std::string_view symbol, const QString& oneTimeUnit);
// The command line's help of the option that sets one of the four coefficients by its role
// ("Rabbit growth a, per time unit."), untranslated: ParameterWords::tr translates it.
const char* coefficientOptionHelp(std::string_view symbol);
