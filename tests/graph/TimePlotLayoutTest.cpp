#include "graph/TimePlotLayout.h"
#include "graph/GraphColors.h"
#include "graph/TimePlotDrawing.h"
#include "support/RecordingCanvas.h"
#include "support/ScaleTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

// How a failing comparison shows a layout.
std::ostream& operator<<(std::ostream& out, const TimePlotLayout& layout) {
    return out << "plot " << layout.left << "," << layout.top << "," << layout.right << ","
               << layout.bottom << ", time " << layout.time << ", rabbits " << layout.rabbits
               << ", foxes " << layout.foxes;
}

namespace {

// The ranges worked out by hand, as for the phase plane: time from 0 to the planned end or
// the last record with no margin; each population with a margin of 5 % of its spread (of 5 %
// of its value for a spread of zero), not below zero unless a value is; steps of 1, 2 or 5
// times a power of ten, one rabbit or fox at least, at most one interval per 80 pixels across
// and 40 up. A picture 640 x 320 with the legend's one row has its plot area at 57..583
// across (six time intervals) and 43..287 up (six intervals on each scale).
struct ScalesCase {
    const char* name;
    std::vector<PopulationRecord> run;
    double plannedEnd;
    double timeOrigin;
    AxisRange time;
    AxisRange rabbits;
    AxisRange foxes;
    const char* timeTicks;
    const char* rabbitTicks;
    const char* foxTicks;
    const char* rabbitTitle = "Rabbits (x 1000)";
};

void PrintTo(const ScalesCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr int Width = 640;
constexpr int Height = 320;

const ScalesCase Cases[] = {
    {"ManyRabbitsAreCountedInThousands",
     {{0, 40000, 50}, {5, 180000, 250}},
     160000,
     0,
     {0, 200000, 50000},
     {0, 200000, 50000},
     {0, 300, 50},
     "0 50000 100000 150000 200000",
     "0 50 100 150 200",
     "0 50 100 150 200 250 300",
     "Rabbits (x 1000)"},
    // Counts of pelts in the tens over twenty years from 1900: 0.35..80.65 rabbits and
    // 0.15..62.85 foxes in steps of 20.
    {"CountsInTheTensGetScalesOfTheirOwn",
     {{0, 4, 3}, {10, 77, 60}, {20, 30, 10}},
     20,
     1900,
     {0, 20, 5},
     {0, 100, 20},
     {0, 80, 20},
     "1900 1905 1910 1915 1920",
     "0 20 40 60 80 100",
     "0 20 40 60 80",
     "Rabbits"},
    // 0.6 is not three times 0.2 as doubles multiply.
    {"DecimalTimesReadAsTheirDecimals",
     {{0, 90000, 200}, {0.1, 90000, 200}},
     0.7,
     0,
     {0, 0.8, 0.2},
     {84000, 96000, 2000},
     {190, 210, 5},
     "0 0.2 0.4 0.6 0.8",
     "84 86 88 90 92 94 96",
     "190 195 200 205 210"},
    // A run that left the range: 0..3.78e162 rabbits in steps of 1e162 and -4.095e162..
    // 1.95e161 foxes, each tick the double nearest its decimal, labelled in its own digits.
    {"PopulationsFarBeyondWholeNumbersKeepTheirDecimals",
     {{0, 100, 100}, {50, 1e161, -2e162}, {100, 3.6e162, -3.9e162}},
     0,
     0,
     {0, 100, 20},
     {0, 4e162, 1e162},
     {-5e162, 1e162, 1e162},
     "0 20 40 60 80 100",
     "0 1e+159 2e+159 3e+159 4e+159",
     "-5e+162 -4e+162 -3e+162 -2e+162 -1e+162 0 1e+162",
     "Rabbits (x 1000)"},
};

class TimePlotScales : public ::testing::TestWithParam<ScalesCase> {
protected:
    TimePlot plot() const {
        const ScalesCase& c = GetParam();
        TimePlot plot;
        plot.run = c.run;
        plot.plannedEnd = c.plannedEnd;
        plot.timeOrigin = c.timeOrigin;
        return plot;
    }
};

// Every tick labelled from one end of each scale to the other: rabbits and their title on
// the left, foxes on the right, times under the plot area before its title.
TEST_P(TimePlotScales, SpanTheRunInRoundTicksLabelledByTheirDecimals) {
    const ScalesCase& c = GetParam();
    const TimePlotLayout layout = timePlotLayout(plot(), Width, Height);
    EXPECT_EQ(layout, (TimePlotLayout{57, 43, 583, 287, c.time, c.rabbits, c.foxes, {}}));

    RecordingCanvas canvas;
    DrawTimePlot(canvas, 1, Width, Height, plot());
    const std::vector<std::string> rabbit = textsInColor(canvas.calls, RabbitColor);
    const std::vector<std::string> fox = textsInColor(canvas.calls, FoxColor);
    const std::vector<std::string> black = textsInColor(canvas.calls, platform::clBlack);
    ASSERT_FALSE(rabbit.empty());
    ASSERT_FALSE(fox.empty());
    EXPECT_EQ(joined(rabbit.begin(), rabbit.end() - 1), c.rabbitTicks);
    EXPECT_EQ(rabbit.back(), c.rabbitTitle);
    EXPECT_EQ(joined(fox.begin(), fox.end() - 1), c.foxTicks);
    EXPECT_EQ(fox.back(), "Foxes");
    const auto title = std::find(black.begin(), black.end(), "Time (time units)");
    ASSERT_NE(title, black.end());
    EXPECT_EQ(joined(black.begin(), title), c.timeTicks);
}

INSTANTIATE_TEST_SUITE_P(Runs, TimePlotScales, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
