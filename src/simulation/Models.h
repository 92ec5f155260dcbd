#pragma once

#include "simulation/models/BeddingtonDeAngelis.h"
#include "simulation/models/HollingIII.h"
#include "simulation/models/LeslieGower.h"
#include "simulation/models/LogisticPrey.h"
#include "simulation/models/LotkaVolterra.h"
#include "simulation/models/RosenzweigMacArthur.h"

#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

// Every model, each at its enumerator's place. A new model is one file in models/ with its
// table and its rate function, its enumerator in ModelKind.h, its place here, and its
// captions in ParameterWords.cpp; the table's checks in Models.cpp and the tests over every
// model name what is still missing.
using ModelTypes = std::tuple<LotkaVolterra, LogisticPrey, RosenzweigMacArthur, HollingIII,
                              BeddingtonDeAngelis, LeslieGower>;
inline constexpr std::size_t ModelCount = std::tuple_size_v<ModelTypes>;

// A model's rates with their parameters in T.
template <typename M, typename T> using RatesOf = typename M::template Rates<T>;

// Runs body(std::type_identity<M>{}) with the model as its own type, so that whatever the
// body integrates calls the model's rate function directly.
template <typename Body, std::size_t I = 0> decltype(auto) withModel(Model model, Body&& body) {
    using M = std::tuple_element_t<I, ModelTypes>;
    if constexpr (I + 1 < ModelCount)
        if (model != M::Id)
            return withModel<Body, I + 1>(model, std::forward<Body>(body));
    return body(std::type_identity<M>{});
}

// What the program knows of a model without its type.
struct ModelEntry {
    Model model;
    std::string_view name;
    std::span<const ParameterEntry> parameters;
    std::span<const std::string_view> equations;
};

std::span<const ModelEntry> modelTable();
const ModelEntry& entryOf(Model model);
std::optional<Model> modelNamed(std::string_view name);
// The place of a parameter in the model's values, by its symbol; nothing for a symbol the
// model does not have.
std::optional<std::size_t> parameterIndex(Model model, std::string_view symbol);
// The model's values when nobody chose any.
ParameterValues defaultValues(Model model);
