#pragma once

class QWidget;

// Escape as the controls inside a window take it before the window does.
//
// An open list closes; the toolkit hides it while it looks for a shortcut, so the key then
// reaches the list's own box, which takes it here instead of passing it on to the window.
//
// A number field takes back what was typed since it last took a value: the text the program
// last put there, or the one an edit left that was not refused. The field then reports its
// edit finished, as if that value had been entered anew. A field with nothing to take back
// leaves Escape to the window.
//
// Covers every list, line edit and spin box in the window as it stands.
void takeEscapeInside(QWidget& window);
