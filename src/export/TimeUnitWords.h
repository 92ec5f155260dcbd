#pragma once

#include <QString>

#include <string>

// A time unit in words, in the language spoken. The program knows a few units by name
// (ProgramTimeUnit, years, months, weeks, days, hours, generations), says them in every
// language and knows what one of each is called ("per year"); any other name is said as
// given.

// The unit as axes and figures name it: "years", "Zeiteinheiten".
QString spokenTimeUnit(const std::string& unit);

// One of the unit, as a rate counts per it: "year", "time unit"; a name the program does not
// know, as given.
QString spokenSingleTimeUnit(const std::string& unit);

// Both as the pictures write them, within the canvas's letters (canvasText): a name given may
// hold any character.
std::string drawnTimeUnit(const std::string& unit);
std::string drawnSingleTimeUnit(const std::string& unit);

// The unit a name typed in the language spoken, or in English, means: a known unit's key,
// "years" for "Jahre", or the name as typed without blanks at its ends. Nothing typed is the
// program's time unit.
std::string timeUnitTyped(const QString& typed);
