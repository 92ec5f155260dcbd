#pragma once

#include "platform/Color.h"

// The graph's colours, shared by every picture drawn in its style.
inline constexpr platform::TColor BackgroundColor = platform::rgb(0xF8, 0xFE, 0xFF);
inline constexpr platform::TColor PlotAreaColor = platform::rgb(0xEE, 0xF5, 0xFF);
inline constexpr platform::TColor GridColor = platform::rgb(0xAA, 0xBB, 0xFF);
inline constexpr platform::TColor BorderColor = platform::rgb(0x66, 0x77, 0xAA);
inline constexpr platform::TColor FoxColor = platform::clMaroon;
inline constexpr platform::TColor RabbitColor = platform::clBlue;
