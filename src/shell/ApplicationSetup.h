#pragma once

class QApplication;

// Sets the application up as the window expects it: its style, fonts and hint timing.
// The program and the window's tests both start this way.
void setUpApplication(QApplication& app);

// The pause before a hint shows, in milliseconds.
void setHintPause(int milliseconds);
