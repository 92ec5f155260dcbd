#pragma once

#include <QImage>

// The program's own pictures, drawn in code.

// The application icon: a fox's head, 32 x 32.
QImage foxHeadPicture();
// The save buttons' symbol: a floppy disk, 15 x 15.
QImage floppyDiskPicture();
