#pragma once

#include "platform/Canvas.h"

#include <cstdio>
#include <string>
#include <vector>

// A canvas that writes every call down as one line of text, so a test can compare the
// drawing with what it expects.
class RecordingCanvas : public platform::Canvas {
public:
    std::vector<std::string> calls;

    void setPenStyle(platform::PenStyle style) override {
        record("PenStyle " + std::string(style == platform::PenStyle::Solid ? "solid" : "clear"));
    }
    void setPenWidth(int width) override { record("PenWidth " + std::to_string(width)); }
    void setPenColor(platform::TColor color) override { record("PenColor " + hex(color)); }
    void setBrushColor(platform::TColor color) override { record("BrushColor " + hex(color)); }
    void setBrushClear() override { record("BrushClear"); }
    void setFontSize(int points) override { record("FontSize " + std::to_string(points)); }
    void setFontColor(platform::TColor color) override { record("FontColor " + hex(color)); }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        record(rectangleCall(x1, y1, x2, y2));
    }
    void MoveTo(int x, int y) override { record("MoveTo " + coords({x, y})); }
    void LineTo(int x, int y) override { record("LineTo " + coords({x, y})); }
    void TextOut(int x, int y, std::string_view text) override {
        record("TextOut " + coords({x, y}) + " " + std::string(text));
    }
    // Every character is 5 units wide, so right-aligned text shows where it starts.
    int TextWidth(std::string_view text) override { return 5 * int(text.size()); }

    // The line a Rectangle call is written down as.
    static std::string rectangleCall(int x1, int y1, int x2, int y2) {
        return "Rectangle " + coords({x1, y1, x2, y2});
    }

private:
    void record(std::string call) { calls.push_back(std::move(call)); }
    static std::string hex(platform::TColor color) {
        // Room for eight digits and the terminator, as %06X sets a minimum width and not a
        // maximum.
        char text[16];
        std::snprintf(text, sizeof text, "%06X", unsigned(color));
        return text;
    }
    static std::string coords(std::initializer_list<int> values) {
        std::string text;
        // The comma goes before each value but the first, while text is still empty: {0, 0, 909,
        // 189} gives "0,0,909,189".
        for (int v : values)
            text += (text.empty() ? "" : ",") + std::to_string(v);
        return text;
    }
};
