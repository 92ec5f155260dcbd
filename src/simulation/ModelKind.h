#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// Which model a run integrates, each at its place in the list of models (Models.h).
enum class Model {
    LotkaVolterra,
    LogisticPrey,
    RosenzweigMacArthur,
    HollingIII,
    BeddingtonDeAngelis,
    LeslieGower,
};

// The most parameters a model has.
inline constexpr std::size_t MostParameters = 7;

// A model's parameter values, at the places its table gives them; the places it does not use
// stay zero, so that two equal models compare equal.
using ParameterValues = std::array<double, MostParameters>;

// One parameter of a model: its symbol (its name on the command line, in sessions, tables and
// summaries), the value it takes when nobody chose one, and its range: any finite number at
// or above zero, or, where the model divides by it, above zero. Its caption for people is
// looked up by model and symbol in one place (export/ParameterWords.h).
struct ParameterEntry {
    std::string_view symbol;
    double defaultValue;
    bool aboveZero = false;
};

bool isParameterValue(const ParameterEntry& entry, double value);
