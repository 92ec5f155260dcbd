#pragma once

// Pictures the picture writers are tried on, of the screen graph's size. Text needs a
// QGuiApplication.

#include "graph/GraphDrawing.h"
#include "platform/Color.h"
#include "platform/RasterCanvas.h"

#include <QImage>

#include <cmath>
#include <random>
#include <string>

namespace sample {

// Drawn as the window draws its graph: a frame, grid lines, two population curves of
// different widths, a legend and labels, on white, in a handful of colours.
inline QImage graphLikePicture() {
    using namespace platform;
    RasterCanvas canvas(GraphPictureWidth, GraphPictureHeight);
    canvas.setPenColor(rgb(192, 192, 192));
    for (int x = 40; x < GraphPictureWidth; x += 80) {
        canvas.MoveTo(x, 10);
        canvas.LineTo(x, GraphPictureHeight - 20);
    }
    canvas.setPenColor(clBlack);
    canvas.setBrushClear();
    canvas.Rectangle(40, 10, GraphPictureWidth - 10, GraphPictureHeight - 19);
    const auto curve = [&](TColor color, int width, double phase, double amplitude) {
        canvas.setPenColor(color);
        canvas.setPenWidth(width);
        for (int x = 41; x < GraphPictureWidth - 11; x += 3) {
            const int y = 90 + int(std::lround(amplitude * std::sin(x / 60.0 + phase)));
            if (x == 41)
                canvas.MoveTo(x, y);
            else
                canvas.LineTo(x, y);
        }
    };
    curve(clBlue, 1, 0.0, 60.0);
    curve(clMaroon, 2, 1.2, 45.0);
    canvas.setPenWidth(1);
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(clGreen);
    canvas.Rectangle(50, 15, 62, 27);
    canvas.setBrushColor(rgb(255, 255, 128));
    canvas.Rectangle(50, 30, 62, 42);
    canvas.setBrushClear();
    canvas.setFontColor(clBlack);
    canvas.TextOut(66, 15, "Rabbits");
    canvas.setFontColor(clMaroon);
    canvas.TextOut(66, 30, "Foxes");
    canvas.setFontColor(clBlack);
    for (int year = 0; year < 11; ++year)
        canvas.TextOut(36 + year * 80, GraphPictureHeight - 16, std::to_string(year * 10));
    return canvas.image();
}

// Every pixel a random colour: the most colours a picture of this size can hold.
inline QImage noisyPicture() {
    QImage image(GraphPictureWidth, GraphPictureHeight, QImage::Format_RGB32);
    std::mt19937 random(1234);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    }
    return image;
}

} // namespace sample
