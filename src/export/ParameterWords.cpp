/*
 * Finds the words for models and parameters in three constant tables and, except for the option
 * help, translates them at the moment of the call. The tables hold plain English literals that
 * serve as translation keys, so a change of language leaves them untouched. A model's row is found
 * by its kind, a symbol's by model and symbol with the first match winning, and the unit texts of
 * a, b, c and d by symbol alone. A lookup without a match gives a null pointer, which the public
 * functions turn into an empty text or a line made of symbol and caption.
 */
#include "export/ParameterWords.h"

#include <iterator>

namespace {

struct ModelWords {
    Model model;
    const char* caption;
    const char* behaviour;
};

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves its value as it is. Its context
// has to stay "ParameterWords", the one ParameterWords::tr searches, and a reworded literal no
// longer matches its existing translations; in both cases the English text would show.
const ModelWords Models[] = {
    {Model::LotkaVolterra, QT_TRANSLATE_NOOP("ParameterWords", "Lotka–Volterra"),
     QT_TRANSLATE_NOOP("ParameterWords",
                       "Closed cycles around the equilibrium: each start keeps its own orbit.")},
    {Model::LogisticPrey, QT_TRANSLATE_NOOP("ParameterWords", "Lotka–Volterra with crowded prey"),
     QT_TRANSLATE_NOOP("ParameterWords", "Crowded prey: the cycles die down and the run spirals "
                                         "into a stable point.")},
    {Model::RosenzweigMacArthur,
     QT_TRANSLATE_NOOP("ParameterWords", "Rosenzweig–MacArthur (Holling type II)"),
     QT_TRANSLATE_NOOP("ParameterWords",
                       "Past its Hopf point (K about 792000 here): the equilibrium repels and the "
                       "run settles on a limit cycle (rabbits about 90000 to 430000, foxes 3 to "
                       "770), the paradox of enrichment.")},
    {Model::HollingIII, QT_TRANSLATE_NOOP("ParameterWords", "Holling type III"),
     QT_TRANSLATE_NOOP("ParameterWords",
                       "The S-shaped response steadies what type II makes a cycle at the same K "
                       "and h: damped cycles into a stable point.")},
    {Model::BeddingtonDeAngelis,
     QT_TRANSLATE_NOOP("ParameterWords", "Beddington–DeAngelis (predator interference)"),
     QT_TRANSLATE_NOOP("ParameterWords",
                       "Foxes that get in each other's way steady Rosenzweig–MacArthur's cycle at "
                       "the same K and h: the run spirals into a stable point.")},
    {Model::LeslieGower, QT_TRANSLATE_NOOP("ParameterWords", "Leslie–Gower (Holling–Tanner)"),
     QT_TRANSLATE_NOOP("ParameterWords",
                       "Foxes limited by the rabbits there are (q rabbits each): a stable point "
                       "reached in a few damped swings.")},
};

struct SymbolWords {
    // The model whose parameter this is in particular, or none for every model that has it.
    const Model* model;
    std::string_view symbol;
    const char* caption;
    const char* meaning;
};

// The rows hold a pointer to a Model, so the value needs an object that lives as long as the
// table; that leaves null free to stand for the shared rows.
constexpr Model HollingIIIModel = Model::HollingIII;

// A model's own words for a symbol come before the words every other model shares.
const SymbolWords Symbols[] = {
    {&HollingIIIModel, "b", QT_TRANSLATE_NOOP("ParameterWords", "attack rate"),
     QT_TRANSLATE_NOOP("ParameterWords",
                       "rabbits eaten per rabbit squared and fox, per time unit")},
    {&HollingIIIModel, "c", QT_TRANSLATE_NOOP("ParameterWords", "fox gain"),
     QT_TRANSLATE_NOOP("ParameterWords", "foxes born per rabbit squared and fox, per time unit")},
    {nullptr, "a", QT_TRANSLATE_NOOP("ParameterWords", "rabbit growth"),
     QT_TRANSLATE_NOOP("ParameterWords", "how fast rabbits multiply without foxes, per time unit")},
    {nullptr, "b", QT_TRANSLATE_NOOP("ParameterWords", "attack rate"),
     QT_TRANSLATE_NOOP("ParameterWords", "rabbits eaten per rabbit and fox, per time unit")},
    {nullptr, "c", QT_TRANSLATE_NOOP("ParameterWords", "fox gain"),
     QT_TRANSLATE_NOOP("ParameterWords", "foxes born per rabbit and fox, per time unit")},
    {nullptr, "d", QT_TRANSLATE_NOOP("ParameterWords", "fox death"),
     QT_TRANSLATE_NOOP("ParameterWords", "how fast foxes die without rabbits, per time unit")},
    {nullptr, "K", QT_TRANSLATE_NOOP("ParameterWords", "carrying capacity"),
     QT_TRANSLATE_NOOP("ParameterWords", "the most rabbits the land feeds without foxes")},
    {nullptr, "h", QT_TRANSLATE_NOOP("ParameterWords", "handling time"),
     QT_TRANSLATE_NOOP("ParameterWords", "time units a fox spends on each rabbit caught")},
    {nullptr, "i", QT_TRANSLATE_NOOP("ParameterWords", "interference"),
     QT_TRANSLATE_NOOP("ParameterWords", "how much foxes get in each other's way, per fox")},
    {nullptr, "s", QT_TRANSLATE_NOOP("ParameterWords", "fox growth"),
     QT_TRANSLATE_NOOP("ParameterWords",
                       "how fast foxes multiply with rabbits to spare, per time unit")},
    {nullptr, "q", QT_TRANSLATE_NOOP("ParameterWords", "rabbits each fox needs"),
     QT_TRANSLATE_NOOP("ParameterWords", "the rabbits that keep one fox, in rabbits per fox")},
};

// The four coefficients with their units, as reports and sweep plots have always put them.
struct UnitWords {
    std::string_view symbol;
    // Of Lotka–Volterra's, in a report's model section: %1 is the value.
    const char* reportLine;
    // Of every model's, along a sweep plot's axis: %1 is one time unit.
    const char* axisTitle;
    // Of the command line's option that sets it by its role.
    const char* optionHelp;
};

// Just these four symbols have unit texts. For K, h, i, s and q unitsOf gives null, and the
// callers fall back to the symbol and its caption.
const UnitWords Units[] = {
    {"a", QT_TRANSLATE_NOOP("ParameterWords", "a, rabbit growth: %1 per time unit"),
     QT_TRANSLATE_NOOP("ParameterWords", "a, rabbit growth (per %1)"),
     QT_TRANSLATE_NOOP("ParameterWords", "Rabbit growth a, per time unit.")},
    {"b", QT_TRANSLATE_NOOP("ParameterWords", "b, predation: %1 per fox and time unit"),
     QT_TRANSLATE_NOOP("ParameterWords", "b, predation (per rabbit, fox and %1)"),
     QT_TRANSLATE_NOOP("ParameterWords", "Predation b, per rabbit, fox and time unit.")},
    {"c", QT_TRANSLATE_NOOP("ParameterWords", "c, fox gain: %1 per rabbit and time unit"),
     QT_TRANSLATE_NOOP("ParameterWords", "c, fox gain (per rabbit, fox and %1)"),
     QT_TRANSLATE_NOOP("ParameterWords", "Fox gain c, per rabbit, fox and time unit.")},
    {"d", QT_TRANSLATE_NOOP("ParameterWords", "d, fox death: %1 per time unit"),
     QT_TRANSLATE_NOOP("ParameterWords", "d, fox death (per %1)"),
     QT_TRANSLATE_NOOP("ParameterWords", "Fox death d, per time unit.")},
};

const UnitWords* unitsOf(std::string_view symbol) {
    for (const UnitWords& words : Units)
        if (words.symbol == symbol)
            return &words;
    return nullptr;
}

// A string_view need not end in a null character, so its length is passed along.
QString symbolText(std::string_view symbol) {
    return QString::fromLatin1(symbol.data(), qsizetype(symbol.size()));
}

const ModelWords* wordsOf(Model model) {
    for (const ModelWords& words : Models)
        if (words.model == model)
            return &words;
    return nullptr;
}

// The first matching row wins, so a model's own row must stand above the shared one or it would
// not be reached. With Holling III, "b" stops at the row per rabbit squared and fox; with
// Lotka–Volterra that row's model differs, and the search goes on to the shared "b". Symbols
// compare by exact case: "K" matches, "k" does not.
const SymbolWords* wordsOf(Model model, std::string_view symbol) {
    for (const SymbolWords& words : Symbols)
        if (words.symbol == symbol && (!words.model || *words.model == model))
            return &words;
    return nullptr;
}

// Takes null for words that were not found and gives an empty text, so the callers need no branch
// of their own. The pointer must come from the tables, whose literals are the keys tr looks up.
QString translated(const char* words) {
    return words ? ParameterWords::tr(words) : QString();
}

} // namespace

QString modelCaption(Model model) {
    const ModelWords* words = wordsOf(model);
    return translated(words ? words->caption : nullptr);
}

QString modelBehaviour(Model model) {
    const ModelWords* words = wordsOf(model);
    return translated(words ? words->behaviour : nullptr);
}

QString parameterCaption(Model model, std::string_view symbol) {
    const SymbolWords* words = wordsOf(model, symbol);
    return translated(words ? words->caption : nullptr);
}

// Passes over rows tied to a model, so "b" gets the shared row's caption although Holling III's
// row comes first in the table.
QString parameterCaption(std::string_view symbol) {
    for (const SymbolWords& words : Symbols)
        if (words.symbol == symbol && !words.model)
            return translated(words.caption);
    return {};
}

// The unit texts hold for Lotka–Volterra's terms, so the model is checked as well as the symbol:
// its "d" with "0.02" reads "d, fox death: 0.02 per time unit", while Holling III's "b", which has
// another unit, reads "b, attack rate: " and the value, with no unit.
QString parameterReportLine(Model model, std::string_view symbol, const QString& value) {
    const UnitWords* units = unitsOf(symbol);
    if (units && model == Model::LotkaVolterra)
        return ParameterWords::tr(units->reportLine).arg(value);
    // One arg call fills all three places at once, so a percent sign and digit inside the caption
    // or value would not be taken for a place to fill.
    return QStringLiteral("%1, %2: %3")
        .arg(symbolText(symbol), parameterCaption(model, symbol), value);
}

// The symbol alone decides here: "b" with "week" gives "b, predation (per rabbit, fox and week)".
// For "K" the time unit goes unused and the title is "K, carrying capacity".
QString parameterAxisTitle(std::string_view symbol, const QString& oneTimeUnit) {
    if (const UnitWords* units = unitsOf(symbol))
        return ParameterWords::tr(units->axisTitle).arg(oneTimeUnit);
    return QStringLiteral("%1, %2").arg(symbolText(symbol), parameterCaption(symbol));
}

// Gives an empty string instead of null for a symbol without a row. Either way the result is a
// literal that lives for the whole run, so the caller must not free it.
const char* coefficientOptionHelp(std::string_view symbol) {
    const UnitWords* units = unitsOf(symbol);
    return units ? units->optionHelp : "";
}

// Uses the same row as parameterCaption for the same model and symbol, so caption and meaning stay
// a pair.
QString parameterMeaning(Model model, std::string_view symbol) {
    const SymbolWords* words = wordsOf(model, symbol);
    return translated(words ? words->meaning : nullptr);
}
