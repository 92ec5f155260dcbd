#pragma once

#include "platform/Color.h"

#include <array>

// The colours of kept runs, safe for readers who do not tell red from green: the palette of
// Okabe and Ito, without its black (the live run's orbit) and its vermillion (the true
// orbit), in an order that keeps neighbours far apart. The first is the one farthest from the
// live run's black, blue and maroon, so that the run kept most often shows best beside it; the
// blue nearest the live rabbits' comes last.
inline constexpr std::array<platform::TColor, 6> KeptRunColors = {
    platform::rgb(0xE6, 0x9F, 0x00), // orange
    platform::rgb(0x00, 0x9E, 0x73), // bluish green
    platform::rgb(0xCC, 0x79, 0xA7), // reddish purple
    platform::rgb(0x56, 0xB4, 0xE9), // sky blue
    platform::rgb(0x99, 0x88, 0x00), // olive, a darker yellow that reads on white
    platform::rgb(0x00, 0x72, 0xB2), // blue
};

// Kept runs are drawn this many pixels wide (times the scale), under the live run's one: a
// kept run that the live run repeats shows as a band of its colour on both sides of the live
// curve, and each kept run's colour reads on a projector.
inline constexpr int KeptRunWidth = 3;

// How a kept run is drawn: its colour, with solid lines or dotted ones.
struct RunLook {
    platform::TColor color = 0;
    bool dotted = false;
};

// Twelve looks: the six colours solid, then the same six dotted, so that twelve runs kept
// at once each have one of their own, told apart by the line where colours alone would
// repeat. Look i for any i, round again after the last.
inline constexpr int KeptRunLooks = 2 * int(KeptRunColors.size());
inline constexpr RunLook keptRunLook(int look) {
    const int i = look % KeptRunLooks;
    return {KeptRunColors[std::size_t(i % int(KeptRunColors.size()))],
            i >= int(KeptRunColors.size())};
}

// The true system's orbit, on top of every run's: vermillion, which no run takes.
inline constexpr platform::TColor TrueOrbitColor = platform::rgb(0xD5, 0x5E, 0x00);

// A step shown along the tangent at its start: purple, darker than any run's colour.
inline constexpr platform::TColor TangentStepColor = platform::rgb(0x80, 0x00, 0x80);
