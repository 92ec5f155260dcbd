#pragma once

// The window needs a desktop to show on. Started where there is none, the program says so,
// points to the command line, and ends with status 1, rather than the toolkit's abort with
// advice about reinstalling.

// Whether a display is named at all: the toolkit's platform, a Wayland or an X display.
bool displayNamed();

#include <QString>

// Prints what to do without a display, in the catalogue's language, for status 1. No
// application object is needed.
int reportNoDisplay(const QString& catalogue);

// Turns the toolkit's fatal failure to reach a named display into reportNoDisplay(); other
// messages go where they went.
void reportUnreachableDisplay(const QString& catalogue);
