#include "export/FigureText.h"

#include "platform/Numbers.h"

std::string roundedText(long double value) {
    return platform::intToText(platform::Round(value));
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

std::string textOrDash(const std::string& text) {
    return text.empty() ? "\u2014" : text;
}
