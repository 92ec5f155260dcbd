// The program's side of the fit library: the fit it declares, passed on to the library's
// own, which is loaded at the first fit.
#include "analysis/FitLibrary.h"

#include "analysis/FitEnding.h"

#include "platform/ProgramLibrary.h"

#include <stdexcept>

namespace {

// Loaded once and kept for the program's life; when the library cannot be loaded, the
// next fit tries again.
const FitTable& fitTable() {
    static const FitTable& table =
        platform::programLibraryTable<FitTable>(FitLibraryName, FitTableName);
    return table;
}

// A fit that cannot be made: no value, not converged, the loader's words as its verdict.
FitResult fitWithoutLibrary(const FitOptions& options, const std::string& loaderMessage) {
    FitResult result;
    result.scale = options.scale;
    result.fixedStart = options.fixedStart;
    result.model = options.model.model;
    result.verdict = std::string(SolverMissingVerdict) + loaderMessage;
    return result;
}

} // namespace

// A fit that cannot be made says why, as a fit refused for its data does, rather than
// ending the program: the window goes on, and the command line runs the model unfitted.
FitResult fitModel(const DataSeries& series, const FitOptions& options) {
    const FitTable* table = nullptr;
    try {
        table = &fitTable();
    } catch (const std::runtime_error& error) {
        return fitWithoutLibrary(options, error.what());
    }
    return table->fitModel(series, options);
}
