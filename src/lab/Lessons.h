#pragma once

#include "simulation/ModelParameters.h"
#include "simulation/RunLength.h"

#include <QString>

#include <optional>
#include <span>
#include <string_view>

// The lessons ready to go: textbook scenarios, each a row of one table, that set the model,
// the start values, the method and step, the run length and the data at once, with a short
// note for the class. A new lesson is a row of lessons().
struct Lesson {
    // Its name in the Lessons menu and its note, in English; the language spoken translates
    // them in the context "Lessons".
    const char* title = "";
    const char* note = "";
    // The model with its method and step, the start values and the run length it sets.
    ModelParameters model;
    PhasePoint start;
    RunLength length;
    // The built-in series it shows and fits to, by its key; empty for none.
    std::string_view data;
    // A run by another method, of the same model, start and length, kept beside the window's
    // to compare with.
    std::optional<Method> keptBeside;
    // Whether it fits the model to the data and uses the fit, as Fit and then Use These do: its
    // coefficients and start values are then the fit's, with the method and step Use These
    // sets.
    bool fitted = false;
};

// Every lesson, in the order the menu offers them.
std::span<const Lesson> lessons();

// The lesson's name and note in the language spoken.
QString lessonTitle(const Lesson& lesson);
QString lessonNote(const Lesson& lesson);
// What it sets, in a sentence: "Sets: euler, step 5; 32000 steps; from 90000 rabbits and 200
// foxes; no data."
QString lessonSettings(const Lesson& lesson);
