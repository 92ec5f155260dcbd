#pragma once

#include "analysis/ModelFit.h"

// The fit's solver and the 19 shared libraries it brings are one of the program's libraries
// (platform/ProgramLibrary.h), loaded at the first fit, so that starting the program loads
// none of them. ModelFit.h declares what the program calls; the library hands the program
// this table.
struct FitTable {
    const char* programVersion;
    FitResult (*fitModel)(const DataSeries& series, const FitOptions& options);
};

// The library's file, in the program's library folder, and the table's name in it.
inline constexpr char FitLibraryName[] = "libveltrane-fit.so";
inline constexpr char FitTableName[] = "veltraneFitTable";
