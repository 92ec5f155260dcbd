#include "export/SweepTable.h"

#include "analysis/SweepFigure.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/StreamingFile.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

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

std::string sweepTableHeader(const SweepPlan& plan) {
    std::string header;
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
