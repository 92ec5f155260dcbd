#pragma once

#include "analysis/DataSeries.h"
#include "analysis/ModelFit.h"
#include "analysis/SweepFigure.h"
#include "analysis/SweepPlan.h"
#include "analysis/UserFile.h"
#include "simulation/ModelParameters.h"
#include "simulation/RunLength.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// An afternoon's work in the lab, to save, reopen or send on: the start values, the model,
// the run length, the kept runs as what makes them (recomputed on opening, never stored as
// numbers), the loaded data with its points, the last fit, and the sweep as what makes it and
// how far it went. A session file is JSON with a format version; nothing is stored anywhere
// unless the user saves one.

// A kept run: what makes it, its number (its colour), whether it is shown, and the name given
// to it (empty for none; written only where there is one, and read where a file has it).
struct SessionRun {
    int number = 0;
    bool shown = true;
    ModelParameters model;
    PhasePoint start;
    int steps = 0;
    std::string name{};

    bool operator==(const SessionRun&) const = default;
};

// A sweep: its plan (recomputed on opening, as kept runs are) and the figure it is shown by;
// for one cancelled or stopped before its last run, how many runs it had made, which
// opening makes again and no more, so that it reopens as it was left.
struct SessionSweep {
    SweepPlan plan;
    SweepFigure figure = SweepFigure::Drift;
    std::optional<std::int64_t> runsMade = std::nullopt;
};

struct Session {
    PhasePoint start = DefaultStart;
    ModelParameters model = defaultParameters();
    // Written only when it is not the full run; a file without it holds the full run.
    RunLength runLength = FullRun;
    std::vector<SessionRun> keptRuns;
    std::optional<DataSeries> data;
    std::optional<FitResult> fit;
    // Written only when there is one; a file without it holds none.
    std::optional<SessionSweep> sweep;
};

// The format this program writes and the newest it reads.
inline constexpr int SessionFormatVersion = 1;
// What a session file's name ends in.
inline constexpr const char* SessionExtension = ".veltrane";

// The session as its file's bytes: indented JSON, numbers in the shortest text that reads
// back to the same double.
QByteArray sessionFile(const Session& session);

// A session read from a file's bytes, or why it is refused: "LINE:COLUMN: reason" where the
// fault has a place, the reason alone where it has none.
std::variant<Session, QString> readSession(const QByteArray& bytes);

// The largest session file read: far more than twelve runs and any data the program reads.
inline constexpr qint64 MaxSessionFileBytes = 200'000'000;

// A session read from the file at the path (its bytes as the system takes them), or the one
// line that refuses it: "NAME:LINE:COLUMN: reason" or "NAME: reason", NAME as shown. The
// kinds of file read are those of readUserFile (UserFile.h): plain files only for the window.
std::variant<Session, QString> readSessionFile(const QByteArray& path, const QString& name,
                                               FileKinds kinds = FileKinds::PlainOnly);
