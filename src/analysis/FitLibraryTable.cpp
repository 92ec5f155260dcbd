// The fit library's one exported name: the table of the fit, which the program looks up
// when it loads the library.
#include "analysis/FitLibrary.h"

extern "C" __attribute__((visibility("default"))) const FitTable veltraneFitTable = {
    VELTRANE_VERSION,
    fitModel,
};
