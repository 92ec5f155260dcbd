#pragma once

#include <QImage>

// The program's own pictures, drawn in code.

// The application icon: a fox's head, size x size pixels. The window's, at 32, is drawn
// at build time (WindowIcon.h).
QImage foxHeadPicture(int size);
// The save buttons' symbol: a floppy disk, 15 x 15.
QImage floppyDiskPicture();
