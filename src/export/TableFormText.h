#pragma once

#include "analysis/TableForm.h"

#include <QString>

// How a data file's table was read, in the language spoken: what separates its fields and
// which decimal mark its numbers take, "Semicolons between fields, decimal commas.", and,
// where the reading is open to doubt, the number it doubts with both its readings.
QString tableFormText(const TableForm& form);

// The doubt alone, or nothing where the reading leaves none.
QString tableFormDoubt(const TableForm& form);
