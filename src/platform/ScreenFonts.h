#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The face a font on the screen asks for: the program's own face registered to stand in
// for the named one (ProgramFonts.h), otherwise the named face, each spelt as the font
// database spells it; the name itself when neither is there. Asked for by a missing name,
// the toolkit sorts every installed face, twice, to find a fallback before it tries the
// stand-in, and the window's first text would wait for that; asked for by the stand-in's
// name, it finds the same face at once. Needs the application object.
QString screenFace(const QString& face);

// The font the window is laid out for, by the name the program gives it: "MS Sans Serif"
// at 11 pixels. The application's font is this font in its screen face.
QFont windowFont();

// The typeface the desktop uses for dialogs, in its screen face, at 8 points and without
// smoothing: the screen graph's labels use it.
QFont defaultDialogFont();

} // namespace platform
