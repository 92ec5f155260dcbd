#pragma once

#include "simulation/HeadlessView.h"

// The benchmarks' name for the model's view on a screen picture without a window.
using ScreenModel = HeadlessView;
