#pragma once

#include "platform/FontWarmUp.h"

#include <QApplication>

// The application object, set up as the window expects it: its style, fonts and hint
// timing. The program, its command line, the window's tests and the benchmarks all start
// this way. The desktop's font configuration loads on a second thread while the toolkit
// starts and the set-up runs; the set-up returns once it is loaded.
class VeltraneApplication : private platform::FontWarmUp, public QApplication {
public:
    VeltraneApplication(int& argc, char** argv);
};

// The pause before a hint shows, in milliseconds.
void setHintPause(int milliseconds);
