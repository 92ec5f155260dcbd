#pragma once

#include <QImage>

// The program's own pictures, drawn in code.

// The application icon: a fox's head, size x size pixels (32 in the window).
QImage foxHeadPicture(int size = 32);
// The save buttons' symbol: a floppy disk, 15 x 15.
QImage floppyDiskPicture();
