#include "export/SweepTable.h"

#include "platform/Errors.h"
#include "platform/StreamingFile.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view FigureTitles[] = {
    "end rabbits", "end foxes",       "min rabbits", "max rabbits",      "min foxes",
    "max foxes",   "measured period", "drift",       "half-step change", "left range at step",
};

// Room for one field: the longest shortest text of a double is 24 characters.
constexpr std::size_t FieldRoom = 32;

void putNumber(std::string& line, double value) {
    char text[FieldRoom];
    line.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

template <typename Number> void putField(std::string& line, const std::optional<Number>& value) {
    line += ',';
    if (!value)
        return;
    char text[FieldRoom];
    line.append(text, std::to_chars(text, text + sizeof text, *value).ptr);
}

void check(int code) {
    if (code != 0)
        throw platform::EInOutError(code);
}

} // namespace

std::string sweepTableHeader(const SweepPlan& plan) {
    std::string header;
    for (const SweepAxis& axis : plan.axes) {
        header += nameOf(axis.quantity);
        header += ',';
    }
    for (const std::string_view title : FigureTitles) {
        if (title != FigureTitles[0])
            header += ',';
        header += title;
    }
    return header + "\r\n";
}

std::string sweepTableLine(const SweepPlan& plan, const SweepRow& row) {
    std::string line;
    line.reserve(FieldRoom * (plan.axes.size() + std::size(FigureTitles)));
    for (const SweepAxis& axis : plan.axes) {
        putNumber(line, valueOf(axis.quantity, row.point));
        line += ',';
    }
    const RunNumbers& numbers = row.numbers;
    for (const double value : {numbers.end.rabbits, numbers.end.foxes, numbers.least.rabbits,
                               numbers.most.rabbits, numbers.least.foxes}) {
        putNumber(line, value);
        line += ',';
    }
    putNumber(line, numbers.most.foxes);
    putField(line, numbers.measuredPeriod);
    putField(line, numbers.driftPercent);
    putField(line, numbers.halfStepChangePercent);
    putField(line, numbers.leftRangeAt);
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
