#pragma once

#include "lab/Session.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QCoreApplication;

// What the command line takes from the windows, which it links none of: the application
// object they draw with, with which it draws its pictures and reports as the windows would,
// and the main window, opened when the arguments name only a session or a language.
struct ProgramWindows {
    std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)> application;
    std::function<int(char* program, const QString& catalogue,
                      const std::optional<Session>& session)>
        open;
};

// The program started with arguments: it runs the model without a window, on no display at
// all, from the given start values for the given number of steps, prints the run's figures
// when asked, then writes each file named, as the windows would save it at that point.
// Given data, its phase planes and time plots show them over the run; asked to fit, it first
// fits the model to the data, prints the fit, and runs the fitted model:
//
//   veltrane [--foxes N] [--rabbits N] [--steps N] [--table FILE]... [--graph FILE]...
//            [--phase-plane FILE]... [--time-plot FILE]... [--summary] [--data FILE [--fit]]
//   veltrane --sweep NAME=[log:]FROM:TO:COUNT... --sweep-table FILE [--threads N]
//            [--shard K/N]
//   veltrane --help | --version
//
// A sweep makes many runs instead of one, from the same options, and writes one table line
// per run (SweepTable.h).
//
// Returns the program's exit status: 0 when every file was written; 1 when one could not
// be, which stops the run there; 2 for a command line it does not understand or data it
// cannot read, having written nothing. Each problem is one line on standard error.
int runCommandLine(int argc, char* argv[], const ProgramWindows& windows);
