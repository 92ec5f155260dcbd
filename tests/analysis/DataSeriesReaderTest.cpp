// Series read from the text of files: good files of every form the reader takes, bad ones
// refused at the exact place of their fault, the files themselves, and the series held by
// the program, which a refused file leaves as it was.
#include "analysis/DataSeriesReader.h"
#include "analysis/BuiltInSeries.h"
#include "analysis/DataFile.h"
#include "analysis/LoadedSeries.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An empty cell in an expected point. It differs from a count of 0, which is a count that was
// read.
constexpr std::optional<double> none = std::nullopt;

// Turns a count into text so that a missing one can be compared and printed like the others: "-"
// never equals a number's text, while 0 gives "0.000000". Counts are therefore compared to the six
// decimals std::to_string writes.
std::string shown(const std::optional<double>& count) {
    return count ? std::to_string(*count) : std::string("-");
}

// Compares two lists of points in order, times as exact doubles and counts through shown(). The
// ASSERT leaves this helper alone when it fails, not the test that called it, so a loop over cases
// goes on to its next case.
void expectPoints(const std::vector<DataPoint>& read, const std::vector<DataPoint>& expected,
                  const std::string& what) {
    // The sizes must agree before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(read.size(), expected.size()) << what;
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].time, expected[i].time) << what << ", point " << i;
        EXPECT_EQ(shown(read[i].rabbits), shown(expected[i].rabbits)) << what << ", point " << i;
        EXPECT_EQ(shown(read[i].foxes), shown(expected[i].foxes)) << what << ", point " << i;
    }
}

// One table and the series it must give. The field what goes into the failure messages, where the
// text itself, with its tabs and line ends, would be hard to tell apart.
struct GoodFile {
    const char* what;
    std::string text;
    const char* timeUnit;
    std::vector<DataPoint> points;
};

// Runs tables that differ in separator, header, line ends and number forms through the same
// checks. The points expected stand in time, prey, predator order whatever the order of the file's
// columns: "3;0;10" under Lynx, Time, Rabbits must come back as {0, 10, 3}.
TEST(DataSeriesReader, ReadsEveryFormOfTable) {
    const GoodFile cases[] = {
        {"commas under a header",
         "year,hare,lynx\n1900,30.0,4.0\n1901,47.2,6.1\n1902,70.2,9.8\n",
         "years",
         {{1900, 30.0, 4.0}, {1901, 47.2, 6.1}, {1902, 70.2, 9.8}}},
        {"tabs without a header, CR LF line ends",
         "0\t1.5\t2\r\n0.5\t2\t3\r\n1\t2.5\t4\r\n",
         "time units",
         {{0, 1.5, 2.0}, {0.5, 2.0, 3.0}, {1, 2.5, 4.0}}},
        {"semicolons under a quoted header in another order and case",
         "\"Lynx\";\"Time\";\"Rabbits\"\n3;0;10\n4;1;11\n5;2;12\n",
         "time units",
         {{0, 10.0, 3.0}, {1, 11.0, 4.0}, {2, 12.0, 5.0}}},
        {"a byte-order mark, comments, blank lines, blanks around fields, no last line end",
         "\xEF\xBB\xBF# counted by hand\n\nYears , prey , predators\n  # again\n 1 , 2 , 3 "
         "\n2,3,4\n\n3,\"4\",5",
         "years",
         {{1, 2.0, 3.0}, {2, 3.0, 4.0}, {3, 4.0, 5.0}}},
        {"empty cells missing in their series only, a row without counts left out",
         "time,rabbits,foxes\n0,10,\n1,,5\n2,12,6\n3,,\n4,13,7\n",
         "time units",
         {{0, 10.0, none}, {1, none, 5.0}, {2, 12.0, 6.0}, {4, 13.0, 7.0}}},
        {"scientific notation, negative times and a negative zero, header of other names",
         "t,a,b\n-1e1,1e3,0\n0,2.5E2,-0\n1e1,0.5,1\n",
         "time units",
         {{-10, 1000.0, 0.0}, {0, 250.0, 0.0}, {10, 0.5, 1.0}}},
        {"named columns among others",
         "note,fox,year,hare\nx,1,1,2\n\"a, b\",2,2,3\nz,3,3,4\n",
         "years",
         {{1, 2.0, 1.0}, {2, 3.0, 2.0}, {3, 4.0, 3.0}}},
    };
    for (const GoodFile& c : cases) {
        // The name passed in is a label that must come back as the series' name. The text comes
        // from memory, so no file called good.csv is needed.
        const DataSeriesReading reading = readDataSeries(c.text, "good.csv");
        // The message after the ASSERT is evaluated when the check fails, and the reading then
        // holds the error. That is why std::get<DataError> may stand there without throwing on a
        // good reading.
        ASSERT_TRUE(std::holds_alternative<DataSeries>(reading))
            << c.what << ": " << std::get<DataError>(reading).text();
        const DataSeries& series = std::get<DataSeries>(reading);
        EXPECT_EQ(series.name, "good.csv") << c.what;
        EXPECT_EQ(series.timeUnit, c.timeUnit) << c.what;
        expectPoints(series.points, c.points, c.what);
        // A cell of "-0" must come out as plain 0. Since -0.0 == 0.0 holds, an equality check
        // could not tell them apart, so the sign bit is looked at. A missing count ends the
        // condition before it is dereferenced.
        for (const DataPoint& point : series.points)
            for (const auto& count : {point.rabbits, point.foxes})
                EXPECT_FALSE(count && std::signbit(*count)) << c.what;
    }
}

// The same counts as a German or Portuguese spreadsheet writes them, between semicolons or
// tabs with decimal commas, or between commas with each such number in quotes, read to the
// same series as the plain CSV; the series keeps how its file wrote them.
TEST(DataSeriesReader, ASemicolonAndDecimalCommaFileReadsToTheSameSeriesAsItsPlainCsv) {
    // What all the texts below must read to. The last row's 1500 is written 1.5e3, 1,5E+03 or
    // 1500, so exponents are tried together with both decimal marks.
    const std::vector<DataPoint> points{{1900, 30.5, 4.25}, {1901, 47.2, 6.1}, {1902, 1500.0, 0.0}};
    // The separator and mark are those the reader must report for the text, found from the text
    // alone: the call to the reader passes neither.
    const struct {
        const char* what;
        std::string text;
        char separator;
        char mark;
    } cases[] = {
        {"plain CSV", "year,hare,lynx\n1900,30.5,4.25\n1901,47.2,6.1\n1902,1.5e3,0\n", ',', '.'},
        {"semicolons, decimal commas, CR LF",
         "year;hare;lynx\r\n1900;30,5;4,25\r\n1901;47,2;6,1\r\n1902;1,5E+03;0\r\n", ';', ','},
        {"commas, decimal commas in quotes",
         "year,hare,lynx\n1900,\"30,5\",\"4,25\"\n1901,\"47,2\",\"6,1\"\n1902,1500,0\n", ',', ','},
        {"tabs, decimal commas",
         "year\thare\tlynx\n1900\t30,5\t4,25\n1901\t47,2\t6,1\n1902\t1500\t0\n", '\t', ','},
        {"semicolons, decimal points",
         "year;hare;lynx\n1900;30.5;4.25\n1901;47.2;6.1\n1902;1500;0\n", ';', '.'},
    };
    // The plain CSV has to stay the first case, as its reading is the standard for the others. It
    // is read once more inside the loop, where its form is checked too.
    const DataSeriesReading plain = readDataSeries(cases[0].text, "counts.csv");
    ASSERT_TRUE(std::holds_alternative<DataSeries>(plain));
    for (const auto& c : cases) {
        const DataSeriesReading reading = readDataSeries(c.text, "counts.csv");
        ASSERT_TRUE(std::holds_alternative<DataSeries>(reading))
            << c.what << ": " << std::get<DataError>(reading).text();
        // A copy, because its form is overwritten further down before the whole series is
        // compared.
        DataSeries series = std::get<DataSeries>(reading);
        expectPoints(series.points, points, c.what);
        ASSERT_TRUE(series.form) << c.what;
        // The empty third member says that no number is in doubt: "30,5" has one digit after the
        // mark, so it cannot be a whole number with its thousands grouped. The parentheses around
        // TableForm keep the commas in its braces from splitting the macro's arguments.
        EXPECT_EQ(*series.form, (TableForm{c.separator, c.mark, {}})) << c.what;
        // The form is the one part that may differ between the files. Giving both series the same
        // one lets the comparison below cover all that == looks at, names and units included.
        series.form = std::get<DataSeries>(plain).form;
        EXPECT_EQ(series, std::get<DataSeries>(plain)) << c.what;
    }
}

// The first number with a mark chooses it. Where every number with the mark could be a whole
// number with its thousands grouped, the series keeps the first, to say the reading is open
// to doubt; one number that could not be clears it.
TEST(DataSeriesReader, TheFirstNumberWithAMarkChoosesItAndADoubtIsKept) {
    // The mark is nullopt where no number in the text has one, and doubtful is empty where there
    // is no doubt. "1,500" might be 1500 or 1.5: it is read as 1.5 and kept as doubtful. "0,500"
    // and "1234,567" cannot be grouped thousands, having a leading zero and four digits before the
    // mark, and "2,5" further down clears an earlier "1,500".
    const struct {
        std::string text;
        std::optional<char> mark;
        const char* doubtful;
        double firstRabbits;
    } cases[] = {
        {"0;1;2\n1;2;3\n2;3;4\n", std::nullopt, "", 1},
        {"0;1e3;2\n1;2;3\n2;3;4\n", std::nullopt, "", 1000},
        {"0;1.500;2\n1;2;3\n2;3;4\n", '.', "1.500", 1.5},
        {"0;1,500;2\n1;2;30,250\n2;3;4\n", ',', "1,500", 1.5},
        {"0\t1,500\t2\n1\t2,5\t3\n2\t3\t4\n", ',', "", 1.5},
        {"0,\"30,000\",2\n1,2,3\n2,3,4\n", ',', "30,000", 30},
        {"0;0,500;2\n1;2;3\n2;3;4\n", ',', "", 0.5},
        {"0;1234,567;2\n1;2;3\n2;3;4\n", ',', "", 1234.567},
        {"-1,500;1;2\n1;2;3\n2;3;4\n", ',', "-1,500", 1},
        // A first row of numbers with decimal commas is a row, not a header.
        {"0,5;1,5;2\n1;2;3\n2;3;4\n", ',', "", 1.5},
    };
    for (const auto& c : cases) {
        const DataSeriesReading reading = readDataSeries(c.text, "marks.csv");
        ASSERT_TRUE(std::holds_alternative<DataSeries>(reading))
            << c.text << ": " << std::get<DataError>(reading).text();
        const DataSeries& series = std::get<DataSeries>(reading);
        // Checked before the form is dereferenced below. A series read from text has a form even
        // when its numbers show no mark; it is then the mark within it that is empty.
        ASSERT_TRUE(series.form) << c.text;
        EXPECT_EQ(series.form->decimalMark, c.mark) << c.text;
        EXPECT_EQ(series.form->doubtful, c.doubtful) << c.text;
        // Compares an optional with a plain number, so a missing first count fails here as a wrong
        // one does.
        EXPECT_EQ(series.points.front().rabbits, c.firstRabbits) << c.text;
    }
    // The built-in series carries no form at all, unlike one read by readDataSeries from a text of
    // the caller's.
    EXPECT_FALSE(builtInSeriesKeyed("lynx-hare")->series().form);
}

// The legends name each count by the header's word for it, and the scales each count's unit
// and the time's by the header's parentheses; a file without a header, or whose header names
// no column, gives the series' own words. A time unit no model's time could count in is none.
TEST(DataSeriesReader, NamesEachCountAndUnitAsTheHeaderDoes) {
    // Names are expected in lower case and units as written: "Lynx (Thousands)" gives "lynx" and
    // "Thousands". Blanks inside the parentheses are dropped, so "( pelts )" gives "pelts", and
    // empty parentheses give no unit. For the time, a unit that is empty or 41 characters long
    // falls back to the words used without one, "years" under a year column and "time units" under
    // a time column.
    const struct {
        std::string text;
        const char* rabbits;
        const char* foxes;
        const char* rabbitsUnit;
        const char* foxesUnit;
        const char* timeUnit;
    } cases[] = {
        {"year,hare,lynx\n1900,30,4\n1901,47,6\n1902,70,9\n", "hare", "lynx", "", "", "years"},
        {"Time;FOXES;Rabbits\n0;1;2\n1;2;3\n2;3;4\n", "rabbits", "foxes", "", "", "time units"},
        {"note,predators,year,Hares\nx,1,1,2\ny,2,2,3\nz,3,3,4\n", "hares", "predators", "", "",
         "years"},
        {"t,a,b\n0,1,2\n1,2,3\n2,3,4\n", "prey", "predator", "", "", "time units"},
        {"0,1,2\n1,2,3\n2,3,4\n", "prey", "predator", "", "", "time units"},
        {"year,hare (thousands of pelts),Lynx (Thousands)\n1900,30,4\n1901,47,6\n1902,70,9\n",
         "hare", "lynx", "thousands of pelts", "Thousands", "years"},
        {"\"lynx ( pelts )\",time (days),  prey  ()\n1,0,2\n2,1,3\n3,2,4\n", "prey", "lynx", "",
         "pelts", "days"},
        // Named by place, the columns still give their units.
        {"t (weeks),a (kg),b\n0,1,2\n1,2,3\n2,3,4\n", "prey", "predator", "kg", "", "weeks"},
        {"time (" + std::string(41, 'x') + "),rabbits,foxes\n0,1,2\n1,2,3\n2,3,4\n", "rabbits",
         "foxes", "", "", "time units"},
        {"year (),hare,lynx\n0,1,2\n1,2,3\n2,3,4\n", "hare", "lynx", "", "", "years"},
    };
    for (const auto& c : cases) {
        const DataSeriesReading reading = readDataSeries(c.text, "named.csv");
        ASSERT_TRUE(std::holds_alternative<DataSeries>(reading)) << c.text;
        const DataSeries& series = std::get<DataSeries>(reading);
        EXPECT_EQ(series.rabbitsName, c.rabbits) << c.text;
        EXPECT_EQ(series.foxesName, c.foxes) << c.text;
        EXPECT_EQ(series.rabbitsUnit, c.rabbitsUnit) << c.text;
        EXPECT_EQ(series.foxesUnit, c.foxesUnit) << c.text;
        EXPECT_EQ(series.timeUnit, c.timeUnit) << c.text;
    }
}

// A text that must be refused, with the place and the reason of its fault. The text is a
// std::string rather than a C string so that it can hold a NUL byte.
struct BadFile {
    std::string text;
    int line;
    // Counted from 1, in characters. In "2,été,3,x" the x is at column 9, though the two accented
    // letters of two bytes each put it at byte 11.
    int column;
    std::string reason;
};

// Where the place falls depends on the fault. A bad field is reported at its first character after
// any blanks, or at its opening quote; a row too short just past its end, so "1,2" gives column 4;
// a row too long at its first extra field, so "1,2,3,4" gives column 7; too few rows at the end of
// the text.
TEST(DataSeriesReader, RefusesAFaultAtItsPlaceWithTheReason) {
    using namespace std::string_literals;
    // The s suffix on the text with \0 keeps what follows the NUL; a plain literal would end there
    // when made into a std::string. The bytes that are not UTF-8 include one inside a comment
    // line, so comments are checked as well, and a sequence cut off by the end of the text.
    const BadFile cases[] = {
        {"year,hare,lynx\n1900,30,4\n1901,abc,5\n1902,1,2\n", 3, 6, "\"abc\" is not a number."},
        {"0,1,2\n1,-3,4\n2,1,1\n", 2, 3, "The count -3 is below zero."},
        {"0,1,2\n1,1,2\n1,2,3\n", 3, 1, "The time 1 does not come after 1."},
        {"0,1,2\n2,1,2\n  1.5 ,2,3\n", 3, 3, "The time 1.5 does not come after 2."},
        {"0,1,2\n,1,2\n", 2, 1, "The time is missing."},
        {"0,1,2\n1,inf,2\n", 2, 3, "\"inf\" is not a finite number."},
        {"0,1,2\n1,2,1e999\n", 2, 5, "\"1e999\" is not a finite number."},
        {"0,1,2\n1,0x10,2\n", 2, 3, "\"0x10\" is not a number."},
        {"0;1,5;2\n1;2.5;3\n", 2, 3,
         "\"2.5\" is not a number: the decimal mark is \",\", as on line 1."},
        {"t,a,b\n0,1.5,2\n1,\"2,5\",3\n", 3, 3,
         "\"2,5\" is not a number: the decimal mark is \".\", as on line 2."},
        {"0;1.234,5;2\n", 1, 3, "\"1.234,5\" is not a number."},
        {"0;1,5;2\n1;1,2,3;3\n", 2, 3, "\"1,2,3\" is not a number."},
        {"year,note,hare,lynx\n1,été,2,3\n2,été,3,x\n", 3, 9, "\"x\" is not a number."},
        {"0,1,2\n1,2\n2,3,4\n", 2, 4, "Has 2 fields where the first row has 3."},
        {"0,1,2\n1,2,3,4\n", 2, 7, "Has 4 fields where the first row has 3."},
        {"1900 30 4\n", 1, 1,
         "Needs three columns, the time, the prey and the predator, separated by commas, tabs "
         "or semicolons."},
        {"year,hare\n", 1, 1,
         "Has 2 columns where three are needed: the time, the prey and the predator."},
        {"0,\"1,2\n", 1, 3, "The quote is not closed."},
        {"0,\"1\" x,2\n", 1, 7, "Text follows the closing quote."},
        {"year,hare,Rabbits,lynx\n", 1, 11, "Names the prey a second time."},
        {"year,hare,lynx\n1,2,3\n2,3,4\n", 4, 1,
         "Needs at least three rows with a time and a count; has 2."},
        {"0,1,2\n1,,\n2,,\n3,4,5", 4, 6,
         "Needs at least three rows with a time and a count; has 2."},
        {"", 1, 1, "Needs at least three rows with a time and a count; has 0."},
        {"0,1,2\n1,\0,2\n"s, 2, 3, "A NUL byte: the file is not text."},
        {"# caf\xC3\xA9 \xFF\n0,1,2", 1, 8, "Bytes that are not UTF-8 text."},
        {"0,1,2\n\xC0\xAF", 2, 1, "Bytes that are not UTF-8 text."},
        {"0,1,2\n1,2,\xED\xA0\x80", 2, 5, "Bytes that are not UTF-8 text."},
        {"0,1,2\n1,2,\xF4\x90\x80\x80", 2, 5, "Bytes that are not UTF-8 text."},
        {"0,1,2\n1,2,\xE2\x82", 2, 5, "Bytes that are not UTF-8 text."},
    };
    for (const BadFile& c : cases) {
        const DataSeriesReading reading = readDataSeries(c.text, "bad.csv");
        ASSERT_TRUE(std::holds_alternative<DataError>(reading)) << c.text;
        const DataError& error = std::get<DataError>(reading);
        EXPECT_EQ(error.file, "bad.csv");
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
        EXPECT_EQ(error.reason.english(), c.reason) << c.text;
        // The full text puts file, line, column and reason together in the order compilers use,
        // such as "bad.csv:2:3: " and then the reason.
        EXPECT_EQ(error.text(), "bad.csv:" + std::to_string(c.line) + ':' +
                                    std::to_string(c.column) + ": " + error.reason.english());
    }
}

// Lines of a million fields, each a comma: read in one pass over each line, and a fault
// found at its place far along one.
TEST(DataSeriesReader, ALineOfAMillionCommasIsReadWhole) {
    // With the two commas already in "time,rabbits,foxes" this makes 1,000,000 commas and so
    // 1,000,001 fields, the count named in the refusal below.
    const std::string wide(999'998, ',');
    const std::string header = "time,rabbits,foxes" + wide + "\n";
    const std::string rows = "0,1,2" + wide + "\n1,2,3" + wide + "\n";
    const DataSeriesReading good = readDataSeries(header + rows + "2,3,4" + wide + "\n", "wide");
    ASSERT_TRUE(std::holds_alternative<DataSeries>(good)) << std::get<DataError>(good).text();
    expectPoints(std::get<DataSeries>(good).points, {{0, 1.0, 2.0}, {1, 2.0, 3.0}, {2, 3.0, 4.0}},
                 "a million commas");

    // The columns follow from the lengths. "2,3,4" and the wide part take 5 + 999,998 = 1,000,003
    // characters, so a quote straight after them is at 1,000,004, and one more comma there starts
    // the extra field at 1,000,005. In the last text a comma and two accented letters replace one
    // comma, which moves the quote on by two, to 1,000,006.
    const BadFile cases[] = {
        {header + rows + "2,3,4" + wide + ",\n", 4, 1'000'005,
         "Has 1000002 fields where the first row has 1000001."},
        {header + rows + "2,3,4" + wide + "\"\n", 4, 1'000'004, "The quote is not closed."},
        // Columns count characters, not bytes.
        {header + rows + "2,3,4,\u00e9\u00e9" + wide.substr(1) + "\"\n", 4, 1'000'006,
         "The quote is not closed."},
    };
    for (const BadFile& c : cases) {
        const DataSeriesReading reading = readDataSeries(c.text, "wide");
        // Failures print the reason and not the text, whose lines are about a million characters
        // long.
        ASSERT_TRUE(std::holds_alternative<DataError>(reading)) << c.reason;
        const DataError& error = std::get<DataError>(reading);
        EXPECT_EQ(error.line, c.line) << c.reason;
        EXPECT_EQ(error.column, c.column) << c.reason;
        EXPECT_EQ(error.reason.english(), c.reason);
    }
}

// A refusal quotes a field by its first characters, on one line, whatever its length and
// whatever characters it holds.
TEST(DataSeriesReader, ARefusalQuotesTheBeginningOfTheFieldOnOneLine) {
    // Exactly forty characters, the longest field still quoted whole. One character more and the
    // quotation stops after forty, with an ellipsis.
    const std::string forty = std::string(39, '1') + "x";
    // The first text comes to 8 + (MaxDataFileBytes - 20) + 4 bytes, eight below the limit, nearly
    // all of it one field. Control characters must come back as escapes, so that a refusal cannot
    // break its line or steer a terminal. A carriage return in the middle of a line does not end
    // it: "2\r3" is one field.
    const BadFile cases[] = {
        {"0,1,2\n1," + std::string(MaxDataFileBytes - 20, '1') + "x,2\n", 2, 3,
         "\"1111111111111111111111111111111111111111\u2026\" is not a number."},
        {"0,1,2\n1,2,-" + std::string(1000, '0') + "5\n", 2, 5,
         "The count -000000000000000000000000000000000000000\u2026 is below zero."},
        {"5,1,2\n" + std::string(1000, '0') + "1,2,3\n", 2, 1,
         "The time 0000000000000000000000000000000000000000\u2026 does not come after 5."},
        {"0,1,2\n1,\x1b[2J\x7f\u0085,2\n", 2, 3, "\"\\x1B[2J\\x7F\\u0085\" is not a number."},
        {"0\t1\t2\n1\t2\r3\t4\n", 2, 3, "\"2\\r3\" is not a number."},
        {"0,1,2\n1," + forty + ",2\n", 2, 3, "\"" + forty + "\" is not a number."},
    };
    for (const BadFile& c : cases) {
        const DataSeriesReading reading = readDataSeries(c.text, "bad.csv");
        ASSERT_TRUE(std::holds_alternative<DataError>(reading)) << c.reason;
        const DataError& error = std::get<DataError>(reading);
        EXPECT_EQ(error.line, c.line) << c.reason;
        EXPECT_EQ(error.column, c.column) << c.reason;
        EXPECT_EQ(error.reason.english(), c.reason);
    }
}

// The table is written out a second time here, apart from the built-in text, so a changed digit in
// either shows up. Changing the data means changing this table, the built-in text and the CSV file
// in the source folder together.
TEST(DataSeriesReader, TheBuiltInSeriesIsTheTradingRecordsTable) {
    // Pelts traded, in thousands: year, hare, lynx.
    const double table[][3] = {{1900, 30.0, 4.0},  {1901, 47.2, 6.1},  {1902, 70.2, 9.8},
                               {1903, 77.4, 35.2}, {1904, 36.3, 59.4}, {1905, 20.6, 41.7},
                               {1906, 18.1, 19.0}, {1907, 21.4, 13.0}, {1908, 22.0, 8.3},
                               {1909, 25.4, 9.1},  {1910, 27.1, 7.4},  {1911, 40.3, 8.0},
                               {1912, 57.0, 12.3}, {1913, 76.6, 19.5}, {1914, 52.3, 45.7},
                               {1915, 19.5, 51.1}, {1916, 11.2, 29.7}, {1917, 7.6, 15.8},
                               {1918, 14.6, 9.7},  {1919, 16.2, 10.1}, {1920, 24.7, 8.6}};
    ASSERT_EQ(builtInSeries().size(), 1u);
    // The lookup gives a pointer, null for a key it does not know. Part of a key, such as "lynx",
    // is not enough.
    const BuiltInSeries* builtIn = builtInSeriesKeyed("lynx-hare");
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(builtInSeriesKeyed("lynx"), nullptr);
    const DataSeries series = builtIn->series();
    EXPECT_EQ(series.name, "Lynx and hare, 1900–1920");
    EXPECT_EQ(series.timeUnit, "years");
    // Its description's words for what it counts.
    EXPECT_EQ(series.rabbitsName, "hares");
    EXPECT_EQ(series.foxesName, "lynx");
    EXPECT_EQ(series.rabbitsUnit, "thousands of pelts");
    EXPECT_EQ(series.foxesUnit, "thousands of pelts");
    std::vector<DataPoint> expected;
    for (const auto& row : table)
        expected.push_back({row[0], row[1], row[2]});
    expectPoints(series.points, expected, "lynx-hare");
    // The table's times run from 1900 to 1920, but model time runs from 0 to 20.
    EXPECT_EQ(series.modelTime(0), 0);
    EXPECT_EQ(series.modelTime(20), 20);
    // The same bytes as the file installed beside the program.
    EXPECT_EQ(
        TempFolder::read(QStringLiteral(VELTRANE_SOURCE_DIR "/data/lynx-hare.csv")).toStdString(),
        std::string(builtIn->text));
}

// A FIFO, opened, waits for its writer: should the reader wait, a writer comes after a while
// and the test fails instead of hanging.
class LateWriter {
public:
    // Waits on a thread of its own for up to 300 tenths of a second, half a minute. The path is
    // moved into the thread's function, so it does not depend on the caller's string staying
    // alive.
    explicit LateWriter(std::string fifo)
        : thread_([fifo = std::move(fifo)](std::stop_token stop) {
              // The wait is cut into tenths so that a request to stop is noticed soon; a single
              // long sleep would hold up the end of a passing test for the full time.
              for (int tenths = 0; tenths < 300 && !stop.stop_requested(); ++tenths)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              // Opening the writing end releases a reader blocked in its own open, and closing it
              // at once gives that reader an end of file. O_NONBLOCK keeps this thread from
              // blocking in turn when no reader is there.
              if (!stop.stop_requested())
                  close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
          }) {}

private:
    // A jthread asks its function to stop and joins it when destroyed, so no destructor is needed
    // here.
    std::jthread thread_;
};

// A good reading takes just the last part of the path as its name, while the refusals give the
// whole path.
TEST(DataFile, NamesTheSeriesAfterTheFileAndRefusesWhatCannotBeRead) {
    TempFolder folder;
    const std::string path = folder.path(QStringLiteral("counts.tsv")).toStdString();
    TempFolder::write(QString::fromStdString(path), "0\t1\t2\n1\t2\t3\n2\t3\t4\n");
    const DataSeriesReading good = readDataFile(path);
    ASSERT_TRUE(std::holds_alternative<DataSeries>(good));
    EXPECT_EQ(std::get<DataSeries>(good).name, "counts.tsv");

    const std::string missing = folder.path(QStringLiteral("missing.csv")).toStdString();
    const std::string large = folder.path(QStringLiteral("large.csv")).toStdString();
    // Sparse: a size over the limit without the bytes.
    TempFolder::write(QString::fromStdString(large), "");
    // One byte over the limit, the smallest size that must be refused. truncate() lengthens the
    // empty file without writing its contents.
    ASSERT_EQ(truncate(large.c_str(), off_t(MaxDataFileBytes) + 1), 0);
    const std::string fifo = folder.path(QStringLiteral("fifo.csv")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Declared after the folder and so destroyed before it: the thread has ended by the time the
    // folder goes.
    const LateWriter writer(fifo);
    const std::string broken = folder.path(QStringLiteral("broken\nline.csv")).toStdString();
    // A file that cannot be opened or is of the wrong kind has no place to point at, so its text
    // has no line and column; the one that is too large is reported at 1:1. A line break in a path
    // is shown as \n, which keeps the message on one line.
    const struct {
        std::string path;
        std::string text;
    } cases[] = {
        {missing, missing + ": No such file or directory."},
        {folder.path().toStdString(), folder.path().toStdString() + ": Is a directory."},
        {large, large + ":1:1: The file is larger than 100 MB."},
        {fifo, fifo + ": Is a pipe, a socket or a device, not a file."},
        {"/dev/zero", "/dev/zero: Is a pipe, a socket or a device, not a file."},
        {broken, folder.path().toStdString() + "/broken\\nline.csv: No such file or directory."},
    };
    for (const auto& c : cases) {
        const DataSeriesReading reading = readDataFile(c.path);
        ASSERT_TRUE(std::holds_alternative<DataError>(reading)) << c.path;
        EXPECT_EQ(std::get<DataError>(reading).text(), c.text);
    }
}

// The command line reads a pipe as any command does, waiting for its writer.
TEST(DataFile, TheCommandLineReadsAPipe) {
    TempFolder folder;
    // The writer's thread holds this string by reference. Being declared first, it outlives the
    // thread, which is joined when the writer is destroyed.
    const std::string fifo = folder.path(QStringLiteral("fifo.csv")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The writer opens its end once the reader has opened its own, or gives up after a while.
    std::jthread writer([&fifo] {
        int descriptor = -1;
        // A non-blocking open for writing fails on a FIFO that nobody has open for reading, so it
        // is tried again every 10 ms, 3000 times at most, about half a minute.
        for (int tries = 0; tries < 3000 && descriptor < 0; ++tries) {
            descriptor = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (descriptor < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Eighteen bytes, well within what a pipe takes in one piece, so a single write must pass
        // them all.
        const std::string_view text = "0,1,2\n1,2,3\n2,3,4\n";
        EXPECT_EQ(write(descriptor, text.data(), text.size()), ssize_t(text.size()));
        // Closing the only writing end is what gives the reader its end of file; with it left open
        // the reader would go on waiting for more.
        close(descriptor);
    });
    // AnyReadable lets through the pipe that the same call refuses without it. The reading is done
    // on the test's own thread, so the writer has to be running before this line.
    const DataSeriesReading reading = readDataFile(fifo, FileKinds::AnyReadable);
    ASSERT_TRUE(std::holds_alternative<DataSeries>(reading)) << std::get<DataError>(reading).text();
    expectPoints(std::get<DataSeries>(reading).points,
                 {{0, 1.0, 2.0}, {1, 2.0, 3.0}, {2, 3.0, 4.0}}, "a pipe");
}

TEST(LoadedSeries, ARefusedFileLeavesTheSeriesHeldBefore) {
    TempFolder folder;
    const std::string good = folder.path(QStringLiteral("good.csv")).toStdString();
    const std::string bad = folder.path(QStringLiteral("bad.csv")).toStdString();
    TempFolder::write(QString::fromStdString(good), "time,prey,predator\n0,5,1\n1,6,2\n2,7,3\n");
    TempFolder::write(QString::fromStdString(bad), "time,prey,predator\n0,5,1\n1,6,2\n2,7,-3\n");

    LoadedSeries loaded;
    EXPECT_FALSE(loaded.series());
    EXPECT_FALSE(loaded.load(good));
    ASSERT_TRUE(loaded.series());
    // A copy of the series as it stands now, to compare with what is held after each refusal.
    const DataSeries held = *loaded.series();
    EXPECT_EQ(held.name, "good.csv");
    // The counter is compared with this value and never with a fixed number: the test asks whether
    // it has moved, not where it starts.
    const std::uint64_t changes = loaded.changes();

    const std::optional<DataError> refused = loaded.load(bad);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text(), bad + ":4:5: The count -3 is below zero.");
    EXPECT_EQ(loaded.series(), held);
    EXPECT_TRUE(loaded.load(folder.path(QStringLiteral("gone.csv")).toStdString()));
    EXPECT_EQ(loaded.series(), held);
    // Whoever shows the series sees no change after a refusal.
    EXPECT_EQ(loaded.changes(), changes);

    // A bare key is taken as the built-in series and not as a path.
    EXPECT_FALSE(loaded.load("lynx-hare"));
    EXPECT_EQ(loaded.series()->name, "Lynx and hare, 1900–1920");
    // A file by a key's name is reached through a folder.
    TempFolder::write(folder.path(QStringLiteral("lynx-hare")), "0,1,1\n1,2,2\n2,3,3\n");
    EXPECT_FALSE(loaded.load(folder.path(QStringLiteral("lynx-hare")).toStdString()));
    EXPECT_EQ(loaded.series()->name, "lynx-hare");
    // Two loads have succeeded since the counter was noted, the key and the file named like it, so
    // it must have gone up by at least two.
    EXPECT_GT(loaded.changes(), changes + 1);

    // Clearing is a change as well, so whoever watches the counter learns that the series is gone.
    const std::uint64_t beforeClearing = loaded.changes();
    loaded.clear();
    EXPECT_FALSE(loaded.series());
    EXPECT_GT(loaded.changes(), beforeClearing);
}

} // namespace

namespace {

// A phrase's values go in where the sentence names them, once: a value that looks like a
// mark is not read again, and a mark without a value stays.
TEST(Phrase, PutsEachValueWhereTheSentenceNamesIt) {
    // Marks count from 1, so %1 takes the first value, and they may stand in any order. A percent
    // sign with no number after it is ordinary text, as in "100 % of", and %3 stays as it is when
    // there is one value.
    const struct {
        const char* sentence;
        std::vector<std::string> values;
        const char* expected;
    } cases[] = {
        {"The count %1 is below zero.", {"-6"}, "The count -6 is below zero."},
        {"%2 comes after %1.", {"1901", "1902"}, "1902 comes after 1901."},
        {"The time %1 does not come after %2.", {"%2", "x"}, "The time %2 does not come after x."},
        {"100 % of %1; %3 stays", {"it"}, "100 % of it; %3 stays"},
        {"ends in %", {}, "ends in %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((Phrase{c.sentence, c.values}.english()), c.expected) << c.sentence;
}

} // namespace
