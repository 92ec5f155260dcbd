/*
 * Turns the sweep's command line text into typed values and checks how they go together. Each
 * option reader parses one value and, through refuse, throws UsageError when it does not fit; an
 * axis is also held against the axes read before it. checkSweepOptions judges the request as a
 * whole, so it has to run once all the options are read. The functions after it derive the plan,
 * the range and the thread count, relying on those checks.
 */
#include "cli/SweepOptions.h"

#include "cli/CommandLineText.h"

#include "cli/CommandLineRequest.h"
#include "lab/MessageText.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <optional>
#include <thread>

namespace {

QString quoted(const QByteArray& value) {
    return quotedExcerpt(QString::fromLocal8Bit(value));
}

// Never returns, so a caller that refuses an empty optional may use its value on the next line
// without an else.
[[noreturn]] void refuse(const QString& typed, const QString& reason) {
    throw UsageError(typed, reason);
}

// A whole number from `least` to `most` in plain decimal digits, or nothing. Eighteen
// digits always fit in 64 bits.
std::optional<std::int64_t> wholeNumber(const QByteArray& text, std::int64_t least,
                                        std::int64_t most) {
    constexpr qsizetype MostDigits = 18;
    std::int64_t number = 0;
    // An empty text, a sign, a space or a decimal point fails here. Leading zeros count towards
    // the length but do no other harm: 007 reads as 7.
    const bool digitsOnly =
        !text.isEmpty() && text.size() <= MostDigits &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly)
        return std::nullopt;
    // The result of from_chars needs no check, as the test above leaves it only digits that fit.
    std::from_chars(text.data(), text.data() + text.size(), number);
    if (number < least || number > most)
        return std::nullopt;
    return number;
}

// What a value of the quantity may be, in the words of the single run's options.
const char* valuesOf(SweepQuantity quantity) {
    // QT_TRANSLATE_NOOP only marks the words; endOf translates them through CommandLineText::tr,
    // so the context named here must stay the same as that class's.
    switch (quantity) {
    case SweepQuantity::Rabbits:
    case SweepQuantity::Foxes:
        return QT_TRANSLATE_NOOP("CommandLineText", "a number from 0 to 1e300");
    case SweepQuantity::Step:
        return QT_TRANSLATE_NOOP("CommandLineText", "a width from 0.001 to 50 time units");
    case SweepQuantity::Tolerance:
        return QT_TRANSLATE_NOOP("CommandLineText", "a tolerance from 1e-14 to 1e-2");
    default:
        return QT_TRANSLATE_NOOP("CommandLineText", "a finite number, 0 or more");
    }
}

SweepQuantity quantityNamed(const QString& typed, const QByteArray& name) {
    if (const auto quantity = sweepQuantityNamed(name.toStdString()))
        return *quantity;
    QStringList names;
    for (const SweepQuantityName& entry : sweepQuantityNames())
        names << QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
    // The last name is taken off the list to stand after the "or", which needs sweepQuantityNames
    // to give at least one.
    const QString last = names.takeLast();
    refuse(typed, CommandLineText::tr("Sweeps %1 or %2, not %3.")
                      .arg(names.join(QStringLiteral(", ")), last, quoted(name)));
}

// One end of an axis: a number in plain or scientific notation, with "." as its decimal
// point, that the quantity takes, and above zero for logarithmic spacing.
double endOf(const QString& typed, SweepQuantity quantity, const QByteArray& text,
             bool logarithmic) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops without an error at the first character it cannot use, so 1.5x would pass
    // as 1.5 if the end were not compared too. The quantity judges the number only when the whole
    // text was read.
    if (error != std::errc() || end != text.data() + text.size() || !acceptsValue(quantity, number))
        refuse(typed,
               CommandLineText::tr("Takes for %1 %2, not %3.")
                   .arg(QLatin1String(nameOf(quantity).data(), qsizetype(nameOf(quantity).size())),
                        CommandLineText::tr(valuesOf(quantity)), quoted(text)));
    if (logarithmic && !(number > 0))
        refuse(typed, CommandLineText::tr("Takes log spacing between values above 0, not %1.")
                          .arg(quoted(text)));
    return number;
}

int countOf(const QString& typed, const QByteArray& text) {
    const auto count = wholeNumber(text, 1, MostSweepRuns);
    if (!count)
        refuse(typed, CommandLineText::tr("Takes a COUNT from 1 to %1, not %2.")
                          .arg(MostSweepRuns)
                          .arg(quoted(text)));
    return int(*count);
}

void refuseWithSweep(bool given, const char* option) {
    if (given)
        refuse(QLatin1String(option),
               CommandLineText::tr("Cannot go with --sweep, which writes its table alone."));
}

} // namespace

SweepAxis sweepAxisOption(const QString& typed, const QByteArray& value,
                          const std::vector<SweepAxis>& before) {
    // Without an "=" the range stays empty and the size check below refuses the value, so the name
    // is cut off only where equals is a real position.
    const qsizetype equals = value.indexOf('=');
    QList<QByteArray> range = equals < 0 ? QList<QByteArray>() : value.mid(equals + 1).split(':');
    // log:1:100:3 splits into four pieces, and dropping the first leaves FROM, TO and COUNT in the
    // same places as in the linear form. log:1:100 has only three, so it counts as linear and
    // endOf refuses "log" as a number.
    const bool logarithmic = range.size() == 4 && range.front() == "log";
    if (logarithmic)
        range.removeFirst();
    if (range.size() != 3)
        refuse(typed,
               CommandLineText::tr("Takes NAME=FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, not %1.")
                   .arg(quoted(value)));
    SweepAxis axis;
    axis.quantity = quantityNamed(typed, value.left(equals));
    for (const SweepAxis& earlier : before)
        if (earlier.quantity == axis.quantity)
            refuse(typed, CommandLineText::tr("Sweeps %1 more than once.")
                              .arg(QString::fromLocal8Bit(value.left(equals))));
    axis.logarithmic = logarithmic;
    axis.from = endOf(typed, axis.quantity, range[0], logarithmic);
    axis.to = endOf(typed, axis.quantity, range[1], logarithmic);
    axis.count = countOf(typed, range[2]);
    // The grid's size is the product of its counts: 5 values after axes of 20 and 30 make 5 × 20 ×
    // 30 = 3000 runs. Multiplying in 64 bits leaves room for a product well past the limit, so
    // that the message can name it.
    std::int64_t runs = axis.count;
    for (const SweepAxis& earlier : before)
        runs *= earlier.count;
    if (runs > MostSweepRuns)
        refuse(typed, CommandLineText::tr("Makes %1 runs; a sweep makes at most %2.")
                          .arg(runs)
                          .arg(MostSweepRuns));
    return axis;
}

SweepShard sweepShardOption(const QString& typed, const QByteArray& value) {
    const QList<QByteArray> numbers = value.split('/');
    // Part counts beyond a billion are no cluster's.
    constexpr std::int64_t MostParts = 1'000'000'000;
    // N is read first because it is the upper limit for K: 3/8 gives part 3 of 8, while 0/8 and
    // 9/8 give no part. A missing or second slash leaves parts empty and therefore part as well,
    // so the one test below covers every failure.
    const auto parts = numbers.size() == 2 ? wholeNumber(numbers[1], 1, MostParts) : std::nullopt;
    const auto part = parts ? wholeNumber(numbers[0], 1, *parts) : std::nullopt;
    if (!part)
        refuse(typed,
               CommandLineText::tr("Takes K/N, part K of N parts with K from 1 to N, not %1.")
                   .arg(quoted(value)));
    return {*part, *parts};
}

int sweepThreadsOption(const QString& typed, const QByteArray& value) {
    // The least count taken is 1, which leaves 0 in a request to mean that no count was given, as
    // checkSweepOptions and sweepThreadsOf read it.
    const auto threads = wholeNumber(value, 1, MostSweepThreads);
    if (!threads)
        refuse(typed, CommandLineText::tr("Takes a whole number from 1 to %1, not %2.")
                          .arg(MostSweepThreads)
                          .arg(quoted(value)));
    return int(*threads);
}

void checkSweepOptions(const CommandLineRequest& request) {
    // With no axis, the options that serve only a sweep are refused, and the rules for a sweep
    // below do not apply.
    if (request.sweeps.empty()) {
        if (request.sweepTable)
            refuse(QStringLiteral("--sweep-table"),
                   CommandLineText::tr("Needs --sweep to say which runs to make."));
        if (request.threads > 0)
            refuse(QStringLiteral("--threads"), CommandLineText::tr("Works only with --sweep."));
        if (request.shard)
            refuse(QStringLiteral("--shard"), CommandLineText::tr("Works only with --sweep."));
        return;
    }
    if (!request.sweepTable)
        refuse(QStringLiteral("--sweep"),
               CommandLineText::tr("Needs --sweep-table FILE for its rows."));
    refuseWithSweep(request.summary, "--summary");
    refuseWithSweep(!request.tables.empty(), "--table");
    refuseWithSweep(!request.graphs.empty(), "--graph");
    refuseWithSweep(!request.phasePlanes.empty(), "--phase-plane");
    refuseWithSweep(!request.timePlots.empty(), "--time-plot");
    refuseWithSweep(!request.reports.empty(), "--report");
    // The temporary byte array lives until the call ends, and refuse makes its own QString from
    // the pointer before throwing.
    if (request.fit)
        refuseWithSweep(true, request.fitOption.toLatin1().constData());
}

SweepPlan sweepPlanOf(const CommandLineRequest& request) {
    return {request.sweeps,
            {request.model, request.start},
            requestedSteps(request, request.model.step)};
}

SweepRange sweepRangeOf(const CommandLineRequest& request) {
    // Without --shard the default, part 1 of 1, stands for the whole grid; isFirstSweepPart
    // answers true for that case too.
    const SweepShard shard = request.shard.value_or(SweepShard{});
    return sweepPart(sweepPlanOf(request).runCount(), shard.part, shard.parts);
}

bool isFirstSweepPart(const CommandLineRequest& request) {
    return !request.shard || request.shard->part == 1;
}

int sweepThreadsOf(const CommandLineRequest& request) {
    if (request.threads > 0)
        return request.threads;
    // hardware_concurrency may return 0 when the number of cores cannot be told, and a sweep needs
    // at least one thread.
    return int(std::max(1u, std::thread::hardware_concurrency()));
}
