#include "export/SweepTable.h"

#include "analysis/SweepFigure.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/StreamingFile.h"
#include "simulation/Models.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The column after the figures the sweep's picture shows.
constexpr std::string_view LeftRangeTitle = "left range at step";

// Room for one field: the longest shortest text of a double is 24 characters.
constexpr std::size_t FieldRoom = 32;

// Up to 2^53 a double holds every whole number, and a whole count is written in plain digits,
// as the command line takes start values back: 100000, where the shortest text is 1e+05.
constexpr double WholeCountLimit = 9007199254740992.0;

void check(int code) {
    if (code != 0)
        throw platform::EInOutError(code);
}

} // namespace

std::string sweepNumberText(double value, bool count) {
    char text[FieldRoom];
    if (count && std::fabs(value) < WholeCountLimit && value == std::trunc(value))
        return std::string(text, platform::putDecimal(text, std::int64_t(value)));
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

namespace {

// The parameters of a model other than Lotka–Volterra that no axis sweeps: its rows name the
// model and them first, since the table alone must say what was run. Lotka–Volterra's tables
// keep the columns they always had.
std::vector<std::string_view> fixedParameters(const SweepPlan& plan) {
    std::vector<std::string_view> symbols;
    const Model model = plan.base.model.coefficients.model;
    if (model == Model::LotkaVolterra)
        return symbols;
    for (const ParameterEntry& entry : entryOf(model).parameters)
        if (std::none_of(plan.axes.begin(), plan.axes.end(), [&](const SweepAxis& axis) {
                return nameOf(axis.quantity) == entry.symbol;
            }))
            symbols.push_back(entry.symbol);
    return symbols;
}

bool namesModel(const SweepPlan& plan) {
    return plan.base.model.coefficients.model != Model::LotkaVolterra;
}

} // namespace

std::string sweepTableHeader(const SweepPlan& plan) {
    std::string header = namesModel(plan) ? "model," : "";
    for (const std::string_view symbol : fixedParameters(plan)) {
        header += symbol;
        header += ',';
    }
    for (const SweepAxis& axis : plan.axes) {
        header += nameOf(axis.quantity);
        header += ',';
    }
    for (const SweepFigureName& figure : sweepFigureNames()) {
        header += figure.name;
        header += ',';
    }
    header += LeftRangeTitle;
    return header + "\r\n";
}

std::string sweepTableLine(const SweepPlan& plan, const SweepRow& row) {
    std::string line;
    line.reserve(FieldRoom * (plan.axes.size() + sweepFigureNames().size() + 1));
    if (namesModel(plan)) {
        line += entryOf(plan.base.model.coefficients.model).name;
        line += ',';
    }
    for (const std::string_view symbol : fixedParameters(plan)) {
        line += sweepNumberText(*parameter(row.point.model.coefficients, symbol), false);
        line += ',';
    }
    for (const SweepAxis& axis : plan.axes) {
        line += sweepNumberText(valueOf(axis.quantity, row.point), countsAnimals(axis.quantity));
        line += ',';
    }
    for (const SweepFigureName& figure : sweepFigureNames()) {
        if (const std::optional<double> value = figureOf(row.numbers, figure.figure))
            line += sweepNumberText(*value, figure.countsAnimals);
        line += ',';
    }
    if (row.numbers.leftRangeAt)
        line += platform::intToText(*row.numbers.leftRangeAt);
    line += "\r\n";
    return line;
}

void saveSweepTable(const platform::SaveTarget& target, const SweepPlan& plan, SweepRange range,
                    int threads, SweepTableHeader header) {
    platform::StreamingFile file(target);
    check(file.open());
    if (header == SweepTableHeader::Written)
        check(file.write(sweepTableHeader(plan)));
    runSweep(plan, range, threads,
             {[&](const SweepRow& row) { check(file.write(sweepTableLine(plan, row))); },
              // Whatever is computed is passed on before the next rows are awaited.
              [&](std::int64_t) { check(file.flush()); }});
    check(file.commit());
}

void saveSweepTable(const platform::SaveTarget& target, const SweepPlan& plan,
                    std::span<const RunNumbers> numbers) {
    platform::StreamingFile file(target);
    check(file.open());
    check(file.write(sweepTableHeader(plan)));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto index = std::int64_t(i);
        check(file.write(sweepTableLine(plan, {index, plan.pointAt(index), numbers[i]})));
    }
    check(file.commit());
}
