#pragma once

#include <QString>

#include <string>

// A fit's verdict as a class reads it, in the language spoken: a plain sentence for each way
// the solver ends (FitEnding.h), the program's own reasons for not fitting as they are said,
// and any other words of the solver's as it gave them. Ends with a full stop.
QString fitVerdictText(const std::string& verdict);
