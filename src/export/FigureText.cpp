#include "export/FigureText.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string roundedText(long double value) {
    return platform::wholeNumberText(value);
}

std::string percentText(long double ratio) {
    const std::int64_t hundredths = platform::Round(ratio * 10000);
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    const std::int64_t fraction = magnitude % 100;
    std::string text(1, hundredths < 0 ? '-' : '+');
    text += platform::intToText(magnitude / 100);
    text += fraction < 10 ? ".0" : ".";
    text += platform::intToText(fraction);
    text += " %";
    return text;
}

std::string driftText(const RunFigure& drift) {
    return drift.value ? percentText(*drift.value) : std::string();
}

std::string periodText(const RunFigure& period) {
    return period.value ? roundedText(*period.value) : std::string();
}

std::string changeText(const RunFigure& change) {
    if (!change.value)
        return {};
    const double percent = double(*change.value * 100);
    if (percent == 0)
        return "0 %";
    char text[64];
    // Written by to_chars, which no locale touches: "3.5e-11", a point for the decimals.
    const auto written =
        percent < 1e-3
            ? std::to_chars(text, text + sizeof text, percent, std::chars_format::scientific, 1)
            : std::to_chars(text, text + sizeof text, percent, std::chars_format::fixed,
                            std::max(0, 1 - int(std::floor(std::log10(percent)))));
    return std::string(text, written.ptr) + " %";
}

std::string textOrDash(const std::string& text) {
    return text.empty() ? "\u2014" : text;
}
