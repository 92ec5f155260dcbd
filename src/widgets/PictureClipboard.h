#pragma once

#include "export/GraphExport.h"

// Puts a picture on the clipboard as the programs that paste pictures take it: the screen
// picture as an image (offered as PNG and BMP, among others), and the picture drawn anew as
// an SVG image for those that paste vector pictures.
void copyPicture(const GraphPicture& picture);
