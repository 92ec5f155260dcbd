// A series as the pictures show it: in the model's time, named in the canvas's Latin-1; and
// the time plot of a run with data, which takes the data's unit and first time.
#include "export/ObservedSeries.h"
#include "analysis/BuiltInSeries.h"
#include "export/TimePlotPicture.h"
#include "support/StartedModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ObservedSeries, CountsInTheModelsTimeFromTheFirstRow) {
    DataSeries series;
    series.name = "counts.csv";
    series.timeUnit = "years";
    series.points = {{1847.5, 12.0, 3.0}, {1848, std::nullopt, 4.5}, {1850.25, 0.0, std::nullopt}};
    const std::shared_ptr<const ObservedData> data = observedSeries(series);
    EXPECT_EQ(data->firstTime, 1847.5);
    EXPECT_EQ(data->timeUnit, "years");
    ASSERT_EQ(data->points.size(), 3u);
    const double times[] = {0, 0.5, 2.75};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data->points[i].time, times[i]) << i;
        EXPECT_EQ(data->points[i].rabbits, series.points[i].rabbits) << i;
        EXPECT_EQ(data->points[i].foxes, series.points[i].foxes) << i;
    }
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// The canvas draws UTF-8 text within Latin-1: typographic dashes and quotes become plain
// ones, Latin-1 letters stay (as UTF-8, which the canvases read), anything else, a control
// character, or bytes that are no UTF-8, is a question mark for each character. A name
// longer than a label is cut, "..." marking it.
TEST(ObservedSeries, NamesKeepToLatin1Letters) {
    const struct {
        std::string utf8;
        std::string latin1;
    } cases[] = {
        {"Lynx and hare, 1900\u20131920", "Lynx and hare, 1900-1920"},
        {"\u201cdonn\u00e9es\u201d \u2014 \u2018x\u2019", "\"donn\u00e9es\" - 'x'"},
        {"r\u00e5dyr \u03bb \U0001F98A.csv", "r\u00e5dyr ? ?.csv"},
        {"bad\xff"
         "byte",
         "bad?byte"},
        {"e\x1b[31m.csv", "e?[31m.csv"},
        {"line\nbreak\t\u0085\x7f.csv", "line?break???.csv"},
        {std::string(40, 'n'), std::string(40, 'n')},
        {std::string(41, 'n'), std::string(37, 'n') + "..."},
        {std::string(40'000, 'n'), std::string(37, 'n') + "..."},
        {repeated("\u00e9", 41), repeated("\u00e9", 37) + "..."},
        {repeated("\U0001F98A", 40), std::string(40, '?')},
    };
    for (const auto& c : cases) {
        DataSeries series;
        series.name = c.utf8;
        series.rabbitsName = "hare";
        series.foxesName = "lynx";
        series.timeUnit = "time units";
        series.points = {{0, 1.0, 1.0}};
        const std::shared_ptr<const ObservedData> data = observedSeries(series);
        EXPECT_EQ(data->name, c.latin1) << c.utf8;
        EXPECT_EQ(data->rabbitsName, "hare");
        EXPECT_EQ(data->foxesName, "lynx");
    }
}

TEST(ObservedSeries, TheTimePlotTakesTheDataUnitAndFirstTime) {
    const std::unique_ptr<Population> model = startedModel();
    const ShownRun run{model->parameters(), model->records(), std::nullopt, {}, {}};
    const TimePlot bare = timePlotOf(run, {});
    EXPECT_EQ(bare.timeUnit, "time units");
    EXPECT_EQ(bare.timeOrigin, 0);
    EXPECT_FALSE(bare.data);

    const DataSeries series = builtInSeriesKeyed("lynx-hare")->series();
    const std::shared_ptr<const ObservedData> data = observedSeries(series);
    const TimePlot plot = timePlotOf(run, {}, {}, data);
    EXPECT_EQ(plot.timeUnit, "years");
    EXPECT_EQ(plot.timeOrigin, 1900);
    EXPECT_EQ(plot.data, data);
    EXPECT_EQ(plot.data->name, "Lynx and hare, 1900-1920");
    EXPECT_EQ(plot.data->rabbitsName, "hares");
    EXPECT_EQ(plot.data->foxesName, "lynx");
    EXPECT_EQ(plot.data->rabbitsUnit, "thousands of pelts");
    EXPECT_EQ(plot.data->foxesUnit, "thousands of pelts");
}

} // namespace
