// The built program's models: --model, --set, --list-models and sweeps of any parameter, and
// what it refuses of them.
#include "simulation/Models.h"
#include "support/BuiltProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

using L = long double;

// A sweep table's column by its title, as numbers; an empty field is NaN.
std::vector<double> columnOf(const QByteArray& table, const QByteArray& title) {
    // Trimming the table drops its final line end, so the split leaves no empty last line;
    // trimming each line drops a '\r' that would otherwise stick to its last title or field.
    const QList<QByteArray> lines = table.trimmed().split('\n');
    // A title the table lacks gives -1, and the loop's first condition then leaves the column
    // empty, so a caller's size or vector comparison fails instead of reading a wrong column.
    const qsizetype at = lines.front().trimmed().split(',').indexOf(title);
    std::vector<double> column;
    for (qsizetype i = 1; at >= 0 && i < lines.size(); ++i) {
        const QByteArray field = lines[i].trimmed().split(',').value(at);
        // from_chars leaves its target alone when it finds no number, so an empty field, or one
        // missing from a short line, keeps this NaN. NaN is near nothing and equals nothing, so it
        // fails a comparison.
        double value = std::nan("");
        std::from_chars(field.data(), field.data() + field.size(), value);
        column.push_back(value);
    }
    return column;
}

struct Euler {
    L r, f;
};

// Crowded prey's Euler steps of 5 from the default start, written out here; the state is kept
// as doubles between steps, as the program keeps it.
Euler crowdedPreyEuler(L a, L b, L c, L d, L capacity, int steps) {
    // These have to be the program's default start values: no test here gives other numbers of
    // rabbits or foxes.
    Euler s{90000, 200};
    for (int i = 0; i < steps; ++i) {
        // Both slopes come from the old state, which is replaced only after the second. With a =
        // 1e-4 and a capacity of 200000, the first step has dr = 9 * 0.55 - 10 = -5.05 and df =
        // 0.1 - 0.15 = -0.05, so the state becomes 89974.75 and 199.75.
        const L dr = a * s.r * (1 - s.r / capacity) - b * s.r * s.f;
        const L df = c * s.r * s.f - d * s.f;
        s = {L(double(s.r + 5 * dr)), L(double(s.f + 5 * df))};
    }
    return s;
}

// Leslie–Gower's, likewise.
Euler leslieGowerEuler(L a, L b, L capacity, L h, L growth, L need, int steps) {
    Euler s{90000, 200};
    for (int i = 0; i < steps; ++i) {
        // The term b * h * s.r flattens the foxes' catch as rabbits grow more common. At the start
        // with h = 5 it is 0.25, so the catch is 10 / 1.25 = 8 rather than 10.
        const L dr = a * s.r * (1 - s.r / capacity) - b * s.r * s.f / (1 + b * h * s.r);
        // The rabbits are a divisor here, so their number must stay above 0. At the start with
        // need = 1000 the bracket is 1 - 200000 / 90000, about -1.22, and the foxes decline.
        const L df = growth * s.f * (1 - need * s.f / s.r);
        s = {L(double(s.r + 5 * dr)), L(double(s.f + 5 * df))};
    }
    return s;
}

// Each constant is a flow at the start state divided by that state: A * 90000 = 6, B * 90000 * 200
// = 10, C * 90000 * 200 = 0.1 and D * 200 = 0.15. They stand for the program's defaults, so a
// changed default has to be changed here too.
const L A = 6.0L / 90000, B = 10.0L / 90000 / 200, C = 0.1L / 90000 / 200, D = 0.15L / 200;

// Expects one state for each table line, in the table's order. A failed ASSERT leaves only this
// function; the test that called it goes on.
void expectEnds(const QByteArray& table, const std::vector<Euler>& expected) {
    const std::vector<double> rabbits = columnOf(table, "end rabbits");
    const std::vector<double> foxes = columnOf(table, "end foxes");
    // The sizes must agree before the loop indexes the columns by the expected states.
    ASSERT_EQ(rabbits.size(), expected.size()) << table.toStdString();
    ASSERT_EQ(foxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The margin is relative: for 90000 rabbits it is 9e-8. That leaves room for rounding in
        // the last digits but not for a different formula, step width or parameter.
        EXPECT_NEAR(rabbits[i], double(expected[i].r), double(1e-12L * expected[i].r));
        EXPECT_NEAR(foxes[i], double(expected[i].f), double(1e-12L * expected[i].f));
    }
}

TEST(ModelOnTheCommandLine, SetsParametersAndSweepsAnyOfThem) {
    TempFolder folder;
    // An axis from 200 to 200 with one value makes a single run at the default number of foxes, so
    // the end counts can be read from a table instead of the rounded summary.
    const ProgramResult set =
        veltrane({"--model", "logistic-prey", "--set", "K=200000", "--set", "a=1e-4", "--steps",
                  "3", "--sweep", "foxes=200:200:1", "--sweep-table", "-"},
                 folder.path());
    ASSERT_EQ(set.status, 0) << set.errors.toStdString();
    expectEnds(set.output, {crowdedPreyEuler(L(1e-4), B, C, D, 200000, 3)});
    // The table names the model and the values no axis sweeps.
    EXPECT_EQ(columnOf(set.output, "K"), std::vector<double>{200000});
    // Equality without a margin works because the table's text must read back as the very double
    // that --set took.
    EXPECT_EQ(columnOf(set.output, "a"), std::vector<double>{1e-4});

    const ProgramResult swept = veltrane({"--model", "leslie-gower", "--steps", "4", "--sweep",
                                          "K=200000:600000:3", "--sweep-table", "-"},
                                         folder.path());
    ASSERT_EQ(swept.status, 0) << swept.errors.toStdString();
    // The swept K stands after the fixed parameters, next to the figures, although the model
    // itself lists it third.
    EXPECT_TRUE(swept.output.startsWith("model,a,b,h,s,q,K,end rabbits,"))
        << swept.output.toStdString();
    // The leading line end ties each match to the start of a line, so the three matches are three
    // rows; the title line begins with "model".
    EXPECT_EQ(swept.output.count("\nleslie-gower,"), 3);
    EXPECT_EQ(columnOf(swept.output, "K"), (std::vector<double>{200000, 400000, 600000}));
    std::vector<Euler> expected;
    // The capacities follow the axis, lowest first, as expectEnds pairs states with rows by
    // position. The other arguments are the model's defaults, since this run sets none.
    for (const L capacity : {200000.0L, 400000.0L, 600000.0L})
        expected.push_back(leslieGowerEuler(A, B, capacity, 5, L(0.0001), 1000, 4));
    expectEnds(swept.output, expected);

    // Lotka–Volterra's table keeps its columns.
    const ProgramResult own =
        veltrane({"--steps", "4", "--sweep", "a=1e-4:1e-4:1", "--sweep-table", "-"}, folder.path());
    EXPECT_TRUE(own.output.startsWith("a,end rabbits,")) << own.output.toStdString();
}

// Without --model the summary is as it always was; with it, it names the model, and another
// model's summary its own parameters and why the orbit's figures are missing.
TEST(ModelOnTheCommandLine, NamesTheModelInTheSummaryWhenAsked) {
    TempFolder folder;
    const ProgramResult plain = veltrane({"--steps", "40", "--summary"}, folder.path());
    const ProgramResult named =
        veltrane({"--model", "lotka-volterra", "--steps", "40", "--summary"}, folder.path());
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(named.status, 0);
    EXPECT_FALSE(plain.output.contains("model:"));
    QByteArray expected = plain.output;
    // The expected text is the plain run's own output with one line put in, so any other
    // difference between the two summaries fails, whatever the figures are.
    expected.insert(expected.indexOf("method: "), "model: lotka-volterra\n");
    EXPECT_EQ(named.output, expected);

    // An h of 0 is accepted, while a K of 0 is refused in RefusesWhatNoModelTakes: the lower bound
    // depends on the parameter.
    const ProgramResult other = veltrane(
        {"--model", "holling-iii", "--set", "h=0", "--steps", "40", "--summary"}, folder.path());
    ASSERT_EQ(other.status, 0) << other.errors.toStdString();
    for (const char* line : {"model: holling-iii\n", "h: 0\n", "K: 850000\n",
                             "drift: \u2014 (no closed orbits in this model)\n",
                             "true period: \u2014 (no closed orbits in this model)\n"})
        EXPECT_TRUE(other.output.contains(line)) << line << other.output.toStdString();
    // The half-step change needs no closed orbit, so it must still show a figure here.
    EXPECT_FALSE(other.output.contains("half-step change: \u2014"));
}

TEST(ModelOnTheCommandLine, ListsEveryModelWithItsEquationsAndDefaults) {
    TempFolder folder;
    const ProgramResult list = veltrane({"--list-models"}, folder.path());
    ASSERT_EQ(list.status, 0) << list.errors.toStdString();
    const QString text = QString::fromUtf8(list.output);
    // The expectations come from the same table of models the code defines, so a model added there
    // is checked without a change here.
    for (const ModelEntry& entry : modelTable()) {
        const QString name = QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
        // The name has to begin a line, either the first or one after a line end; a mention inside
        // another model's text does not count.
        EXPECT_TRUE(text.startsWith(name + ": ") || text.contains("\n" + name + ": "))
            << name.toStdString();
        for (const std::string_view equation : entry.equations)
            EXPECT_TRUE(
                text.contains(QString::fromUtf8(equation.data(), qsizetype(equation.size()))));
        for (const ParameterEntry& parameter : entry.parameters) {
            // The shortest text that reads back as the same double fits in 32 characters. to_chars
            // writes no terminating zero, hence the length taken from end.ptr below.
            char digits[32];
            const auto end = std::to_chars(digits, digits + sizeof digits, parameter.defaultValue);
            const QString line = QStringLiteral("  %1 = %2")
                                     .arg(QString::fromLatin1(parameter.symbol.data(),
                                                              qsizetype(parameter.symbol.size())),
                                          QString::fromLatin1(digits, end.ptr - digits));
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        }
    }
    EXPECT_TRUE(text.contains("carrying capacity: the most rabbits the land feeds"));
    EXPECT_TRUE(text.contains("paradox of enrichment"));
}

// Each refusal names the option as typed, exits 2, and writes nothing.
TEST(ModelOnTheCommandLine, RefusesWhatNoModelTakes) {
    // Each error is the whole of standard error, prefix and line end included, so a second message
    // would fail too. In "--set=K" the first '=' only joins the option to its value; the value K
    // then has none of its own.
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"--model", "volterra"},
         "veltrane: --model: Takes lotka-volterra, logistic-prey, rosenzweig-macarthur, "
         "holling-iii, beddington-deangelis or leslie-gower, not \"volterra\".\n"},
        {{"--set", "K=500000"},
         "veltrane: --set: lotka-volterra has no parameter \"K\"; its parameters are a, b, c, "
         "d.\n"},
        {{"--model", "rosenzweig-macarthur", "--set", "i=0.1"},
         "veltrane: --set: rosenzweig-macarthur has no parameter \"i\"; its parameters are a, b, "
         "c, d, K, h.\n"},
        {{"--model", "leslie-gower", "--fox-death", "0.1"},
         "veltrane: --fox-death: leslie-gower has no parameter \"d\"; its parameters are a, b, "
         "K, h, s, q.\n"},
        {{"--model", "logistic-prey", "--set", "K=0"},
         "veltrane: --set: Takes a finite number above 0, not \"0\".\n"},
        {{"--model", "leslie-gower", "--set", "q=-2"},
         "veltrane: --set: Takes a finite number above 0, not \"-2\".\n"},
        {{"--set", "a=nan"}, "veltrane: --set: Takes a finite number, 0 or more, not \"nan\".\n"},
        {{"--set", "b=inf"}, "veltrane: --set: Takes a finite number, 0 or more, not \"inf\".\n"},
        {{"--model", "holling-iii", "--set", "h=-1"},
         "veltrane: --set: Takes a finite number, 0 or more, not \"-1\".\n"},
        {{"--set", "a"}, "veltrane: --set: Takes SYMBOL=VALUE, not \"a\".\n"},
        {{"--set=K"}, "veltrane: --set: Takes SYMBOL=VALUE, not \"K\".\n"},
        {{"--model", "logistic-prey", "--model", "holling-iii"},
         "veltrane: --model: Given more than once.\n"},
        {{"--sweep", "h=0:5:2", "--sweep-table", "sweep.csv"},
         "veltrane: --sweep: Sweeps rabbits, foxes, a, b, c, d, step or tolerance, not \"h\".\n"},
        {{"--model", "beddington-deangelis", "--sweep", "K=0:5:2", "--sweep-table", "sweep.csv"},
         "veltrane: --sweep: Takes for K a finite number above 0, not \"0\".\n"},
    };
    // The cases share one folder because none may write to it. A file left by one case would also
    // fail the later ones, so the first failure is the one to read.
    TempFolder folder;
    for (const auto& c : cases) {
        // The added --table gives every case a file it would write if it were not refused. The
        // sweep cases could not go with --table either, so their expected errors also show that a
        // bad --sweep value is reported first.
        const ProgramResult result = veltrane(QStringList(c.arguments) << "--table"
                                                                       << "run.csv",
                                              folder.path());
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.errors.toStdString(), c.error) << shown;
        EXPECT_TRUE(result.output.isEmpty()) << shown;
        EXPECT_FALSE(QFile::exists(folder.path("run.csv"))) << shown;
        EXPECT_FALSE(QFile::exists(folder.path("sweep.csv"))) << shown;
    }
}

// --model is read before the options that set its parameters, wherever it stands.
TEST(ModelOnTheCommandLine, ChoosesTheModelBeforeItsParameters) {
    TempFolder folder;
    // The default model has no K, so applying --set before the later --model would end in a
    // refusal with status 2.
    const ProgramResult late =
        veltrane({"--set", "K=200000", "--summary", "--steps", "5", "--model", "logistic-prey"},
                 folder.path());
    ASSERT_EQ(late.status, 0) << late.errors.toStdString();
    // The summary shows the shortest text of a number: 2e+05 is shorter than 200000, whereas
    // 850000 stays whole because 8.5e+05 is longer.
    EXPECT_TRUE(late.output.contains("K: 2e+05\n")) << late.output.toStdString();
}

} // namespace
