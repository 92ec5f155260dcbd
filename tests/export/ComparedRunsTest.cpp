// The kept runs as the pictures show them: each run the archive holds in a look no other
// run held with it takes, and keeps it while others come and go.
#include "analysis/RunArchive.h"
#include "export/PhasePlanePicture.h"
#include "support/StartedModel.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

KeptRun aRun(int number = 0) {
    KeptRun run = keptRunNow(defaultParameters(), DefaultStart, 1);
    run.number = number;
    return run;
}

// Each shown run's look by its number.
std::map<int, std::pair<platform::TColor, bool>> looksOf(const RunArchive& archive) {
    std::map<int, std::pair<platform::TColor, bool>> looks;
    for (const ComparedRun& run : comparedRuns(archive.runs()))
        looks[run.number] = {run.color, run.dotted};
    return looks;
}

std::size_t distinct(const std::map<int, std::pair<platform::TColor, bool>>& looks) {
    std::set<std::pair<platform::TColor, bool>> set;
    for (const auto& [number, look] : looks)
        set.insert(look);
    return set.size();
}

struct ArchiveCase {
    const char* name;
    // Each a run kept, the next number; a negative one removes the run of that number.
    std::vector<int> steps;
    std::vector<int> expectedNumbers;
};

// Runs kept in a row; the oldest dropped beyond twelve; a run removed from the middle and
// more kept after it, so that the twelve numbers held span thirteen: 4 and 16 among them.
const ArchiveCase Cases[] = {
    {"TwelveInARow",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"TheOldestGoBeyondTwelve",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
     {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    {"ARunRemovedFromTheMiddle",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -5, 15, 16},
     {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
};

TEST(ComparedRuns, EveryRunHeldTakesALookOfItsOwnAndKeepsIt) {
    for (const ArchiveCase& c : Cases) {
        SCOPED_TRACE(c.name);
        RunArchive archive;
        std::map<int, std::pair<platform::TColor, bool>> before;
        for (const int step : c.steps) {
            if (step < 0)
                archive.remove(-step);
            else
                archive.keep(aRun());
            const auto now = looksOf(archive);
            for (const auto& [number, look] : now) {
                if (before.count(number)) {
                    EXPECT_EQ(look, before[number]) << "run " << number << " changed its look";
                }
            }
            before = now;
        }
        std::vector<int> numbers;
        for (const auto& [number, look] : before)
            numbers.push_back(number);
        EXPECT_EQ(numbers, c.expectedNumbers);
        EXPECT_EQ(distinct(before), before.size());
    }
}

// Runs restored from a session keep their numbers, whatever they are; twelve of them still
// take twelve looks, and a run hidden keeps its look for when it is shown again.
TEST(ComparedRuns, RunsRestoredTakeLooksOfTheirOwn) {
    RunArchive archive;
    std::vector<KeptRun> runs;
    for (const int number : {1, 13, 25, 2, 14, 26, 3, 15, 27, 4, 16, 28})
        runs.push_back(aRun(number));
    archive.restore(std::move(runs));
    const auto looks = looksOf(archive);
    ASSERT_EQ(looks.size(), 12u);
    EXPECT_EQ(distinct(looks), 12u);

    archive.setShown(13, false);
    EXPECT_EQ(looksOf(archive).count(13), 0u);
    archive.setShown(13, true);
    EXPECT_EQ(looksOf(archive), looks);
}

} // namespace
