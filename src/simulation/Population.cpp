/*
 * Advances the rabbit and fox populations and records each state in a log of fixed size.
 * setUpCoefficients() divides by the start values, so these have to be set first.
 * ResetSimulation() then writes record 0, and each AdvanceOneStep() reads record n and writes
 * record n + 1. The view receives the read-outs after both, and either an empty graph or one more
 * piece of curve.
 */
#include "simulation/Population.h"

#include "graph/GraphDrawing.h"
#include "platform/Numbers.h"

#include <cstdlib>
#include <new>

namespace {

// calloc's memory holds the log's records, all zero, without writing to its pages.
::PopulationLog* zeroedLog() {
    // Memory from calloc has to go back through std::free, which is why the log's owner has its
    // own deleter.
    void* storage = std::calloc(1, sizeof(::PopulationLog));
    if (!storage)
        throw std::bad_alloc();
    return static_cast<::PopulationLog*>(storage);
}

} // namespace

QString readoutText(double value) {
    char text[1 + platform::LongestDecimal] = {' '};
    const char* const end = platform::putDecimal(text + 1, platform::Round(value));
    return QString::fromLatin1(text, end - text);
}

void Population::FreeLog::operator()(::PopulationLog* log) const noexcept {
    std::free(log);
}

// The reference binds to the storage, so logStorage_ must stay declared before PopulationLog in
// the class.
Population::Population(PopulationView& view)
    : logStorage_(zeroedLog()), PopulationLog(*logStorage_), view_(view) {}

void Population::setStartValuesToDefaults() {
    StartFoxes = DefaultStartFoxes;
    StartRabbits = DefaultStartRabbits;
}

void Population::setUpCoefficients() {
    BaseRabbitBirths = 6.0;
    BaseRabbitsEaten = 10.0;
    BaseFoxBirths = 0.1;
    BaseFoxDeaths = 0.15;

    using L = long double;
    RabbitGrowthCoef = double(L(BaseRabbitBirths) / StartRabbits);
    PredationCoef = double(L(BaseRabbitsEaten) / StartRabbits / StartFoxes);
    FoxGainCoef = double(L(BaseFoxBirths) / StartRabbits / StartFoxes);
    FoxDeathCoef = double(L(BaseFoxDeaths) / StartFoxes);
}

void Population::ResetSimulation() {
    CurrentFoxes = StartFoxes;
    CurrentRabbits = StartRabbits;
    Running = false;
    StepCount = 0;
    ElapsedTime = 0;
    // Later records keep what an earlier run wrote; StepCount alone tells how far the log is
    // valid.
    PopulationLog[0] = {0, CurrentRabbits, CurrentFoxes};
    showReadouts();
    view_.drawEmptyGraph();
}

// From the default start the rabbits change by (6 − 10) · 5 = −20 to 89980 and the foxes by (0.1 −
// 0.15) · 5 = −0.25 to 199.75.
void Population::AdvanceOneStep() {
    const int n = StepCount;
    if (n >= MaxStepCount)
        return;
    using L = long double;
    const L R = PopulationLog[n].rabbits;
    const L F = PopulationLog[n].foxes;
    // Both species advance from the same record n: the foxes see the rabbits before this step.
    CurrentRabbits =
        double((RabbitGrowthCoef * R - (PredationCoef * R) * F) * L(TimeStep) + CurrentRabbits);
    CurrentFoxes = double(((FoxGainCoef * R) * F - FoxDeathCoef * F) * L(TimeStep) + CurrentFoxes);
    // Record n + 1 is not written yet, so the curve on screen can reach record n at most.
    PlotStepSegment(n, view_.graphCanvas(), platform::ScreenScale, PopulationLog);
    StepCount = n + 1;
    ElapsedTime = double(L(ElapsedTime) + L(TimeStep));
    PopulationLog[StepCount] = {ElapsedTime, CurrentRabbits, CurrentFoxes};
    showReadouts();
    if (StepCount >= MaxStepCount)
        Running = false;
}

void Population::showReadouts() {
    view_.setTimeReadout(ElapsedTime);
    view_.setRabbitsReadout(CurrentRabbits);
    view_.setFoxesReadout(CurrentFoxes);
}
