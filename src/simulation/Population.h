#pragma once

#include "graph/PopulationLog.h"
#include "simulation/PopulationView.h"

#include <QString>

#include <memory>

// The one simulation the program runs: foxes living on rabbits, a Lotka-Volterra system
// integrated by explicit Euler steps of TimeStep time units, every state kept in the log.
class Population {
    // The log's storage comes zero-filled from the system, so the pages a run has not yet
    // reached take no memory: the whole log is three quarters of a megabyte.
    struct FreeLog {
        void operator()(::PopulationLog* log) const noexcept;
    };
    std::unique_ptr<::PopulationLog, FreeLog> logStorage_;

public:
    static constexpr double DefaultStartRabbits = 90000;
    static constexpr double DefaultStartFoxes = 200;
    static constexpr int MaxStartRabbits = 900000;
    static constexpr int MaxStartFoxes = 2000;
    static constexpr double TimeStep = 5;

    explicit Population(PopulationView& view);

    // The start-up set-up: default start values, base rates, and the coefficients derived
    // from them, computed here once for the life of the program.
    void setStartValuesToDefaults();
    void setUpCoefficients();

    // Back to time 0 from the start values; repaints the empty graph.
    void ResetSimulation();
    // Computes, logs and shows the next state. Does nothing on a full log.
    void AdvanceOneStep();

    ::PopulationLog& PopulationLog;
    int StepCount = 0;
    double ElapsedTime = 0;
    double CurrentRabbits = 0;
    double CurrentFoxes = 0;
    double StartRabbits = 0;
    double StartFoxes = 0;
    bool Running = false;

    double BaseRabbitBirths = 0;
    double BaseRabbitsEaten = 0;
    double BaseFoxBirths = 0;
    double BaseFoxDeaths = 0;

    double RabbitGrowthCoef = 0;
    double PredationCoef = 0;
    double FoxGainCoef = 0;
    double FoxDeathCoef = 0;

private:
    void showReadouts();

    PopulationView& view_;
};

// A read-out's text: a space and the value rounded half to even, in plain decimal.
QString readoutText(double value);
