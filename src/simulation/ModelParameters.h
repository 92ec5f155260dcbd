#pragma once

#include "simulation/ModelKind.h"
#include "simulation/PopulationLog.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The model the program runs, for R rabbits and F foxes, with its parameter values, advanced
// in steps of a width by an integration method. One value holds all of it, so that a run is
// made from parameters and start values alone.

// Which model, and the value of each of its parameters at the place its table gives it
// (Models.h). Read and set by symbol through the model's table.
struct Coefficients {
    Model model = Model::LotkaVolterra;
    ParameterValues values{};

    bool operator==(const Coefficients&) const = default;
};

// The four coefficients of Lotka–Volterra by their role, which the models that have them
// share: a rabbit growth, b predation, c fox gain, d fox death. Its value is its row's place
// in CoefficientTable.
enum class Coefficient {
    RabbitGrowth,
    Predation,
    FoxGain,
    FoxDeath,
};

struct CoefficientEntry {
    Coefficient coefficient;
    // Its symbol in every model that has it.
    const char* name;
    // Its role: the command line's option that sets it.
    const char* role;
};

// Every role, in the order a, b, c, d in which the program lists them.
inline constexpr CoefficientEntry CoefficientTable[] = {
    {Coefficient::RabbitGrowth, "a", "rabbit-growth"},
    {Coefficient::Predation, "b", "predation"},
    {Coefficient::FoxGain, "c", "fox-gain"},
    {Coefficient::FoxDeath, "d", "fox-death"},
};
inline constexpr std::size_t CoefficientCount = std::size(CoefficientTable);

constexpr const CoefficientEntry& entryOf(Coefficient which) {
    return CoefficientTable[std::size_t(which)];
}

// A parameter's value by its symbol: nothing for a symbol the model does not have.
std::optional<double> parameter(const Coefficients& k, std::string_view symbol);
// Sets it; false, and nothing set, for a symbol the model does not have.
bool setParameter(Coefficients& k, std::string_view symbol, double value);
// A role's value, NaN in a model without it.
double coefficient(const Coefficients& k, Coefficient which);
void setCoefficient(Coefficients& k, Coefficient which, double value);
// The model with its own default values.
Coefficients defaultCoefficients(Model model);

// How a run gets from one logged state to the next.
enum class Method {
    Euler,        // explicit Euler, the program's own
    SemiImplicit, // symplectic Euler: rabbits first, foxes from the new rabbits
    Heun,         // second order
    Rk4,          // classic fourth order
    Rk45,         // adaptive Dormand–Prince 5(4), to a relative tolerance
};

struct MethodName {
    Method method;
    std::string_view name;
};
// Every method with the name the command line and the files use, in the order offered, each
// at its enumerator's place. A new method is an enumerator and a row here, and its class in
// AnyMethod (IntegrationMethod.h) at the same place.
inline constexpr MethodName MethodTable[] = {
    {Method::Euler, "euler"}, {Method::SemiImplicit, "semi-implicit"},
    {Method::Heun, "heun"},   {Method::Rk4, "rk4"},
    {Method::Rk45, "rk45"},
};
std::span<const MethodName> methodNames();
std::string_view nameOf(Method method);
std::optional<Method> methodNamed(std::string_view name);

// The name of the model's time unit when nobody named one, and the longest name one takes, in
// characters: it stands in axis titles and legends. A name is a key as the files keep it,
// said in the language spoken wherever it is shown.
inline constexpr std::string_view ProgramTimeUnit = "time units";
inline constexpr std::size_t LongestTimeUnit = 40;

struct ModelParameters {
    Coefficients coefficients;
    // Time units between two logged states.
    double step = 5;
    Method method = Method::Euler;
    // The adaptive method's relative tolerance; the others ignore it.
    double tolerance = 1e-10;
    // What the model's time counts in, its step, rates and periods with it: the program's
    // time units, or a unit named, as a fit names the data's ("years").
    std::string timeUnit{ProgramTimeUnit};

    bool operator==(const ModelParameters&) const = default;
};

// The program's own system: Lotka–Volterra with base rates of 6 rabbit births, 10 rabbits
// eaten, 0.1 fox births and 0.15 fox deaths per time unit at the default start of 90000
// rabbits and 200 foxes, divided out to coefficients in extended precision
// (models/BaseRates.h); explicit Euler steps of 5.
ModelParameters defaultParameters();

// The values a model takes. A coefficient is any finite number at or above zero; a model's
// parameter also keeps to its own range (isParameterValue).
inline constexpr double SmallestStep = 0.001;
inline constexpr double LargestStep = 50;
inline constexpr double SmallestTolerance = 1e-14;
inline constexpr double LargestTolerance = 1e-2;

bool isCoefficient(double value);
bool isStep(double value);
bool isTolerance(double value);
// A time unit's name: UTF-8 text of 1 to LongestTimeUnit characters, none of them a control
// character, with no blank at either end.
bool isTimeUnit(std::string_view name);

// The start values a run begins from when nobody chose others, and the largest the window
// takes.
inline constexpr PhasePoint DefaultStart{90000, 200};
inline constexpr int MaxStartRabbits = 900000;
inline constexpr int MaxStartFoxes = 2000;
