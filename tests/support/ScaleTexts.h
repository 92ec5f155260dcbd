#pragma once

#include "graph/AxisRange.h"
#include "platform/Color.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

// How a failing comparison shows an axis.
inline std::ostream& operator<<(std::ostream& out, const AxisRange& range) {
    return out << range.min << ".." << range.max << " by " << range.step;
}

// The texts a RecordingCanvas wrote while the font had the colour, in order.
inline std::vector<std::string> textsInColor(const std::vector<std::string>& calls,
                                             platform::TColor color) {
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "FontColor %06X", unsigned(color));
    std::vector<std::string> texts;
    bool inColor = false;
    for (const std::string& call : calls) {
        if (call.rfind("FontColor ", 0) == 0)
            inColor = call == wanted;
        else if (inColor && call.rfind("TextOut ", 0) == 0)
            // "TextOut x,y text"
            texts.push_back(call.substr(call.find(' ', call.find(' ') + 1) + 1));
    }
    return texts;
}

// The texts from `from` to `to`, a space between each two.
inline std::string joined(std::vector<std::string>::const_iterator from,
                          std::vector<std::string>::const_iterator to) {
    std::string text;
    for (auto it = from; it != to; ++it)
        text += (text.empty() ? "" : " ") + *it;
    return text;
}
