#pragma once

#include <QImage>

// The window's icon: the 32-pixel fox head of foxHeadPicture(), drawn at build time
// (WriteIcons.cpp) so that starting the program draws nothing for it.
QImage windowIconPicture();
